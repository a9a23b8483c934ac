// dump SAVE [-o FILE]: the save as a JSON document.
#include <CLI/CLI.hpp>

#include "Command.h"
#include "SaveImage.h"
#include "core/SaveDocument.h"
#include "ListedFiles.h"
#include "core/LaterDocument.h"
#include "core/StashDocument.h"
#include "model/items/SharedStash.h"

namespace cli {

// Registers `dump` and returns its closure. The text is finished in memory before any output is
// opened, so a save that cannot be read leaves an existing JSON file untouched.
Command AddDumpCommand(CLI::App& app, const Console& console) {
  struct Arguments {
    std::string Save;
    // Stays in force when -o is not given, since the parser writes only the options it meets.
    std::string Output = "-";
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      app, "dump", "Write a save as a JSON document",
      "Write a save as a JSON document: every field the editor interprets, named as the windows name it, "
      "the items in file order, and every other byte as hex with its offset. A save of 1.07 to Resurrected "
      "gives the fields of the later releases, its version, life, mana and stamina in points, and everything from its item list on as "
      "hex. A Resurrected shared stash gives each tab's gold, its header as hex and its items as the hex of their "
      "records, the socketed ones under their parent. Keys keep a fixed order, so two dumps diff as text, and build turns the document back into the same "
      "save.");
  AddSaveArgument(*line, arguments->Save);
  line->add_option("-o,--output", arguments->Output, "the JSON file to write (default: - for standard output)");
  return {line, [arguments, &console] {
            const SaveFile save = ReadSave(arguments->Save, console);
            // The stash test comes first, because a stash is not opened as a character image. For
            // a save, the visit picks DumpRecord by the record's type. Both forms are indented by
            // two spaces and end in a line break.
            const std::string text =
                (model::items::LooksLikeSharedStash(save.Bytes)
                     ? DumpStash(ReadStash(save)).dump(2)
                     : std::visit([](const auto& record) { return DumpRecord(record).dump(2); },
                                  OpenImage(save, console))) +
                "\n";
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
            // OtherFile writes without the lock and the backup that a replaced save gets. The view
            // into `text` is valid until this call returns.
            WriteOutput(arguments->Output, {bytes, text.size()}, Replacing::OtherFile, console);
            return Done;
          }};
}

}  // namespace cli
