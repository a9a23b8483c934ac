// dump SAVE [-o FILE]: the save as a JSON document.
#include <CLI/CLI.hpp>

#include "Command.h"
#include "SaveImage.h"
#include "core/SaveDocument.h"
#include "core/LaterDocument.h"

namespace cli {

Command AddDumpCommand(CLI::App& app, const Console& console) {
  struct Arguments {
    std::string Save;
    std::string Output = "-";
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      app, "dump", "Write a save as a JSON document",
      "Write a save as a JSON document: every field the editor interprets, named as the windows name it, "
      "the items in file order, and every other byte as hex with its offset. A version-96 save (1.10 to "
      "1.14d) gives its own fields, life, mana and stamina in points, and everything from its item list on as "
      "hex. Keys keep a fixed order, so two dumps diff as text, and build turns the document back into the same "
      "save.");
  AddSaveArgument(*line, arguments->Save);
  line->add_option("-o,--output", arguments->Output, "the JSON file to write (default: - for standard output)");
  return {line, [arguments, &console] {
            const SaveImage image = OpenImage(ReadSave(arguments->Save, console), console);
            const std::string text =
                std::visit([](const auto& record) { return DumpRecord(record).dump(2); }, image) + "\n";
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
            WriteOutput(arguments->Output, {bytes, text.size()}, Replacing::OtherFile, console);
            return Done;
          }};
}

}  // namespace cli
