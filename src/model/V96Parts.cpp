/*
 * Locates the stats, the skills and the item list by walking the save from front to back. The
 * stats have no fixed length, so the skills tag can be looked for only where the scan of them
 * stopped. FindParts checks the signature and version, has ScanStatStream measure the stats, then
 * steps over the skills to the first item list tag. The first check that fails ends the walk with
 * a field and a reason.
 */
#include "V96Parts.h"

#include <algorithm>

namespace model::v96 {
namespace {

template <std::size_t N>
bool TagAt(std::span<const std::uint8_t> file, std::size_t offset, const std::array<std::uint8_t, N>& tag) {
  // The size test runs first, so the comparison stays inside the file and a tag cut off by the end
  // counts as absent.
  return offset + N <= file.size() && std::equal(tag.begin(), tag.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

PartsFound Refused(std::string field, std::string reason) { return {std::nullopt, std::move(field), std::move(reason)}; }

std::string At(std::size_t offset) { return "at byte " + std::to_string(offset); }

}  // namespace

PartsFound FindParts(std::span<const std::uint8_t> file) {
  // Eight bytes cover the signature at 0-3 and the version at 4-7, so both loads stay in range.
  if (file.size() < 8 || LoadLE<std::uint32_t>(file, Header::Signature.Offset) != Header::SignatureValue)
    return Refused("signature", "The file does not start with the signature of a save, 55 AA 55 AA.");
  if (!IsStreamVersion(LoadLE<std::uint32_t>(file, Header::Version.Offset)))
    return Refused("version", "The version " + std::to_string(LoadLE<std::uint32_t>(file, Header::Version.Offset)) +
                                  " is not one whose stats are a bit stream (96 to 99).");
  if (!TagAt(file, HeaderSize, StatsTag))
    return Refused("raw.stats", "No stats tag \"gf\" " + At(HeaderSize) + ".");

  Parts parts;
  // The stats tag was found, so the file reaches at least StatStreamOffset, as subspan requires.
  parts.Stats = ScanStatStream(file.subspan(StatStreamOffset));
  switch (parts.Stats.End) {
    case StreamEnd::Terminated:
      break;
    case StreamEnd::UnknownId:
      // The scan counts bits from the start of the stream. An unknown id right after one strength
      // entry (9 + 10 bits) starts at bit 19, which is reported as byte 767 + 2 = 769.
      return Refused("raw.stats", "The stats hold the id " + std::to_string(parts.Stats.UnknownId) + " " +
                                  At(StatStreamOffset + parts.Stats.EndBitOffset / 8) +
                                  ", which is none of the 16 known stats; what follows cannot be read.");
    case StreamEnd::Truncated:
      return Refused("raw.stats", "The stats are not ended by the id 511 before the end of the file.");
  }

  // Size includes the padding, so this is a whole-byte position.
  const std::size_t skillsTag = StatStreamOffset + parts.Stats.Size;
  if (!TagAt(file, skillsTag, SkillsTag))
    return Refused("skills", "No skills tag \"if\" " + At(skillsTag) + ", right after the stats.");
  parts.SkillsOffset = skillsTag + SkillsTag.size();
  if (file.size() < parts.SkillsOffset + SkillCount)
    return Refused("skills", "The file ends inside the 30 skill levels.");

  parts.TailOffset = parts.SkillsOffset + SkillCount;
  if (!TagAt(file, parts.TailOffset, ItemsTag))
    return Refused("tail", "No item list tag \"JM\" " + At(parts.TailOffset) + ", right after the skills.");
  if (file.size() < parts.TailOffset + ItemsTag.size() + 2)
    return Refused("tail", "The file ends before the item count " + At(parts.TailOffset + ItemsTag.size()) + ".");
  return {parts, {}, {}};
}

}  // namespace model::v96
