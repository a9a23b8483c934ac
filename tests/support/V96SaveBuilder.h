#pragma once
// A version-96 save assembled in file order: the 765-byte header, the stats
// as a bit stream of chosen values, the 30 skill bytes and an opaque tail of
// pattern bytes. Header bytes without a fixed value carry a pattern, so an
// edit that spills into a neighbour shows. Offsets, stat widths, the bit
// packing and the checksum are the builder's own, so that the tests check the
// program's tables and arithmetic rather than restate them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ByteHelpers.h"

namespace fixture::v96 {

inline constexpr std::size_t HeaderSize = 765;
inline constexpr std::size_t FileSizeAt = 8;
inline constexpr std::size_t ChecksumAt = 12;
inline constexpr std::size_t NameAt = 20;
inline constexpr std::size_t StatusAt = 36;
inline constexpr std::size_t ProgressionAt = 37;
inline constexpr std::size_t ClassAt = 40;
inline constexpr std::size_t SelectLevelAt = 43;
inline constexpr std::size_t QuestsAt = 335;
inline constexpr std::size_t WaypointsAt = 633;
inline constexpr std::size_t NpcsAt = 713;
inline constexpr std::size_t StatsAt = HeaderSize + 2;  // after "gf"
inline constexpr std::size_t QuestWordAt(int difficulty, int word) { return 345 + 96 * difficulty + 2 * word; }
inline constexpr std::size_t WaypointBitsAt(int difficulty) { return 641 + 24 * difficulty + 2; }

// Bit widths by stat id.
inline constexpr std::array<int, 16> StatWidth{10, 10, 10, 10, 10, 8, 21, 21, 21, 21, 21, 21, 7, 32, 25, 25};
enum StatId : int {
  Strength, Energy, Dexterity, Vitality, StatPoints, SkillPoints, Life, MaxLife,
  Mana, MaxMana, Stamina, MaxStamina, Level, Experience, GoldOnPerson, GoldInStash,
};

// Entries of a stat stream as the game writes them: id, value, in the given order.
struct Entry {
  int Id;
  std::uint32_t Value;
};
// Packs id (9 bits) and value, lowest bit first, then id 511 and zero padding.
Bytes PackStats(const std::vector<Entry>& entries);

// The rotate-left-by-one checksum, with bytes 12-15 read as zero.
std::uint32_t Checksum(const Bytes& file);

class V96Save {
 public:
  // "Tester", an Amazon of level 1 with a few stats, no waypoints, an
  // unexpanded character, and a tail of 16 pattern bytes holding 3 items.
  V96Save();

  V96Save& Name(std::string_view name);
  V96Save& Byte(std::size_t offset, std::uint8_t value);
  V96Save& Word(std::size_t offset, std::uint16_t value);
  V96Save& Dword(std::size_t offset, std::uint32_t value);
  // 0 leaves the stat out; the level stat also sets the select-screen byte.
  V96Save& Stat(int id, std::uint32_t value);
  // The bytes between "gf" and "if" exactly as given, instead of the stats.
  V96Save& RawStats(Bytes stream);
  V96Save& Skill(int index, std::uint8_t level);
  V96Save& Waypoint(int difficulty, int index, bool on = true);
  // "JM", the item count, then `size` pattern bytes.
  V96Save& Tail(std::size_t size, std::uint16_t itemCount = 3);
  // Everything from the skills on, exactly as given ("JM" not implied).
  V96Save& RawTail(Bytes tail);
  // Leaves the size and checksum fields as set, instead of sealing them.
  V96Save& Unsealed();

  Bytes StatStream() const;
  std::size_t SkillsAt() const { return StatsAt + StatStream().size() + 2; }
  std::size_t TailAt() const { return SkillsAt() + 30; }
  Bytes Build() const;

 private:
  std::array<std::uint8_t, HeaderSize> header_{};
  std::array<std::uint32_t, 16> stats_{};
  std::optional<Bytes> rawStats_;
  std::array<std::uint8_t, 30> skills_{};
  Bytes tail_;
  bool sealed_ = true;
};

}  // namespace fixture::v96
