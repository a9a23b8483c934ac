// check SAVE: what the game expects of a save, and what the editor would stumble on.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "SaveImage.h"
#include "core/SaveChecks.h"
#include "model/CharacterChecks.h"
#include "model/items/SharedStash.h"
#include "model/items/V96Items.h"

namespace cli {
namespace {

using model::Severity;

// Pairs a finding with its severity, since what CheckRecord returns carries none. The severity
// picks the printed prefix, and a single Fault decides the exit code.
struct Rated {
  Severity Rating;
  Finding Found;
};

// The signature and version; nothing past them is read as another release's.
std::vector<Rated> IdentityFindings(const storage::SaveIdentity& identity) {
  // A known release yields no finding. NotRead yields a fault after which Findings stops, because
  // the layout past the version is not known. Unknown leaves the switch for the signature fault
  // below, and Findings then goes on checking it as a first-release save.
  switch (identity.Kind) {
    case storage::SaveKind::FirstRelease:
    case storage::SaveKind::LaterRelease:
      return {};
    case storage::SaveKind::NotRead:
      return {{Severity::Fault,
               {"raw.header+4", "the signature is a save's, but " + model::VersionText(identity.Version) +
                                    " is not one this tool reads; nothing further was checked"}}};
    case storage::SaveKind::Unknown:
      break;
  }
  return {{Severity::Fault,
           {"raw.header+0", "the first four bytes are not a save's signature, 55 AA 55 AA; read as a first-release save"}}};
}

// Gathers the findings in the order they are printed: identity, then the editor's rules for a
// first-release or unknown save, then the game's rules, then the item lists of a later release.
std::vector<Rated> Findings(const SaveFile& save) {
  std::vector<Rated> findings = IdentityFindings(save.Identity);
  if (save.Identity.Kind == storage::SaveKind::NotRead) return findings;
  // The editor's own rules of the first release come before the game's.
  if (save.Identity.Kind != storage::SaveKind::LaterRelease)
    for (const Finding& finding : CheckRecord(ReadRecord(save.Bytes), save.Bytes.size()))
      findings.push_back({Severity::Fault, finding});
  // Reached by first-release, later and unknown saves alike. CheckSave rates its own findings, so
  // its warnings stay warnings, whereas those of CheckRecord above are entered as faults.
  for (const model::CheckFinding& finding : model::CheckSave(save.Bytes))
    findings.push_back({finding.Rating, {finding.Field, finding.Text}});
  // The item lists of 1.10 to 1.14d and of Resurrected, once the rest reads.
  if (save.Identity.Kind == storage::SaveKind::LaterRelease && model::items::ItemFormatFor(save.Identity.Version)) {
    // The item lists are read out of the parsed record. Without a record, or with one that holds
    // just the header, there is no list to walk and this step adds no finding.
    const model::V96Read read = model::ReadV96Record(save.Bytes);
    if (read.Record && !read.Record->HeaderOnly) {
      const model::items::ItemListsRead lists = model::items::ReadItems(*read.Record);
      if (!lists.Lists)
        findings.push_back(
            {Severity::Fault, {"items", lists.Reason + " (byte " + std::to_string(lists.StoppedAt) + ")"}});
    }
  }
  // An empty result means that nothing was found. The command then prints its note on the error
  // stream and ends with 0.
  return findings;
}

// The tabs' headers, sizes and lists, all found by reading the stash.
std::vector<Rated> StashFindings(const std::vector<std::uint8_t>& bytes) {
  // Reading stops at the first thing that does not fit, so a stash gives one fault at most, with
  // the byte where the reader stopped.
  const model::items::ItemListsRead read = model::items::ReadSharedStash(bytes);
  if (read.Lists) return {};
  return {{Severity::Fault, {"stash", read.Reason + " (byte " + std::to_string(read.StoppedAt) + ")"}}};
}

}  // namespace

// Registers `check` and returns its closure. The path sits behind a shared pointer because the
// parser writes it after this function has returned and the closure reads it later still.
Command AddCheckCommand(CLI::App& app, const Console& console) {
  auto path = std::make_shared<std::string>();
  CLI::App* line = AddCommandLine(
      app, "check", "Report what the game expects of a save and where it differs",
      "Report what the game expects of a save and where it differs, one finding a line: \"fault:\" or "
      "\"warning:\", the field, and a sentence with the value and what the game expects. A fault is what the "
      "game refuses or a value that means nothing in the format: the file size and checksum (1.09 on), the "
      "section heads, the class and bytes 41 and 42, the stored widths, a level outside 1 to 99, the "
      "select-screen level against the level, a name the game cannot make, and where the release is sure of "
      "them the gold limits. A warning is a value play cannot reach: experience outside its level's range, the "
      "attribute and skill-point totals the quests make certain, more than 20 points in a skill, waypoint "
      "blocks not opened by 02 01, and the gold limits a release is not sure of. A first-release save also gets "
      "the editor's own rules: presence bits the file's length cannot back, gold above the limit for the level, "
      "items outside every place or two in one cell, an item count other than the number of records, and "
      "trailing bytes. A save of 1.10 to 1.14d or of Resurrected also gets its item lists, which must end on their "
      "tags; a "
      "Resurrected shared stash each tab's signature, version and size, and its list ending exactly at the tab's "
      "end. A save of a version this tool does not read is named by its number. Exits with 1 when there is a "
      "fault, 0 when there are only warnings.");
  line->add_option("SAVE", *path, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)->required();
  return {line, [path, &console] {
            const SaveFile save = ReadSave(*path, console);
            // The bytes decide between stash and save, not the file's extension, so standard input
            // works as well. A stash skips the identity findings, which would compare it with a
            // character save's signature.
            const std::vector<Rated> findings =
                model::items::LooksLikeSharedStash(save.Bytes) ? StashFindings(save.Bytes) : Findings(save);
            bool fault = false;
            for (const Rated& rated : findings) {
              // Once set, the flag stays set: a warning, a fault and another warning print three
              // lines and exit with 1, while two warnings alone exit with 0.
              fault = fault || rated.Rating == Severity::Fault;
              console.Out << (rated.Rating == Severity::Fault ? "fault: " : "warning: ") << rated.Found.Field << ": "
                          << rated.Found.Message << "\n";
            }
            // Goes to the error stream, so that standard output stays empty when there are no
            // findings and a script can test for that.
            if (findings.empty()) console.Err << "verdanex-cli: " << ShownPath(*path) << ": nothing found\n";
            return fault ? Found : Done;
          }};
}

}  // namespace cli
