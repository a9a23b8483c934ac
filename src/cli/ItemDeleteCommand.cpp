// item delete SAVE PLACE [-o OUT]: an item and what sits in its sockets taken out.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ListedEdits.h"

namespace cli {
namespace {

// Takes one item out of a file's lists, writes the file, and then says what went and how the
// list's count changed. Run opens the file for editing, finds the item by its place, and hands its
// record to the model, whose refusal Editing turns into a usage error before anything is written.
// A first-release save has no lists here and is turned away.
struct Arguments {
  std::string Save;
  std::string Place;
  std::string Output;
};

ExitCode Run(const Arguments& arguments, const Console& console) {
  OpenedItems opened = OpenItems(ReadSaveToEdit(arguments.Save, console), console, Use::Edit);
  if (!opened.Listed)
    throw CommandFailure(UsageError, ShownPath(arguments.Save) + " is a first-release save: delete works on the "
                                                                 "items of later releases");
  ListedFile& file = *opened.Listed;
  const FoundItem found = ItemArgument(file, arguments.Place);
  // Counted before the removal for the report. Items holds only parents, so taking out an item
  // with 3 filled sockets turns 12 into 11, not 8.
  const std::size_t before = found.List->Items.size();
  // The removed item is kept to the end of Run, because its name and sockets are read after it has
  // left its list.
  std::unique_ptr<model::items::Item> removed =
      Editing([&] { return model::items::RemoveItem(file.Lists, *found.Record); });
  std::ostream& report = WriteListed(file, arguments.Output, console);
  report << "deleted the " << removed->Facts.Name << " at " << arguments.Place;
  if (!removed->Socketed.empty()) report << " with the " << removed->Socketed.size() << " items in its sockets";
  report << "; " << ListName(*found.List) << ": count " << before << " -> " << found.List->Items.size() << "\n";
  return Done;
}

}  // namespace

Command AddItemDeleteCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      item, "delete", "Take an item and the items in its sockets out of a save or shared stash",
      "Take the item at a place out of a save or a shared stash, with the items in its sockets; its list's count, "
      "and the file's size and checksum or the stash tab's size, follow. Version-96 and Resurrected saves and "
      "shared stashes.");
  line->add_option("SAVE", arguments->Save, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)
      ->required();
  line->add_option("PLACE", arguments->Place, ListPlaceHelp)->required();
  line->add_option("-o,--output", arguments->Output,
                   "the file to write (default: SAVE itself, backed up first; - for standard output)");
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
