// item export SAVE PLACE -o FILE.item: one item out into an item file.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ItemPlaceArgument.h"
#include "SaveImage.h"
#include "model/ByteStream.h"
#include "model/ItemFile.h"

namespace cli {
namespace {

struct Arguments {
  std::string Save;
  std::string Place;
  std::string Output;
};

std::vector<std::uint8_t> ItemFileOf(const model::CharacterRecord& record, const Arguments& arguments,
                                     const Console& console) {
  const Place place = PlaceArgument(arguments.Place);
  const auto index = ItemIndexAt(record, place);
  if (!index)
    throw CommandFailure(UsageError, "there is no item at " + arguments.Place + " in " + ShownPath(arguments.Save));
  const model::DiabloItem& item = *record.Items[*index];
  if (item.Gemmed()) console.Err << "verdanex-cli: Selected item is gemmed, and the gems will NOT be saved with it\n";
  model::MemorySink sink;
  model::WriteItemFile(item, sink);
  return sink.Bytes();
}

std::vector<std::uint8_t> ItemFileOf(const model::V96Record& record, const Arguments& arguments, const Console&) {
  RefuseItemsOf(record, arguments.Save);
}

std::vector<std::uint8_t> ItemFileOf(const model::MaskRecord& record, const Arguments& arguments, const Console&) {
  RefuseItemsOf(record, arguments.Save);
}

}  // namespace

Command AddItemExportCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line =
      AddCommandLine(item, "export", "Write the item at a place of a save to an item file",
                     "Write the item at a place of a save to an item file, as the item editor's \"Save selected "
                     "item\" does. A gemmed item's gems are not part of its record and stay behind.");
  AddSaveArgument(*line, arguments->Save);
  line->add_option("PLACE", arguments->Place, PlaceHelp)->required();
  line->add_option("-o,--output", arguments->Output, "the item file to write (*.item), - for standard output")
      ->required();
  return {line, [arguments, &console] {
            const SaveImage image = OpenImage(ReadSave(arguments->Save, console), console);
            const std::vector<std::uint8_t> bytes =
                std::visit([&](const auto& record) { return ItemFileOf(record, *arguments, console); }, image);
            WriteOutput(arguments->Output, bytes, Replacing::OtherFile, console);
            return Done;
          }};
}

}  // namespace cli
