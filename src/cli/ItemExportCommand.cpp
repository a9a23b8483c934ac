// item export SAVE PLACE -o FILE.item: one item out into an item file.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ItemPlaceArgument.h"
#include "ListedEdits.h"
#include "SaveImage.h"
#include "model/items/ItemFiles.h"
#include "model/ByteStream.h"
#include "model/ItemFile.h"

namespace cli {
namespace {

// Copies one item of a save into an item file without changing the save. OpenItems yields either
// lists or a first-release record, and an overload of ItemFileOf for each turns the item at PLACE
// into bytes, which a single WriteOutput call then writes. As nothing goes back to the save, it is
// read without the edit lock.
struct Arguments {
  std::string Save;
  std::string Place;
  std::string Output;
};

std::vector<std::uint8_t> ItemFileOf(const model::CharacterRecord& record, const Arguments& arguments,
                                     const Console& console) {
  const Place place = PlaceArgument(arguments.Place);
  // An empty optional means that the place is free; index 0 is a valid record, so test the
  // optional itself and not its value.
  const auto index = ItemIndexAt(record, place);
  if (!index)
    throw CommandFailure(UsageError, "there is no item at " + arguments.Place + " in " + ShownPath(arguments.Save));
  const model::DiabloItem& item = *record.Items()[*index];
  // The warning goes to standard error, since with -o - standard output carries the item's bytes.
  // It does not stop the export.
  if (item.Gemmed()) console.Err << "verdanex-cli: Selected item is gemmed, and the gems will NOT be saved with it\n";
  model::MemorySink sink;
  model::WriteItemFile(item, sink);
  return sink.Bytes();
}

// A later release's item as a file of its version, with the records in its sockets.
std::vector<std::uint8_t> ItemFileOf(ListedFile& file, const Arguments& arguments) {
  // ItemArgument throws when nothing lies at the place, so Record can be dereferenced without a
  // test.
  const FoundItem found = ItemArgument(file, arguments.Place);
  return model::items::EncodeItemFile(*found.Record, *file.Lists.Format);
}

}  // namespace

Command AddItemExportCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line =
      AddCommandLine(item, "export", "Write the item at a place of a save to an item file",
                     "Write the item at a place of a save to an item file, as the item editor's \"Save selected "
                     "item\" does. A first-release item goes to a *.item file; a gemmed item's gems are not part of "
                     "its record and stay behind. An item of a version-96 save goes to a *.d2i file, and one of a "
                     "Resurrected save or shared stash to a *.d2ritem file that also names its file version: each "
                     "with the items in its sockets, every bit as it is in the save. PLACE takes the later "
                     "releases' places too (see item list).");
  line->add_option("SAVE", arguments->Save, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)
      ->required();
  line->add_option("PLACE", arguments->Place, std::string(PlaceHelp) + "; in a later release's file, " + ListPlaceHelp)
      ->required();
  line->add_option("-o,--output", arguments->Output,
                   "the item file to write (*.item, *.d2i or *.d2ritem), - for standard output")
      ->required();
  return {line, [arguments, &console] {
            OpenedItems opened = OpenItems(ReadSave(arguments->Save, console), console, Use::Read);
            // OpenItems fills just one of the two, and the conditional evaluates only the chosen
            // branch, so the empty optional is never dereferenced.
            const std::vector<std::uint8_t> bytes = opened.Listed
                                                        ? ItemFileOf(*opened.Listed, *arguments)
                                                        : ItemFileOf(*opened.FirstRelease, *arguments, console);
            // OtherFile tells the writer that the target is not a save being replaced, so no
            // backup is made.
            WriteOutput(arguments->Output, bytes, Replacing::OtherFile, console);
            return Done;
          }};
}

}  // namespace cli
