// set SAVE FIELD=VALUE... [-o OUT]: edits made as the windows make them.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "SaveImage.h"
#include "StashSet.h"
#include "core/Field.h"
#include "core/SaveDiff.h"
#include "core/SaveEdits.h"
#include "core/LaterDiff.h"
#include "core/LaterEdits.h"
#include "model/NumberText.h"
#include "model/items/SharedStash.h"

namespace cli {
namespace {

// Filled when the command line is parsed and read by Run afterwards. Output stays empty when -o is
// not given.
struct Arguments {
  std::string Save;
  std::vector<std::string> Edits;
  std::string Output;
};

// The edits in order; the first one refused stops them all, and nothing is written.
template <typename Record>
void ApplyEdits(Record& record, const Arguments& arguments, const Console& console) {
  // Each edit is applied at once, so a later one works on what the earlier ones left. A refusal
  // may leave the record partly edited, but Run writes only after this loop has ended without a
  // throw.
  for (const std::string& edit : arguments.Edits) {
    try {
      const std::string message = ApplyEdit(record, edit);
      // A message here belongs to an edit that was accepted: it is told and the loop goes on.
      // Refusals come as exceptions instead.
      if (!message.empty()) console.Err << "verdanex-cli: " << edit << ": " << message << "\n";
    } catch (const EditRefused& refusal) {
      // An edit that is refused as such ends with the usage exit code, while a value that does not
      // fit its field ends with FileProblem below. Scripts can tell the two apart, so keep the
      // handlers separate.
      throw CommandFailure(UsageError, edit + ": " + refusal.what() + "; nothing was written");
    } catch (const model::ConversionError& refusal) {
      // A value the field cannot hold, refused as build refuses one in a document.
      throw CommandFailure(FileProblem, edit + ": " + refusal.what() + "; nothing was written");
    }
  }
}

ExitCode Run(const Arguments& arguments, const Console& console) {
  const SaveFile save = ReadSaveToEdit(arguments.Save, console);
  // Asked before OpenImage, which opens character saves only; a shared stash has its own fields
  // and its own way back to disk.
  if (model::items::LooksLikeSharedStash(save.Bytes)) return SetStash(save, arguments.Edits, arguments.Output, console);
  SaveImage image = OpenImage(save, console, Use::Edit);
  // Taken before the first edit, because the edits change `image` in place. It serves twice below:
  // as the old side of the list of changes, and encoded, to tell whether anything changed.
  const SaveImage before = CopyImage(image);
  std::visit([&](auto& record) { ApplyEdits(record, arguments, console); }, image);
  // Encoded once, then both written and read back for the comparison, so the changes reported are
  // those of the very bytes saved. The test for no change encodes `before` in the same way rather
  // than using the bytes as read, so a size or checksum put right by encoding alone does not count
  // as an edit.
  const std::vector<std::uint8_t> bytes = EncodeEditedImage(image);
  // Against what is saved, so that a version-96 save's new size and checksum show too.
  const std::vector<std::string> changes = std::visit(
      [](const auto& unedited, const auto& saved) { return DiffRecords(unedited, saved); }, before,
      ImageOfBytes(image, bytes));

  // Told once they are on disk, where the save does not go.
  std::ostream& report = WriteEditedSave(save, arguments.Output, bytes, bytes == EncodeEditedImage(before),
                                         "nothing changed", console);
  for (const std::string& change : changes) report << change << "\n";
  return Done;
}

}  // namespace

Command AddSetCommand(CLI::App& app, const Console& console) {
  // The parser keeps references to these fields and fills them after this function has returned.
  // The shared pointer captured by the returned command keeps them alive until then; a plain local
  // would be gone.
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      app, "set", "Edit fields of a save as the windows do",
      "Edit fields of a save as the windows do, through the same operations: the gold limit for the "
      "level, the presence of the optional fields (0 takes stat points and experience out), the act "
      "rules, the class with its skill names. Fields are named as in dump, for example gold.person=1000, "
      "quests.normal.act1.denOfEvil.completed=true, waypoints.hell.act2=all or items[0].quantity=5. "
      "Numbers are read as the windows read them ($10 is 16). A save of 1.07 to Resurrected takes its stats "
      "(life=80.5 in points), level, name, class, status.hardcore, status.died, status.expansion, "
      "progression, skills.0 to skills.29 and waypoints (waypoints.hell.act5=all, "
      "waypoints.hell.act5.8=true). Every release takes skills, waypoints and quests by the names the game "
      "shows, in any letter case, with spaces or dashes: 'skills.Frozen Orb=20', "
      "'waypoints.hell.Worldstone Keep=on' (on or off), 'quests.normal.Den of Evil=done' (done, none, or "
      "the quest word). A value its field cannot hold is refused with exit 3 and nothing written, as build "
      "refuses it, saying what the field holds: a value beyond its width, a level outside 1 to 99, a "
      "negative number, a name the game would not make. Stat entries are kept as read, zeros included; "
      "gold on person above 10,000 per level is warned about, and the size and checksum are rewritten where "
      "the release has them. A Resurrected shared stash takes each tab's gold, 'tabs[0].gold=5000' (from 0 "
      "to 4294967295). Prints what changed.");
  line->add_option("SAVE", arguments->Save, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)
      ->required();
  // Takes one value or more: in `set hero.d2s gold.person=1000 items[0].quantity=5` the first word
  // goes to SAVE and the other two land here in that order.
  line->add_option("FIELD=VALUE", arguments->Edits, "the edits, made in this order")->required();
  line->add_option("-o,--output", arguments->Output,
                   "the save to write (default: SAVE itself, backed up first; - for standard output)");
  // `console` is captured by reference, so it must outlive the command.
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
