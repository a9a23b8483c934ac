/*
 * Separates the header bits that document fields account for from the bytes that have to travel as
 * raw runs. One table of owned runs, built from the layout row, answers both the single-byte query
 * and the dump, so a field without a run there shows up in the raw part as well. Building goes the
 * other way and lays the listed runs back into a header.
 */
#include "LaterRaw.h"

#include <vector>

#include "Hex.h"
#include "RawRuns.h"
#include "model/V96Record.h"

namespace cli {
namespace {

struct OwnedRun {
  std::size_t Offset;
  std::size_t Size;
  std::uint8_t Bits;
};

constexpr std::uint8_t StatusBits = (1u << model::v96::StatusBit::Hardcore) | (1u << model::v96::StatusBit::Died) |
                                    (1u << model::v96::StatusBit::Expansion);
constexpr std::size_t WaypointCount = 39;
constexpr std::size_t WaypointBytes = WaypointCount / 8;                  // wholly owned
// 39 waypoints fill 4 whole bytes and 7 bits of a fifth, so this is 0x7F and bit 7 of that byte
// belongs to no field.
constexpr std::uint8_t LastWaypointBits = (1u << WaypointCount % 8) - 1;  // of the byte after them
constexpr std::size_t IdentitySize = 8;   // signature and version
constexpr std::size_t SealedSize = 16;    // and the file size and checksum

std::vector<OwnedRun> OwnedRuns(const model::LaterLayout& layout) {
  std::vector<OwnedRun> runs{
      {0, layout.Sealed ? SealedSize : IdentitySize, 0xFF},
      {layout.NameOffset, model::NameFieldSize, 0xFF},
      {layout.StatusOffset, 1, StatusBits},
      {layout.ProgressionOffset, 1, 0xFF},
      {layout.ClassOffset, layout.ClassSize, 0xFF},
      {layout.SelectLevelOffset, layout.SelectLevelSize, 0xFF},
      {layout.QuestWordsOffset, 3 * model::QuestBlockStride, 0xFF},
  };
  // Only sealed layouts have these mercenary fields, and their offsets are constants of that
  // header rather than values of the layout row.
  if (layout.Sealed) {
    namespace H = model::v96::Header;
    runs.push_back({H::MercenaryDead.Offset, 2, 0xFF});
    runs.push_back({H::MercenarySeed.Offset, 4, 0xFF});
    runs.push_back({H::MercenaryNameIndex.Offset, 2, 0xFF});
    runs.push_back({H::MercenaryType.Offset, 2, 0xFF});
    runs.push_back({H::MercenaryExperience.Offset, 4, 0xFF});
  }
  for (std::size_t d = 0; d < 3; ++d) {
    const std::size_t bits = layout.WaypointBlocksOffset + model::WaypointBlockStride * d + model::WaypointBitsInBlock;
    runs.push_back({bits, WaypointBytes, 0xFF});
    runs.push_back({bits + WaypointBytes, 1, LastWaypointBits});
  }
  return runs;
}

}  // namespace

std::uint8_t OwnedHeaderBits(const model::LaterLayout& layout, std::size_t offset) {
  // The first run that covers the offset decides; 0 means that no field touches the byte.
  for (const OwnedRun& run : OwnedRuns(layout))
    if (offset >= run.Offset && offset < run.Offset + run.Size) return run.Bits;
  return 0;
}

Json DumpLaterRaw(std::span<const std::uint8_t> header, const model::LaterLayout& layout,
                  std::span<const std::uint8_t> stats) {
  // Bytes start as unowned, and a header offset past this table counts as unowned too, so it is
  // listed rather than lost.
  std::array<std::uint8_t, 1024> owned{};
  for (const OwnedRun& run : OwnedRuns(layout))
    for (std::size_t i = run.Offset; i < run.Offset + run.Size && i < owned.size(); ++i) owned[i] = run.Bits;
  // The name field is listed whole: a shorter name leaves the bytes after its zero as they were.
  const auto listed = [&](std::size_t offset) {
    const bool inName = offset >= layout.NameOffset && offset < layout.NameOffset + model::NameFieldSize;
    // Anything short of 0xFF is listed: the status byte and the fifth waypoint byte appear whole,
    // because their remaining bits would otherwise vanish from the document.
    return inName || offset >= owned.size() || owned[offset] != 0xFF;
  };
  Json raw = Json::object();
  raw["header"] = Runs(header, listed);
  raw["stats"] = ToHex(stats);
  return raw;
}

void BuildLaterRawHeader(DocumentReader& document, std::span<std::uint8_t> header) {
  LayRuns(document.At("raw.header"), "raw.header", header, "header");
}

}  // namespace cli
