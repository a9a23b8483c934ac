// item list SAVE [--json]: every item with its place, code, name and quality.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "ItemListing.h"
#include "ListedFiles.h"
#include "core/Places.h"

namespace cli {
namespace {

// Prints where each item of a file lies, as tab-separated lines or a JSON array. Run reads the
// file without locking it and opens it with Use::Read, so that a file whose lists refuse edits can
// still be listed. A first-release save is listed here by place and record index; lists of later
// releases go to ListItems or ItemsDocument.
struct Arguments {
  std::string Save;
  bool Json = false;
};

// A first-release record has no code or quality: its place and its index.
void ListFirstRelease(const model::CharacterRecord& record, bool json, std::ostream& out) {
  // JSON is gathered whole and written once after the loop, while text goes out line by line. A
  // save without items therefore gives an empty array as JSON and no output as text. The third
  // record shows as items[2].
  cli::Json all = cli::Json::array();
  for (std::size_t i = 0; i < record.Items().size(); ++i) {
    const std::string place = LocationText(model::DecodeLocation(*record.Items()[i]));
    if (json)
      all.push_back({{"place", place}, {"record", i}});
    else
      out << place << "\titems[" << i << "]\n";
  }
  if (json) out << all.dump(2) << "\n";
}

ExitCode Run(const Arguments& arguments, const Console& console) {
  const SaveFile file = ReadSave(arguments.Save, console);
  const OpenedItems opened = OpenItems(file, console, Use::Read);
  // OpenItems fills either FirstRelease or Listed, so past this return Listed holds a value.
  if (opened.FirstRelease) {
    ListFirstRelease(*opened.FirstRelease, arguments.Json, console.Out);
    return Done;
  }
  const std::optional<ListedFile>& listed = opened.Listed;
  if (arguments.Json)
    console.Out << ItemsDocument(listed->Lists).dump(2) << "\n";
  else
    ListItems(listed->Lists, console.Out);
  return Done;
}

}  // namespace

Command AddItemListCommand(CLI::App& item, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      item, "list", "List every item of a save or shared stash with its place",
      "List every item of a save or a Resurrected shared stash, one line each: its place (as the other item "
      "commands take it), code, name and quality, separated by tabs; a socketed item follows its parent as "
      "socket:PLACE:N. With --json, the same items with their facts (item level, flags, sockets, defence, "
      "durability, quantity, properties) and their record's bytes. A first-release save lists each record's place.");
  line->add_option("SAVE", arguments->Save, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)
      ->required();
  line->add_flag("--json", arguments->Json, "write the items as a JSON array");
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
