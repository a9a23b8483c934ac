// check SAVE: what the game or the editor would stumble on.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "SaveImage.h"
#include "core/SaveChecks.h"
#include "model/V96Check.h"
#include "model/items/SharedStash.h"
#include "model/items/V96Items.h"

namespace cli {
namespace {

// The signature and version; nothing past them can be read as a first-release
// save when they name a later release.
std::vector<Finding> IdentityFindings(const storage::SaveIdentity& identity, bool& readable) {
  readable = identity.Kind != storage::SaveKind::LaterRelease && identity.Kind != storage::SaveKind::NotRead;
  const std::string version = std::to_string(identity.Version);
  switch (identity.Kind) {
    case storage::SaveKind::FirstRelease:
      return {};
    case storage::SaveKind::LaterRelease:
      return {{"raw.header+4", "version " + version + " is a save of " + storage::ReleaseOfVersion(identity.Version) +
                                   ", not of the first release (" + std::to_string(storage::FirstReleaseVersion) +
                                   "); nothing further was checked"}};
    case storage::SaveKind::NotRead:
      return {{"raw.header+4", "the signature is a save's, but version " + version + " is not read by this tool (" +
                                   model::VersionText(identity.Version) + "); nothing further was checked"}};
    case storage::SaveKind::Unknown:
      break;
  }
  if (identity.Version == storage::FirstReleaseVersion)
    return {{"raw.header+0", "the first four bytes are not a save's signature"}};
  return {{"raw.header+0", "neither signature nor version " + version + " is a save's; read as a first-release save"}};
}

std::vector<Finding> Findings(const SaveFile& save) {
  bool readable = true;
  std::vector<Finding> findings = IdentityFindings(save.Identity, readable);
  if (readable) {
    const std::vector<Finding> layout = CheckRecord(ReadRecord(save.Bytes), save.Bytes.size());
    findings.insert(findings.end(), layout.begin(), layout.end());
  }
  return findings;
}

bool IsV96(const storage::SaveIdentity& identity) {
  return identity.Kind == storage::SaveKind::LaterRelease && identity.Version == model::v96::FileVersion;
}

// Found in the bytes, so that a save its reader refuses is checked as far as it goes;
// the item lists once the rest reads.
std::vector<Finding> V96Findings(const std::vector<std::uint8_t>& bytes) {
  std::vector<Finding> findings;
  for (const model::v96::Finding& finding : model::v96::Check(bytes)) findings.push_back({finding.Field, finding.Text});
  const model::V96Read read = model::ReadV96Record(bytes);
  if (read.Record) {
    const model::items::ItemListsRead lists = model::items::ReadItems(*read.Record);
    if (!lists.Lists) findings.push_back({"items", lists.Reason + " (byte " + std::to_string(lists.StoppedAt) + ")"});
  }
  return findings;
}

// The tabs' headers, sizes and lists, all found by reading the stash.
std::vector<Finding> StashFindings(const std::vector<std::uint8_t>& bytes) {
  const model::items::ItemListsRead read = model::items::ReadSharedStash(bytes);
  if (read.Lists) return {};
  return {{"stash", read.Reason + " (byte " + std::to_string(read.StoppedAt) + ")"}};
}

}  // namespace

Command AddCheckCommand(CLI::App& app, const Console& console) {
  auto path = std::make_shared<std::string>();
  CLI::App* line =
      AddCommandLine(app, "check", "Report what the game or the editor would stumble on",
                     "Report what the game or the editor would stumble on, each finding with its field: a signature or "
                     "version other than 71, presence bits the file's length cannot back, gold above the limit for the "
                     "level, items outside every place or two in one cell, an item count other than the number of "
                     "records, and trailing bytes. For a version-96 save: the file size field and the checksum, "
                     "bytes 41 and 42, the select-screen level against the level, the class against the expansion "
                     "bit, the section tags and sizes at 335, 633 and 713, the stats (each at most once, ended), "
                     "the tags around the skills, gold on person above 10,000 per level, and item lists that do not end on "
                     "their tags. For a Resurrected shared stash: each tab's signature, version and size, and its "
                     "list ending exactly at the tab's end. Exits with 1 when "
                     "something is found.");
  line->add_option("SAVE", *path, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)->required();
  return {line, [path, &console] {
            const SaveFile save = ReadSave(*path, console);
            const std::vector<Finding> findings = model::items::LooksLikeSharedStash(save.Bytes) ? StashFindings(save.Bytes)
                                                  : IsV96(save.Identity)                             ? V96Findings(save.Bytes)
                                                                                                     : Findings(save);
            for (const Finding& finding : findings) console.Out << finding.Field << ": " << finding.Message << "\n";
            if (findings.empty()) console.Err << "verdanex-cli: " << ShownPath(*path) << ": nothing found\n";
            return findings.empty() ? Done : Found;
          }};
}

}  // namespace cli
