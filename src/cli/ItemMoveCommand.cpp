// item move SAVE FROM TO [-o OUT]: an item (with what sits in its sockets) to a free place of the same file.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ListedEdits.h"

namespace cli {
namespace {

// Moves an item to another place in the same file, possibly in a different list, and then writes
// the file. Run resolves FROM to a record and TO to a list and a position, and leaves it to
// MoveItem to accept or refuse the move. A refusal throws before WriteListed, so the file on disk
// stays as it was.
struct Arguments {
  std::string Save;
  std::string From;
  std::string To;
  std::string Output;
};

ExitCode Run(const Arguments& arguments, const Console& console) {
  OpenedItems opened = OpenItems(ReadSaveToEdit(arguments.Save, console), console, Use::Edit);
  if (!opened.Listed)
    throw CommandFailure(UsageError, ShownPath(arguments.Save) +
                                         " is a first-release save: its items move with export and import");
  ListedFile& file = *opened.Listed;
  // FROM is resolved first, so when both places are wrong the message is about FROM.
  const FoundItem found = ItemArgument(file, arguments.From);
  const ListPlace to = ListPlaceArgument(arguments.To);
  model::items::ItemList* list = ListAt(file.Lists, to);
  // A well-formed place can still name a list that this file lacks, and *list is dereferenced
  // below.
  if (!list) throw CommandFailure(UsageError, ShownPath(arguments.Save) + " has no " + arguments.To);
  if (to.Socket) throw CommandFailure(UsageError, "an item is moved to a place, not into a socket");
  // Returning the address keeps the lambda from returning the moved Item by value; the result
  // itself is not used.
  Editing([&] { return &model::items::MoveItem(file.Lists, *found.Record, *list, to.At); });
  // The name is read through found.Record after the move, so MoveItem has to leave that record at
  // the same address.
  WriteListed(file, arguments.Output, console)
      << "moved the " << found.Record->Facts.Name << " from " << arguments.From << " to " << ListPlaceText(to) << "\n";
  return Done;
}

}  // namespace

Command AddItemMoveCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      item, "move", "Move an item of a save or shared stash to a free place in the same file",
      "Move an item, with the items in its sockets, to another place of the same save or shared stash: one the "
      "item's size fits, free of other items. Only its place bits change. A mercenary wears items and a stash "
      "tab is a stash; a socketed item moves with its parent. Version-96 and Resurrected saves and shared "
      "stashes.");
  line->add_option("SAVE", arguments->Save, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)
      ->required();
  line->add_option("FROM", arguments->From, std::string("where the item lies; ") + ListPlaceHelp)->required();
  line->add_option("TO", arguments->To, "where it goes, written as FROM")->required();
  line->add_option("-o,--output", arguments->Output,
                   "the file to write (default: SAVE itself, backed up first; - for standard output)");
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
