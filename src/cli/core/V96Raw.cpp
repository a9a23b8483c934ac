#include "V96Raw.h"

#include <array>

#include "Hex.h"
#include "RawRuns.h"
#include "model/V96StatStream.h"

namespace cli {
namespace {

namespace v96 = model::v96;

struct OwnedRun {
  std::size_t Offset;
  std::size_t Size;
  std::uint8_t Bits;
};

constexpr std::uint8_t StatusBits =
    (1u << v96::StatusBit::Hardcore) | (1u << v96::StatusBit::Died) | (1u << v96::StatusBit::Expansion);
constexpr std::size_t WaypointBytes = v96::WaypointCount / 8;             // wholly owned
constexpr std::uint8_t LastWaypointBits = (1u << v96::WaypointCount % 8) - 1;  // of the byte after them

constexpr auto OwnedRuns = [] {
  namespace H = v96::Header;
  std::array<OwnedRun, 18> runs{{
      {H::Signature.Offset, 16, 0xFF},  // signature, version, file size, checksum
      {H::Name.Offset, H::Name.Size, 0xFF},
      {H::Status.Offset, 1, StatusBits},
      {H::Progression.Offset, 1, 0xFF},
      {H::Class.Offset, 1, 0xFF},
      {H::SelectLevel.Offset, 1, 0xFF},
      {H::MercenaryDead.Offset, 2, 0xFF},
      {H::MercenarySeed.Offset, 4, 0xFF},
      {H::MercenaryNameIndex.Offset, 2, 0xFF},
      {H::MercenaryType.Offset, 2, 0xFF},
      {H::MercenaryExperience.Offset, 4, 0xFF},
      {v96::QuestBlockOffset, v96::DifficultyCount * v96::QuestBlockSize, 0xFF},
  }};
  for (int d = 0; d < v96::DifficultyCount; ++d) {
    runs[12 + 2 * static_cast<std::size_t>(d)] = {v96::WaypointBitsAt(d), WaypointBytes, 0xFF};
    runs[13 + 2 * static_cast<std::size_t>(d)] = {v96::WaypointBitsAt(d) + WaypointBytes, 1, LastWaypointBits};
  }
  return runs;
}();

// The name field is listed whole: a shorter name leaves the bytes after its zero as they were.
bool ListedAsRaw(std::size_t offset) {
  const auto& name = v96::Header::Name;
  return V96OwnedHeaderBits(offset) != 0xFF || (offset >= name.Offset && offset < name.Offset + name.Size);
}

}  // namespace

std::uint8_t V96OwnedHeaderBits(std::size_t offset) {
  for (const OwnedRun& run : OwnedRuns)
    if (offset >= run.Offset && offset < run.Offset + run.Size) return run.Bits;
  return 0;
}

Json DumpV96Raw(const model::V96Record& record) {
  Json raw = Json::object();
  raw["header"] = Runs(record.Header, ListedAsRaw);
  raw["stats"] = ToHex(record.StatStream);
  return raw;
}

model::V96Record BuildV96Raw(DocumentReader& document) {
  model::V96Record record;
  LayRuns(document.At("raw.header"), "raw.header", record.Header, "header");
  // Bytes that are not a whole stream, "" too, are replaced by a stream encoded from the stat fields.
  record.StatStream = HexAt(document.At("raw.stats"), "raw.stats");
  record.Stats = v96::ValuesOf(v96::ScanStatStream(record.StatStream));
  return record;
}

}  // namespace cli
