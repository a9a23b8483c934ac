#include "V96StatStream.h"

#include "BitStream.h"

namespace model::v96 {

StatScan ScanStatStream(std::span<const std::uint8_t> bytes) {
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

std::vector<std::uint8_t> EncodeStatStream(const StatValues& values) {
  BitWriter writer;
  for (std::uint32_t id = 0; id < StatCount; ++id) {
    if (values[id] == 0) continue;
    writer.Write(id, StatIdWidth);
    writer.Write(values[id], StatTable[id].Width);
  }
  writer.Write(StatEndId, StatIdWidth);
  return writer.Bytes();
}

}  // namespace model::v96
