/*
 * Assembles test saves out of parts that the setters store and Build joins. The constructor lays a
 * pattern over the header and the skills and then fills in a default character through the same
 * setters, which return the builder so that tests can chain their changes. A later call replaces
 * an earlier one at the same place. Stats are packed, and size and checksum worked out, only when
 * asked for, from the parts as they then stand.
 */
#include "V96SaveBuilder.h"

#include <algorithm>

namespace fixture::v96 {

// Collects single bits first and folds them into bytes at the end, since fields cross byte
// borders. Strength 20 alone gives nine zero bits for id 0, then 20 in ten bits, which sets bits
// 11 and 13, so byte 1 is 0x28; with the closing id that makes 28 bits in 4 bytes.
Bytes PackStats(const std::vector<Entry>& entries) {
  std::vector<bool> bits;
  const auto put = [&bits](std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bits.push_back(((value >> i) & 1u) != 0);
  };
  for (const Entry& entry : entries) {
    put(static_cast<std::uint32_t>(entry.Id), 9);
    // Bits of the value above the stat's width are dropped: 1024 in a ten-bit stat is written as
    // 0.
    put(entry.Value, StatWidth[static_cast<std::size_t>(entry.Id)]);
  }
  put(511, 9);
  Bytes out((bits.size() + 7) / 8, 0);
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (bits[i]) out[i / 8] = static_cast<std::uint8_t>(out[i / 8] | (1u << (i % 8)));
  return out;
}

std::uint32_t Checksum(const Bytes& file) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    // The field counts as zero, so the sum is the same before and after it is stored.
    const std::uint32_t byte = (i >= ChecksumAt && i < ChecksumAt + 4) ? 0 : file[i];
    sum = ((sum << 1) | (sum >> 31)) + byte;
  }
  return sum;
}

V96Save::V96Save() {
  for (std::size_t i = 0; i < header_.size(); ++i) header_[i] = static_cast<std::uint8_t>(0x5B + i * 13);
  for (std::size_t i = 0; i < skills_.size(); ++i) skills_[i] = static_cast<std::uint8_t>(2 * i + 1);
  const Bytes signatureAndVersion = ByteList({0x55, 0xAA, 0x55, 0xAA, 96, 0, 0, 0});
  std::copy(signatureAndVersion.begin(), signatureAndVersion.end(), header_.begin());
  Byte(41, 16).Byte(42, 30).Byte(StatusAt, 0).Byte(ProgressionAt, 0).Byte(ClassAt, 0);
  const Bytes quests = ByteList({'W', 'o', 'o', '!', 6, 0, 0, 0, 0x2A, 0x01});
  const Bytes waypoints = ByteList({'W', 'S', 1, 0, 0, 0, 80, 0});
  const Bytes npcs = ByteList({0x01, 0x77, 52, 0});
  std::copy(quests.begin(), quests.end(), header_.begin() + QuestsAt);
  std::copy(waypoints.begin(), waypoints.end(), header_.begin() + WaypointsAt);
  std::copy(npcs.begin(), npcs.end(), header_.begin() + NpcsAt);
  for (int d = 0; d < 3; ++d) {
    const std::size_t block = WaypointBitsAt(d) - 2;
    Byte(block, 0x02).Byte(block + 1, 0x01);
    // The pattern would leave some waypoints on, so 39 bits are cleared one by one; the top bit of
    // the fifth byte keeps its pattern.
    for (int i = 0; i < 39; ++i) Waypoint(d, i, false);
  }
  Name("Tester");
  Stat(Strength, 20).Stat(Energy, 15).Stat(Dexterity, 25).Stat(Vitality, 20);
  Stat(Life, 50 * 256).Stat(MaxLife, 50 * 256).Stat(Mana, 15 * 256).Stat(MaxMana, 15 * 256);
  Stat(Stamina, 84 * 256).Stat(MaxStamina, 84 * 256).Stat(Level, 1);
  Tail(16);
}

V96Save& V96Save::Name(std::string_view name) {
  std::fill_n(header_.begin() + NameAt, 16, 0);
  std::copy(name.begin(), name.end(), header_.begin() + NameAt);
  return *this;
}

V96Save& V96Save::Byte(std::size_t offset, std::uint8_t value) {
  header_[offset] = value;
  return *this;
}

V96Save& V96Save::Word(std::size_t offset, std::uint16_t value) {
  StoreLE(header_, offset, value, 2);
  return *this;
}

V96Save& V96Save::Dword(std::size_t offset, std::uint32_t value) {
  StoreLE(header_, offset, value, 4);
  return *this;
}

V96Save& V96Save::Stat(int id, std::uint32_t value) {
  stats_[static_cast<std::size_t>(id)] = value;
  // A test that wants the two levels to differ calls Byte after this.
  if (id == Level) header_[SelectLevelAt] = static_cast<std::uint8_t>(value);
  return *this;
}

V96Save& V96Save::RawStats(Bytes stream) {
  rawStats_ = std::move(stream);
  return *this;
}

V96Save& V96Save::Skill(int index, std::uint8_t level) {
  skills_[static_cast<std::size_t>(index)] = level;
  return *this;
}

V96Save& V96Save::Waypoint(int difficulty, int index, bool on) {
  // Index 10 is bit 2 of the second byte, mask 4.
  std::uint8_t& byte = header_[WaypointBitsAt(difficulty) + static_cast<std::size_t>(index / 8)];
  const auto mask = static_cast<std::uint8_t>(1u << (index % 8));
  byte = static_cast<std::uint8_t>(on ? byte | mask : byte & ~mask);
  return *this;
}

V96Save& V96Save::Tail(std::size_t size, std::uint16_t itemCount) {
  tail_ = ByteList({'J', 'M'});
  PutLE(tail_, itemCount, 2);
  for (std::size_t i = 0; i < size; ++i) tail_.push_back(static_cast<std::uint8_t>(i * 29 + 7));
  return *this;
}

V96Save& V96Save::RawTail(Bytes tail) {
  tail_ = std::move(tail);
  return *this;
}

V96Save& V96Save::Unsealed() {
  sealed_ = false;
  return *this;
}

Bytes V96Save::StatStream() const {
  // Given bytes win over the stats, whichever was set last.
  if (rawStats_) return *rawStats_;
  std::vector<Entry> entries;
  for (int id = 0; id < 16; ++id)
    if (stats_[static_cast<std::size_t>(id)] != 0) entries.push_back({id, stats_[static_cast<std::size_t>(id)]});
  return PackStats(entries);
}

Bytes V96Save::Build() const {
  Bytes out(header_.begin(), header_.end());
  const Bytes stream = StatStream();
  out.push_back('g');
  out.push_back('f');
  out.insert(out.end(), stream.begin(), stream.end());
  out.push_back('i');
  out.push_back('f');
  out.insert(out.end(), skills_.begin(), skills_.end());
  out.insert(out.end(), tail_.begin(), tail_.end());
  if (sealed_) {
    // The size goes in first because the checksum covers it.
    StoreLE(out, FileSizeAt, static_cast<std::uint32_t>(out.size()), 4);
    StoreLE(out, ChecksumAt, Checksum(out), 4);
  }
  return out;
}

}  // namespace fixture::v96
