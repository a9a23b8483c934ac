// item import SAVE PLACE FILE.item [-o OUT]: an item file's item put into a place.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ItemPlaceArgument.h"
#include "SaveImage.h"
#include "core/Field.h"
#include "core/ItemTransfer.h"

namespace cli {
namespace {

struct Arguments {
  std::string Save;
  std::string Place;
  std::string Item;
  std::string Output;
};

// What was done, for the person.
std::string Put(model::CharacterRecord& record, const Arguments& arguments, const Console& console) {
  const Place place = PlaceArgument(arguments.Place);
  const std::uint16_t countBefore = record.ItemCount;
  try {
    const PutOutcome outcome = PutItem(record, place, ReadItem(arguments.Item, console));
    const std::string where = "put the item of " + ShownPath(arguments.Item) + " at " + PlaceText(place) +
                              " as items[" + std::to_string(record.Items.size() - 1) + "]";
    if (outcome == PutOutcome::Replaced) return where + ", replacing the item there";
    return where + "; itemCount " + std::to_string(countBefore) + " -> " + std::to_string(record.ItemCount);
  } catch (const EditRefused& refusal) {
    throw CommandFailure(UsageError, refusal.what() + std::string(" Nothing was written."));
  }
}

std::string Put(model::V96Record& record, const Arguments& arguments, const Console&) {
  RefuseItemsOf(record, arguments.Save);
}

std::string Put(model::MaskRecord& record, const Arguments& arguments, const Console&) {
  RefuseItemsOf(record, arguments.Save);
}

ExitCode Run(const Arguments& arguments, const Console& console) {
  if (IsStandardStream(arguments.Save) && IsStandardStream(arguments.Item))
    throw CommandFailure(UsageError, "only one of SAVE and FILE.item can be standard input");
  const SaveFile save = ReadSaveToEdit(arguments.Save, console);
  SaveImage image = OpenImage(save, console, Use::Edit);
  const std::string done = std::visit([&](auto& record) { return Put(record, arguments, console); }, image);
  WriteEditedSave(save, arguments.Output, EncodeImage(image), false, {}, console) << done << "\n";
  return Done;
}

}  // namespace

Command AddItemImportCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line =
      AddCommandLine(item, "import", "Put the item of an item file into a place of a save",
                     "Put the item of an item file into a place of a save, as the item editor's \"Load item into "
                     "selected slot\" does: the item there is replaced unless it is gemmed, the new record goes last, "
                     "and an empty place raises ItemCount by one (never past 65535).");
  AddSaveArgument(*line, arguments->Save);
  line->add_option("PLACE", arguments->Place, PlaceHelp)->required();
  line->add_option("FILE.item", arguments->Item, std::string("the item file") + StreamNote)->required();
  line->add_option("-o,--output", arguments->Output,
                   "the save to write (default: SAVE itself, backed up first; - for standard output)");
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
