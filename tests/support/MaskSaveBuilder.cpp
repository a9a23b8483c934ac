/*
 * Builds a save whose stats are a 16-bit mask followed by one 4-byte value for each bit set. The
 * constructor fills the fixed header with a valid default character, the setters change header
 * bytes or stored values, and Build appends stats, skills and items. PlacesOf supplies the offsets
 * and sizes that differ between the two layouts, and the other methods work from those.
 */
#include "MaskSaveBuilder.h"

#include <algorithm>

#include "V96SaveBuilder.h"

namespace fixture::mask {

// Sections follow each other without gaps in both layouts: quests take 298 bytes, waypoints 80 and
// NPCs 52, so 335 + 298 = 633 and 713 + 52 = 765, where the stats begin.
Places PlacesOf(std::uint32_t version) {
  if (version == 92) return {20, 36, 40, 1, 43, 1, 335, 633, 713, 765, 0, true};
  return {8, 24, 34, 2, 36, 2, 130, 428, 508, 560, 1, false};
}

// The header's size comes from places_, so places_ must be declared before header_ in the class.
MaskSave::MaskSave(std::uint32_t version) : places_(PlacesOf(version)), header_(places_.Stats) {
  // The pattern goes in first; whatever the steps below do not overwrite keeps it, such as the
  // last 48 bytes of the NPC section.
  for (std::size_t i = 0; i < header_.size(); ++i) header_[i] = static_cast<std::uint8_t>(0x3D + i * 7);
  StoreLE(header_, 0, 0xAA55AA55, 4);
  StoreLE(header_, 4, version, 4);
  if (places_.ClassSize == 1) Byte(41, 16).Byte(42, 30);
  StoreLE(header_, places_.Class, 4, static_cast<int>(places_.ClassSize));
  Byte(places_.Status, 0x20);
  const Bytes quests = ByteList({'W', 'o', 'o', '!', 6, 0, 0, 0, 0x2A, 0x01});
  std::copy(quests.begin(), quests.end(), header_.begin() + static_cast<std::ptrdiff_t>(places_.Quests));
  std::fill_n(header_.begin() + static_cast<std::ptrdiff_t>(places_.Quests + 10), 288, 0);
  const Bytes waypoints = ByteList({'W', 'S', 1, 0, 0, 0, 80, 0});
  std::copy(waypoints.begin(), waypoints.end(), header_.begin() + static_cast<std::ptrdiff_t>(places_.Waypoints));
  for (std::size_t d = 0; d < 3; ++d) {
    const std::size_t block = places_.Waypoints + 8 + 24 * d;
    std::fill_n(header_.begin() + static_cast<std::ptrdiff_t>(block), 24, 0);
    Byte(block, 0x02).Byte(block + 1, 0x01).Byte(block + 2, 0x01);
  }
  const Bytes npcs = ByteList({0x01, 0x77, 52, 0});
  std::copy(npcs.begin(), npcs.end(), header_.begin() + static_cast<std::ptrdiff_t>(places_.Npcs));
  Name("Barbar");
  Stat(0, 30).Stat(1, 10).Stat(2, 20).Stat(3, 25);
  Stat(6, 55 * 256).Stat(7, 55 * 256).Stat(8, 10 * 256).Stat(9, 10 * 256).Stat(10, 92 * 256).Stat(11, 92 * 256);
  Stat(12, 1);
}

MaskSave& MaskSave::Byte(std::size_t offset, std::uint8_t value) {
  header_[offset] = value;
  return *this;
}

// The name must fit in 16 bytes, since a longer one would run into the fields after it.
MaskSave& MaskSave::Name(std::string_view name) {
  std::fill_n(header_.begin() + static_cast<std::ptrdiff_t>(places_.Name), 16, 0);
  std::copy(name.begin(), name.end(), header_.begin() + static_cast<std::ptrdiff_t>(places_.Name));
  return *this;
}

MaskSave& MaskSave::Stat(int id, std::uint32_t value) {
  mask_ = static_cast<std::uint16_t>(mask_ | 1u << id);
  stats_[static_cast<std::size_t>(id)] = value;
  // The level is held twice, among the stats and in the header, so both are set together.
  if (id == 12) StoreLE(header_, places_.SelectLevel, value, static_cast<int>(places_.SelectLevelSize));
  return *this;
}

MaskSave& MaskSave::Absent(int id) {
  mask_ = static_cast<std::uint16_t>(mask_ & ~(1u << id));
  stats_[static_cast<std::size_t>(id)] = 0;
  return *this;
}

MaskSave& MaskSave::Skill(int index, std::uint8_t level) {
  skills_[static_cast<std::size_t>(index)] = level;
  return *this;
}

MaskSave& MaskSave::Items(std::uint16_t count, std::size_t bytes) {
  itemCount_ = count;
  itemBytes_ = bytes;
  return *this;
}

// Must follow the order of Build. With eleven stats present, version 92 gives 765 + 2 + 2 + 0 + 44
// + 2 = 815.
std::size_t MaskSave::SkillsAt() const {
  std::size_t present = 0;
  for (int id = 0; id < 16; ++id) present += (mask_ >> id) & 1u;
  return places_.Stats + 2 + 2 + places_.Spare + 4 * present + 2;
}

Bytes MaskSave::Build() const {
  Bytes out = header_;
  out.push_back('g');
  out.push_back('f');
  PutLE(out, mask_, 2);
  for (std::size_t i = 0; i < places_.Spare; ++i) out.push_back(0);
  // Values go out in order of id, whatever order the setters were called in.
  for (int id = 0; id < 16; ++id)
    if ((mask_ >> id) & 1u) PutLE(out, stats_[static_cast<std::size_t>(id)], 4);
  out.push_back('i');
  out.push_back('f');
  out.insert(out.end(), skills_.begin(), skills_.end());
  out.push_back('J');
  out.push_back('M');
  PutLE(out, itemCount_, 2);
  // Filler rather than real item records; its length is independent of the stored count.
  for (std::size_t i = 0; i < itemBytes_; ++i) out.push_back(static_cast<std::uint8_t>(0x11 + i * 29));
  if (places_.Sealed) {
    // The size goes in before the checksum, which is taken of the buffer that holds it. In the
    // unsealed layout byte 8 is where the name starts.
    StoreLE(out, 8, static_cast<std::uint32_t>(out.size()), 4);
    StoreLE(out, 12, v96::Checksum(out), 4);
  }
  return out;
}

}  // namespace fixture::mask
