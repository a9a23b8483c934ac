// item import SAVE PLACE FILE.item [-o OUT]: an item file's item put into a place.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ItemPlaceArgument.h"
#include "ListedEdits.h"
#include "SaveImage.h"
#include "model/items/ItemFiles.h"
#include "core/Field.h"
#include "core/ItemTransfer.h"

namespace cli {
namespace {

// Puts the item of an item file into a save or shared stash, by one of two routes. Run opens the
// target for editing; the Put for lists inserts the item and writes the file itself, while the Put
// for a first-release record only changes the record and returns the report, leaving Run to encode
// and write. Both check the place before they read the item file, and both report only after the
// write.
struct Arguments {
  std::string Save;
  std::string Place;
  std::string Item;
  std::string Output;
  bool Replace = false;
};

// What was done, for the person.
std::string Put(model::CharacterRecord& record, const Arguments& arguments, const Console& console) {
  const Place place = PlaceArgument(arguments.Place);
  // PutItem may raise ItemCount, so the old value is taken first.
  const std::uint16_t countBefore = record.ItemCount;
  // An item already there is lost by the import: only when asked for.
  if (!arguments.Replace && ItemIndexAt(record, place))
    throw CommandFailure(UsageError, PlaceText(place) + " holds an item already; --replace puts the new one in its "
                                                         "place. Nothing was written.");
  try {
    // Only the edit's own refusal is caught below. A failure to read the item file passes through
    // and stays a file problem rather than a usage error.
    const PutOutcome outcome = PutItem(record, place, ReadItem(arguments.Item, console));
    // The new record is the last one, so its index is the size after the put less one: with 13
    // records it is items[12].
    const std::string where = "put the item of " + ShownPath(arguments.Item) + " at " + PlaceText(place) +
                              " as items[" + std::to_string(record.Items().size() - 1) + "]";
    if (outcome == PutOutcome::Replaced) return where + ", replacing the item there";
    return where + "; itemCount " + std::to_string(countBefore) + " -> " + std::to_string(record.ItemCount);
  } catch (const EditRefused& refusal) {
    throw CommandFailure(UsageError, refusal.what() + std::string(" Nothing was written."));
  }
}

// A later release's item file put at a free place; the file's version must be the save's.
void Put(ListedFile& file, const Arguments& arguments, const Console& console) {
  const ListPlace place = ListPlaceArgument(arguments.Place);
  // Null when the file has no such list. That is checked before InsertItem, which takes the list
  // by reference.
  model::items::ItemList* list = ListAt(file.Lists, place);
  if (!list) throw CommandFailure(UsageError, ShownPath(arguments.Save) + " has no " + arguments.Place);
  if (place.Socket) throw CommandFailure(UsageError, "an item is put at a place, not into a socket");
  // An unreadable item file is reported through an empty Read with its Reason, not by an
  // exception, so Read must be tested before it is moved into the list below.
  model::items::ItemFileRead read = model::items::ReadItemFile(ReadItemRecords(arguments.Item, console));
  if (!read.Read)
    throw CommandFailure(FileProblem, ShownPath(arguments.Item) + " is no item file this tool reads: " + read.Reason);
  const std::size_t before = list->Items.size();
  // The explicit return type keeps this a reference to the item now in the list. Without it the
  // lambda would return an Item by value.
  const model::items::Item& put = Editing([&]() -> model::items::Item& {
    return model::items::InsertItem(file.Lists, *list, std::move(read.Read), read.FileVersion, place.At);
  });
  WriteListed(file, arguments.Output, console)
      << "put the " << put.Facts.Name << " of " << ShownPath(arguments.Item) << " at " << ListPlaceText(place) << "; "
      << ListName(*list) << ": count " << before << " -> " << list->Items.size() << "\n";
}

ExitCode Run(const Arguments& arguments, const Console& console) {
  // Standard input can be read only once, so two dashes are refused before either is opened.
  if (IsStandardStream(arguments.Save) && IsStandardStream(arguments.Item))
    throw CommandFailure(UsageError, "only one of SAVE and FILE.item can be standard input");
  OpenedItems opened = OpenItems(ReadSaveToEdit(arguments.Save, console), console, Use::Edit);
  if (opened.Listed) {
    Put(*opened.Listed, arguments, console);
    return Done;
  }
  // SaveImage is the variant that EncodeImage takes, so the record is moved into it and edited
  // there. Put must run before EncodeImage, or the save would be written without the new item.
  SaveImage image = std::move(*opened.FirstRelease);
  const std::string done = Put(std::get<model::CharacterRecord>(image), arguments, console);
  // The false says that the save did change, so it is written in every case and the reason for
  // leaving it alone stays empty. opened.File still holds the lock taken at the read.
  WriteEditedSave(opened.File, arguments.Output, EncodeImage(image), false, {}, console) << done << "\n";
  return Done;
}

}  // namespace

Command AddItemImportCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line =
      AddCommandLine(item, "import", "Put the item of an item file into a place of a save",
                     "Put the item of an item file into a place of a save, as the item editor's \"Load item into "
                     "selected slot\" does: an item there is replaced (with --replace, and unless it is gemmed), the new record goes last, "
                     "and an empty place raises ItemCount by one (never past 65535). Into a version-96 save goes a "
                     "*.d2i file, into a Resurrected save or shared stash a *.d2ritem file of the same file version, "
                     "each at a free place its size fits: the list's count, and the save's size and checksum or the "
                     "stash tab's size, follow.");
  line->add_option("SAVE", arguments->Save, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)
      ->required();
  line->add_option("PLACE", arguments->Place, std::string(PlaceHelp) + "; in a later release's file, " + ListPlaceHelp)
      ->required();
  line->add_option("FILE.item", arguments->Item, std::string("the item file (*.item, *.d2i or *.d2ritem)") + StreamNote)
      ->required();
  line->add_option("-o,--output", arguments->Output,
                   "the save to write (default: SAVE itself, backed up first; - for standard output)");
  line->add_flag("--replace", arguments->Replace, "replace an item already at PLACE (without it, that is refused)");
  // The action shares ownership of the arguments, as the options write into them during parsing,
  // after this function has returned.
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
