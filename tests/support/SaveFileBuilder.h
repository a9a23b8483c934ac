#pragma once
// A character save file assembled field by field, in file order. The optional
// fields are written exactly when StatFlags announces them, and every byte that
// no field claims carries a pattern, so a write that spills over into a
// neighbour shows in the bytes. The offsets are the builder's own, so that the
// tests check the program's tables rather than restate them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ByteHelpers.h"
#include "ItemRecordBuilder.h"

namespace fixture {

inline constexpr std::size_t HeaderSize = 581;
inline constexpr std::size_t VitalsSize = 28;
inline constexpr std::size_t SkillCount = 30;

// Header offsets.
inline constexpr std::size_t SignatureOffset = 0;
inline constexpr std::uint32_t FirstReleaseSignature = 0xAA55AA55;  // bytes 55 AA 55 AA
inline constexpr std::size_t VersionOffset = 4;
inline constexpr std::uint32_t FirstReleaseVersion = 71;
inline constexpr std::size_t NameOffset = 8;
inline constexpr std::size_t DifficultyProgress = 25;
inline constexpr std::size_t ClassId = 34;
inline constexpr std::size_t StatFlags = 561;
inline constexpr std::size_t Strength = 565;
inline constexpr std::size_t Energy = 569;
inline constexpr std::size_t Dexterity = 573;
inline constexpr std::size_t Vitality = 577;

inline constexpr std::size_t ActAccess(int difficulty, int act) { return 138 + 96 * difficulty + 16 * act; }
inline constexpr std::size_t QuestPair(int difficulty, int act, int quest) {
  return ActAccess(difficulty, act) + 4 + 2 * quest;
}
inline constexpr std::size_t WaypointWord(int difficulty) { return 438 + 24 * difficulty; }

// Vitals block offsets.
inline constexpr std::size_t MaxLife = 1;
inline constexpr std::size_t Life = 5;
inline constexpr std::size_t MaxMana = 9;
inline constexpr std::size_t Mana = 13;
inline constexpr std::size_t MaxStamina = 17;
inline constexpr std::size_t Stamina = 21;
inline constexpr std::size_t Level = 24;

// The optional fields in file order, and the StatFlags bit that announces each.
enum class Optional { StatPoints, SkillPoints, Experience, GoldOnPerson, GoldInStash };
inline constexpr int PresenceBit[] = {12, 13, 21, 22, 23};
inline constexpr std::uint32_t AllPresenceBits = (1u << 12) | (1u << 13) | (1u << 21) | (1u << 22) | (1u << 23);

class SaveFile {
 public:
  // A character as a window shows one: "Tester", Normal, Amazon, level 1,
  // none of the optional fields; every other byte patterned.
  SaveFile();
  // Every byte patterned but the presence bits, which are clear.
  static SaveFile Patterned();

  SaveFile& Name(std::string_view name);
  SaveFile& Byte(std::size_t offset, std::uint8_t value);
  SaveFile& Word(std::size_t offset, std::uint16_t value) { return Header(offset, value, 2); }
  SaveFile& Dword(std::size_t offset, std::uint32_t value) { return Header(offset, value, 4); }
  // The whole of StatFlags, presence bits included.
  SaveFile& Flags(std::uint32_t flags) { return Dword(StatFlags, flags); }
  SaveFile& Vitals(std::size_t offset, std::uint32_t value, int width = 4);
  SaveFile& Skill(std::size_t index, std::uint8_t level);
  // Present with `value`: its StatFlags bit set.
  SaveFile& With(Optional field, std::uint32_t value);
  // Absent: its StatFlags bit clear, no bytes in the file.
  SaveFile& Without(Optional field);
  // Appends `count` patterned records, seeded 0, 1, 2...
  SaveFile& Items(int count);
  SaveFile& Items(const std::vector<Item>& items);
  // The count written before the records; unless given, the number of records.
  SaveFile& ItemCount(std::uint16_t count);
  SaveFile& Trailing(Bytes bytes);

  std::size_t VitalsOffset() const;
  std::size_t SkillsOffset() const;

  Bytes Build() const;

 private:
  struct PatternOnly {};
  explicit SaveFile(PatternOnly);
  SaveFile& Header(std::size_t offset, std::uint32_t value, int width);
  bool Has(Optional field) const;

  std::array<std::uint8_t, HeaderSize> header_{};
  std::array<std::uint32_t, 5> optional_{0x0A0B0C0D, 0x1A1B1C1D, 0x2A2B2C2D, 0x3A3B3C3D, 0x4A4B4C4D};
  std::array<std::uint8_t, VitalsSize> vitals_{};
  std::array<std::uint8_t, SkillCount> skills_{};
  std::vector<Raw> items_;
  std::optional<std::uint16_t> itemCount_;  // none: the number of records
  Bytes trailing_;
};

// A character (as SaveFile()) holding these records.
Bytes SaveWithItems(const std::vector<Item>& items);

// Where the item count and the first record lie in a file with none of the optional fields.
inline constexpr std::size_t ItemCountOffset = 643;
inline constexpr std::size_t FirstItemOffset = 645;
// The record of item `index` in such a file; a record past the end throws.
Raw RecordIn(const Bytes& file, std::size_t index);
std::uint16_t ItemCountIn(const Bytes& file);

}  // namespace fixture
