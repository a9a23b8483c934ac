#pragma once
// Where the later releases (1.07 to Resurrected) keep the fields every one of
// them has. One row per file version: a new release of a known layout is a
// new row here, not new code.
#include <cstddef>
#include <cstdint>

namespace model {

// How the stats after "gf" are kept: a 16-bit mask of the stats present and
// one 32-bit value each (1.07 to 1.09), or a bit stream of ids and values.
enum class StatForm { Mask, Stream };

struct LaterLayout {
  std::uint32_t Version;
  std::size_t NameOffset;      // 16 bytes, zero-padded
  std::size_t StatusOffset;
  std::size_t ProgressionOffset;
  std::size_t ClassOffset;
  std::size_t ClassSize;       // 1 or 2 bytes
  std::size_t SelectLevelOffset;
  std::size_t SelectLevelSize; // 1 or 2 bytes
  std::size_t QuestWordsOffset;    // word 0 of Normal; 96 bytes per difficulty
  std::size_t WaypointBlocksOffset;  // each difficulty's 24-byte block, opening 02 01
  std::size_t NpcOffset;
  std::size_t StatsOffset;     // of the stats tag "gf": the header's size
  bool Sealed;                 // a file size at 8 and a checksum at 12
  StatForm Stats;
  std::size_t MaskSpareBytes;  // bytes of unknown meaning between the mask and the values
  // One byte per difficulty, bit 7 the one played, bits 0-2 its act; 0 where not known.
  std::size_t DifficultiesOffset;
};

inline constexpr std::size_t NameFieldSize = 16;
inline constexpr std::size_t QuestBlockStride = 96;
inline constexpr std::size_t WaypointBlockStride = 24;
inline constexpr std::size_t WaypointBitsInBlock = 2;

// The row of a later version this program reads; nullptr for any other.
const LaterLayout* FindLaterLayout(std::uint32_t version);

}  // namespace model
