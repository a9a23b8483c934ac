/*
 * Builds the bytes of a character save in memory and compares such images. The setters of SaveFile
 * return the object, so calls chain; they write into fixed-size blocks or record which optional
 * fields are present. Build then joins the blocks in file order and makes the flags in the header
 * match the optional fields. Optional fields shift whatever follows them, so positions past the
 * header come from VitalsOffset and SkillsOffset. ChangedOffsets and LoadLE serve to check an
 * image afterwards.
 */
#pragma once
// A character save file assembled field by field for the window tests. Every
// byte that no field claims carries a pattern, so a write that spills over
// into a neighbour shows in the bytes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace savefile {

using Bytes = std::vector<std::uint8_t>;
using Offsets = std::vector<std::size_t>;

inline constexpr std::size_t HeaderSize = 581;
inline constexpr std::size_t VitalsSize = 28;
inline constexpr std::size_t SkillCount = 30;
inline constexpr std::size_t ItemSize = 27;

// Header offsets the tests write to.
inline constexpr std::size_t DifficultyProgress = 25;
inline constexpr std::size_t ClassId = 34;
inline constexpr std::size_t StatFlags = 561;
// The four stats take four bytes each, and Vitality at 577 ends exactly at HeaderSize.
inline constexpr std::size_t Strength = 565;
inline constexpr std::size_t Energy = 569;
inline constexpr std::size_t Dexterity = 573;
inline constexpr std::size_t Vitality = 577;

// Each act takes 16 bytes: 4 before its quests and six quest words of 2. A quest index above 5
// would land in the next act.
inline constexpr std::size_t ActAccess(int difficulty, int act) { return 138 + 96 * difficulty + 16 * act; }
inline constexpr std::size_t QuestPair(int difficulty, int act, int quest) {
  return ActAccess(difficulty, act) + 4 + 2 * quest;
}
// For Hell this gives 438 + 2 * 24 = 486.
inline constexpr std::size_t WaypointWord(int difficulty) { return 438 + 24 * difficulty; }

// Vitals block offsets.
inline constexpr std::size_t MaxLife = 1;
// These offsets count from the start of the vitals block, which moves in the file, so they go to
// Vitals() and never to Byte, Word or Dword.
inline constexpr std::size_t Life = 5;
inline constexpr std::size_t MaxMana = 9;
inline constexpr std::size_t Mana = 13;
inline constexpr std::size_t MaxStamina = 17;
inline constexpr std::size_t Stamina = 21;
inline constexpr std::size_t Level = 24;

// The values index both PresenceBit and optional_, so the order here and the order there must
// change together.
enum class Optional { StatPoints, SkillPoints, Experience, GoldOnPerson, GoldInStash };
inline constexpr int PresenceBit[] = {12, 13, 21, 22, 23};

class SaveFile {
 public:
  // The patterns go in first and the named fields over them. The header's step of 13 is odd, so no
  // value comes back within 256 bytes and a misplaced write is likely to show.
  SaveFile() {
    for (std::size_t i = 0; i < header_.size(); ++i) header_[i] = static_cast<std::uint8_t>(0x5B + i * 13);
    for (std::size_t i = 0; i < vitals_.size(); ++i) vitals_[i] = static_cast<std::uint8_t>(0x21 + i * 5);
    for (std::size_t i = 0; i < skills_.size(); ++i) skills_[i] = static_cast<std::uint8_t>(3 * i + 1);
    Name("Tester");
    Byte(DifficultyProgress, 0x00);
    Word(ClassId, 0);
    Dword(StatFlags, 0x0C0F0F05);  // none of the five presence bits
    Vitals(Level, 1);
  }

  // "Tester" fills bytes 8 to 13 and the zero goes to 14; the bytes after it keep what they held.
  // Sixteen characters are the most that stay clear of DifficultyProgress at 25.
  SaveFile& Name(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) header_[8 + i] = static_cast<std::uint8_t>(name[i]);
    header_[8 + name.size()] = 0;
    return *this;
  }
  SaveFile& Byte(std::size_t offset, std::uint8_t value) {
    header_[offset] = value;
    return *this;
  }
  SaveFile& Word(std::size_t offset, std::uint16_t value) { return Put(header_, offset, value, 2); }
  // Presence bits written to StatFlags here do not last, because Build sets them again from the
  // optional fields.
  SaveFile& Dword(std::size_t offset, std::uint32_t value) { return Put(header_, offset, value, 4); }
  // Four bytes from Stamina end on byte 24, where Level begins, so the order of those two calls
  // matters unless a smaller width is given.
  SaveFile& Vitals(std::size_t offset, std::uint32_t value, int width = 4) { return Put(vitals_, offset, value, width); }
  SaveFile& Skill(std::size_t index, std::uint8_t level) {
    skills_[index] = level;
    return *this;
  }
  // Present with `value`; its StatFlags bit is set.
  SaveFile& With(Optional field, std::uint32_t value) {
    // A value of 0 still counts as present and takes four zero bytes in the file.
    optional_[static_cast<std::size_t>(field)] = value;
    return *this;
  }
  // Absent: no bytes in the file, its StatFlags bit clear.
  SaveFile& Without(Optional field) {
    optional_[static_cast<std::size_t>(field)].reset();
    return *this;
  }
  // Build stores the count in one byte followed by a zero, so it has to stay within 255.
  SaveFile& Items(int count) {
    items_ = count;
    return *this;
  }
  SaveFile& Trailing(Bytes bytes) {
    trailing_ = std::move(bytes);
    return *this;
  }

  // Each field present adds 4, so the result is 581, 585 or 589.
  std::size_t VitalsOffset() const { return HeaderSize + 4 * (Has(Optional::StatPoints) + Has(Optional::SkillPoints)); }
  // The final 2 steps over the skills tag. With stash gold alone the skills start at 581 + 28 + 4
  // + 2 = 615.
  std::size_t SkillsOffset() const {
    return VitalsOffset() + VitalsSize +
           4 * (Has(Optional::Experience) + Has(Optional::GoldOnPerson) + Has(Optional::GoldInStash)) + 2;
  }

  Bytes Build() const {
    // Works on a copy, so Build changes nothing in the object and can be called again for the same
    // bytes.
    std::array<std::uint8_t, HeaderSize> header = header_;
    std::uint32_t flags = Load(header, StatFlags);
    for (std::size_t f = 0; f < optional_.size(); ++f) {
      const std::uint32_t bit = 1u << PresenceBit[f];
      // Absent fields have their bit cleared as well. Stash gold alone turns 0x0C0F0F05 into
      // 0x0C8F0F05.
      flags = optional_[f] ? flags | bit : flags & ~bit;
    }
    Store(header, StatFlags, flags, 4);

    Bytes out(header.begin(), header.end());
    Append(out, Optional::StatPoints);
    Append(out, Optional::SkillPoints);
    out.insert(out.end(), vitals_.begin(), vitals_.end());
    Append(out, Optional::Experience);
    Append(out, Optional::GoldOnPerson);
    Append(out, Optional::GoldInStash);
    out.insert(out.end(), {0x77, 0x66});  // skills tag
    out.insert(out.end(), skills_.begin(), skills_.end());
    out.insert(out.end(), {0x4A, 0x4D});  // items tag
    out.insert(out.end(), {static_cast<std::uint8_t>(items_), 0x00});
    // Every item starts 17 higher than the one before, so neighbouring items differ: 0xC0 for the
    // first, 0xD1 for the second.
    for (int item = 0; item < items_; ++item)
      for (std::size_t j = 0; j < ItemSize; ++j) out.push_back(static_cast<std::uint8_t>(0xC0 + 17 * item + j));
    out.insert(out.end(), trailing_.begin(), trailing_.end());
    return out;
  }

 private:
  bool Has(Optional field) const { return optional_[static_cast<std::size_t>(field)].has_value(); }
  void Append(Bytes& out, Optional field) const {
    // An absent field leaves no gap; everything after it moves up by four bytes.
    if (!Has(field)) return;
    const std::uint32_t value = *optional_[static_cast<std::size_t>(field)];
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  template <typename Array>
  SaveFile& Put(Array& bytes, std::size_t offset, std::uint32_t value, int width) {
    Store(bytes, offset, value, width);
    return *this;
  }
  template <typename Array>
  static void Store(Array& bytes, std::size_t offset, std::uint32_t value, int width) {
    // The low byte goes first whatever the byte order of the machine.
    for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  static std::uint32_t Load(const std::array<std::uint8_t, HeaderSize>& bytes, std::size_t offset) {
    // The top byte is widened before its shift, because as a plain int a value from 0x80 up would
    // reach the sign bit.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
  }

  std::array<std::uint8_t, HeaderSize> header_{};
  std::array<std::uint8_t, VitalsSize> vitals_{};
  std::array<std::uint8_t, SkillCount> skills_{};
  std::array<std::optional<std::uint32_t>, 5> optional_{};
  int items_ = 0;
  Bytes trailing_;
};

// The offsets at which two images differ; bytes only one of them has count as differing.
inline Offsets ChangedOffsets(const Bytes& before, const Bytes& after) {
  Offsets changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i)
    if (i >= before.size() || i >= after.size() || before[i] != after[i]) changed.push_back(i);
  return changed;
}

inline std::uint32_t LoadLE(const Bytes& bytes, std::size_t offset, int width) {
  std::uint32_t value = 0;
  // at() throws when the image is too short. The bytes 0x0E, 0x90 read with width 2 give 0x900E.
  for (int i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
  return value;
}

}  // namespace savefile
