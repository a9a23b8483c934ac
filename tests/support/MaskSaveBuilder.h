#pragma once
// A save of 1.07, 1.08 or 1.09 (versions 87, 89, 92) assembled in file order:
// the header, "gf" with a 16-bit mask of the stats present (and for 87 and 89
// a spare byte) and a 32-bit value per set bit, "if" and 30 skill bytes, then
// "JM", the item count and pattern bytes standing for the items. Header
// bytes without a fixed value carry a pattern; the quest blocks and waypoint
// bits are zero, as a new character's are. The offsets are the builder's own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ByteHelpers.h"

namespace fixture::mask {

struct Places {
  std::size_t Name, Status, Class, ClassSize, SelectLevel, SelectLevelSize, Quests, Waypoints, Npcs, Stats, Spare;
  bool Sealed;
};

// 87 and 89 on the first release's header; 92 on the version-96 header.
Places PlacesOf(std::uint32_t version);

class MaskSave {
 public:
  // "Barbar", a level-1 Barbarian with the stats the game gives one, status 0x20.
  explicit MaskSave(std::uint32_t version);

  MaskSave& Byte(std::size_t offset, std::uint8_t value);
  MaskSave& Name(std::string_view name);
  // Present with `value`, 0 included; the level also sets the select-screen level.
  MaskSave& Stat(int id, std::uint32_t value);
  MaskSave& Absent(int id);
  MaskSave& Skill(int index, std::uint8_t level);
  MaskSave& Items(std::uint16_t count, std::size_t bytes);

  std::size_t StatsAt() const { return places_.Stats; }
  std::size_t SkillsAt() const;
  std::size_t TailAt() const { return SkillsAt() + 30; }
  Bytes Build() const;

 private:
  Places places_;
  Bytes header_;
  std::uint16_t mask_ = 0;
  std::array<std::uint32_t, 16> stats_{};
  std::array<std::uint8_t, 30> skills_{};
  std::uint16_t itemCount_ = 8;
  std::size_t itemBytes_ = 100;
};

}  // namespace fixture::mask
