/*
 * Reads the bit stream of stats into entries, reduces them to one value per id, and writes a
 * stream again from old entries and new values. Both directions take the widths from StatTable, so
 * an id outside it stops the scan. The entries carry the order and the duplicates that the values
 * alone would lose, which is why the encoder takes both.
 */
#include "V96StatStream.h"

#include <algorithm>
#include <array>

#include "BitStream.h"

namespace model::v96 {

StatScan ScanStatStream(std::span<const std::uint8_t> bytes) {
  // End starts as Truncated, so the early returns on a failed read report just that, with the
  // entries read so far.
  StatScan scan;
  BitReader reader(bytes);
  for (;;) {
    const std::size_t at = reader.BitPosition();
    const auto id = reader.Read(StatIdWidth);
    if (!id) return scan;
    if (*id == StatEndId) {
      scan.End = StreamEnd::Terminated;
      scan.EndBitOffset = at;
      const std::size_t used = reader.BitPosition();
      scan.Size = reader.BytesUsed();
      // Bits fill a byte from the lowest up, so the padding is what the shift leaves. One strength
      // entry and the end id take 19 + 9 = 28 bits: the upper four bits of byte 3 are tested.
      if (used % 8 != 0) scan.PaddingIsZero = (bytes[used / 8] >> (used % 8)) == 0;
      return scan;
    }
    if (*id >= StatCount) {
      scan.End = StreamEnd::UnknownId;
      scan.EndBitOffset = at;
      scan.UnknownId = *id;
      return scan;
    }
    const auto value = reader.Read(StatTable[*id].Width);
    if (!value) return scan;
    scan.Entries.push_back({*id, *value, at});
  }
}

StatValues ValuesOf(const StatScan& scan) {
  StatValues values{};
  for (const StatEntry& entry : scan.Entries)
    if (entry.Id < StatCount) values[entry.Id] = entry.Value;
  return values;
}

std::vector<std::uint8_t> EncodeStatStream(std::span<const StatEntry> kept, const StatValues& values) {
  std::array<std::size_t, StatCount> lastEntry{};
  // Needed beside lastEntry, where 0 is also a valid index.
  std::array<bool, StatCount> held{};
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].Id >= StatCount) continue;
    lastEntry[kept[i].Id] = i;
    held[kept[i].Id] = true;
  }

  BitWriter writer;
  std::uint32_t nextNew = 0;  // the new stats below this id are written
  const auto writeNewBelow = [&](std::uint32_t limit) {
    for (; nextNew < limit; ++nextNew) {
      // A zero without an entry is left out, as an absent stat reads back as 0.
      if (held[nextNew] || values[nextNew] == 0) continue;
      writer.Write(nextNew, StatIdWidth);
      writer.Write(values[nextNew], StatTable[nextNew].Width);
    }
  };
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const StatEntry& entry = kept[i];
    // With entries for ids 0 and 2 and a new value for id 1, the limit of 2 writes id 1 just
    // before id 2. The limit never falls below nextNew, so an entry out of order adds nothing.
    writeNewBelow(std::max(nextNew, std::min<std::uint32_t>(entry.Id, StatCount)));
    const bool current = entry.Id < StatCount && lastEntry[entry.Id] == i;
    writer.Write(entry.Id, StatIdWidth);
    writer.Write(current ? values[entry.Id] : entry.Value, StatTable[entry.Id].Width);
  }
  // Adds the new stats above the highest id kept, or every non-zero stat when no entry was kept.
  writeNewBelow(StatCount);
  writer.Write(StatEndId, StatIdWidth);
  return writer.Bytes();
}

}  // namespace model::v96
