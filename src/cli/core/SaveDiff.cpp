/*
 * Compares two first-release records in two passes that append to one list: the dumped fields
 * first, then the byte blocks, where bits that a field shows are masked out.
 */
#include "SaveDiff.h"

#include "DiffParts.h"
#include "Json.h"
#include "OwnedBits.h"
#include "SaveDocument.h"

namespace cli {

std::vector<std::string> DiffRecords(const model::CharacterRecord& before, const model::CharacterRecord& after) {
  std::vector<std::string> lines;
  Json a = DumpRecord(before);
  Json b = DumpRecord(after);
  a.erase("raw");
  b.erase("raw");
  DiffValues(&a, &b, "", lines);

  const HeaderOwnership ownedBefore(before);
  const HeaderOwnership ownedAfter(after);
  DiffBytes(
      before.Header, after.Header, "raw.header",
      [&](std::size_t offset) {
        // A bit owned in either save counts as shown: 0x0f before and 0xf0 after give 0xff, which
        // leaves nothing of that byte to report as raw.
        return static_cast<std::uint8_t>(ownedBefore.OwnedBits(offset) | ownedAfter.OwnedBits(offset));
      },
      lines);
  DiffBytes(before.VitalsBlock, after.VitalsBlock, "raw.vitals", OwnedVitalsBits, lines);
  const auto none = [](std::size_t) { return std::uint8_t{0}; };
  DiffBytes(before.SkillsTag, after.SkillsTag, "raw.skillsTag", none, lines);
  DiffBytes(before.ItemsTag, after.ItemsTag, "raw.itemsTag", none, lines);
  DiffWhole(before.TrailingBytes, after.TrailingBytes, "raw.trailing", lines);
  return lines;
}

}  // namespace cli
