// build JSON -o SAVE: a save from its JSON document.
#include <CLI/CLI.hpp>

#include "Command.h"
#include "Documents.h"
#include "SaveImage.h"

namespace cli {

// Registers `build` on the parser and returns the closure that RunCli calls after a successful
// parse. Nothing is read or written here.
Command AddBuildCommand(CLI::App& app, const Console& console) {
  struct Arguments {
    std::string Document;
    std::string Output;
  };
  // CLI11 keeps references to these strings and fills them during the parse, after this function
  // has returned, so the closure shares their ownership.
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line =
      AddCommandLine(app, "build", "Write the save a JSON document describes",
                     "Write the save or shared stash a JSON document describes, as dump writes it. Where a field and the raw bytes "
                     "under it disagree, the field wins. A document that is not right writes nothing and says where: "
                     "a line and column, a missing or unknown key, or the path of a value out of range.");
  line->add_option("JSON", arguments->Document, std::string("the JSON document") + StreamNote)->required();
  line->add_option("-o,--output", arguments->Output,
                   "the save to write, - for standard output; a save it replaces is backed up first")
      ->required();
  return {line, [arguments, &console] {
            // The whole save is built in memory before WriteOutput is reached. The rethrow keeps
            // the exit code and adds to the message that the output was left alone.
            const std::vector<std::uint8_t> bytes = [&] {
              try {
                return BuildDocumentFile(arguments->Document, console);
              } catch (const CommandFailure& failure) {
                throw CommandFailure(failure.Code, failure.what() + std::string("; nothing was written"));
              }
            }();
            // Replacing::Save makes WriteOutput lock the target and back up a save already there.
            WriteOutput(arguments->Output, bytes, Replacing::Save, console);
            return Done;
          }};
}

}  // namespace cli
