#pragma once
// The byte-exact image of one character save file (*.d2s) and its reading and
// writing. Only the fields named here are interpreted; every other byte is
// carried through untouched, so reading and writing back reproduces the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ByteOrder.h"
#include "ByteStream.h"
#include "ChunkedBytes.h"
#include "DiabloItem.h"
#include "ItemRecords.h"

namespace model {

inline constexpr std::size_t HeaderSize = 581;
inline constexpr std::size_t VitalsSize = 28;
inline constexpr std::size_t SkillCount = 30;
inline constexpr std::size_t MaxTrailingBytes = ItemRecordSize - 1;
// The body between the header and the items with all five optional 32-bit fields present.
inline constexpr std::size_t MaxBodySize = 5 * 4 + VitalsSize + 2 + SkillCount + 2 + sizeof(std::uint16_t);

// A typed field of the 581-byte header: its offset, its width from the type.
template <typename T>
struct HeaderField {
  std::size_t Offset;
};

// A typed view of the 28-byte vitals block: offset inside the block, width from the type.
template <typename T>
struct VitalsView {
  std::size_t Offset;
};

// The header's table. Offsets are from the start of the file.
namespace Header {
inline constexpr std::size_t CharacterNameOffset = 8;
inline constexpr std::size_t CharacterNameSize = 16;
inline constexpr HeaderField<std::uint8_t> DifficultyProgress{25};
inline constexpr HeaderField<std::uint16_t> ClassId{34};
inline constexpr HeaderField<std::uint16_t> CharSelectLevel{36};
inline constexpr std::size_t QuestBlockOffset = 138;
inline constexpr std::size_t DifficultyBlockSize = 96;
inline constexpr std::size_t QuestBlockSize = 3 * DifficultyBlockSize;
inline constexpr std::size_t WaypointWordOffset = 438;  // Normal; each difficulty 24 bytes further
inline constexpr std::size_t WaypointWordStride = 24;
inline constexpr HeaderField<std::uint32_t> StatFlags{561};
inline constexpr HeaderField<std::int32_t> Strength{565};
inline constexpr HeaderField<std::int32_t> Energy{569};
inline constexpr HeaderField<std::int32_t> Dexterity{573};
inline constexpr HeaderField<std::int32_t> Vitality{577};

constexpr HeaderField<std::uint32_t> WaypointWord(int difficulty) {
  return {WaypointWordOffset + WaypointWordStride * static_cast<std::size_t>(difficulty)};
}
}  // namespace Header

// Bits of StatFlags that announce the optional fields after the header.
namespace StatFlagBit {
inline constexpr int StatPoints = 12;
inline constexpr int SkillPoints = 13;
inline constexpr int Experience = 21;
inline constexpr int GoldOnPerson = 22;
inline constexpr int GoldInStash = 23;
}  // namespace StatFlagBit

// The vitals block's seven views. The life and mana views start one byte into
// their word and so take the next word's lowest byte as their top byte.
namespace Vitals {
inline constexpr VitalsView<std::int32_t> MaxLife{1};
inline constexpr VitalsView<std::int32_t> Life{5};
inline constexpr VitalsView<std::int32_t> MaxMana{9};
inline constexpr VitalsView<std::int32_t> Mana{13};
inline constexpr VitalsView<std::int16_t> MaxStamina{17};
inline constexpr VitalsView<std::int16_t> Stamina{21};
inline constexpr VitalsView<std::int32_t> Level{24};
}  // namespace Vitals

struct CharacterRecord {
  std::array<std::uint8_t, HeaderSize> Header{};

  std::int32_t StatPoints = 0;
  std::int32_t SkillPoints = 0;
  std::uint32_t Experience = 0;
  std::int32_t GoldOnPerson = 0;
  std::int32_t GoldInStash = 0;

  bool HasStatPoints = false;
  bool HasSkillPoints = false;
  bool HasExperience = false;
  bool HasGoldOnPerson = false;
  bool HasGoldInStash = false;

  std::array<std::uint8_t, VitalsSize> VitalsBlock{};
  std::array<std::uint8_t, 2> SkillsTag{};
  std::array<std::uint8_t, SkillCount> SkillLevels{};
  std::array<std::uint8_t, 2> ItemsTag{};
  std::uint16_t ItemCount = 0;

  // The 0 to 26 bytes after the last whole item record.
  std::vector<std::uint8_t> TrailingBytes;

  // The item records, read from the bytes they came in on first use
  // (ItemRecords.h). Their count and their bytes need no records: ask
  // StoredItems for those.
  ItemRecords::Records& Items() { return items_.Read(); }
  const ItemRecords::Records& Items() const { return items_.Read(); }
  const ItemRecords& StoredItems() const { return items_; }
  void SetStoredItems(ItemRecords items) { items_ = std::move(items); }

  template <typename T>
  T Get(HeaderField<T> field) const { return LoadLE<T>(Header, field.Offset); }
  template <typename T>
  void Set(HeaderField<T> field, T value) { StoreLE<T>(Header, field.Offset, value); }

  template <typename T>
  T Get(VitalsView<T> view) const { return LoadLE<T>(VitalsBlock, view.Offset); }
  template <typename T>
  void Set(VitalsView<T> view, T value) { StoreLE<T>(VitalsBlock, view.Offset, value); }

 private:
  ItemRecords items_;
};

enum class WriteResult {
  Ok,
  HeaderFailure,  // the 581 header bytes could not be written
  RecordFailure,  // a write after the header failed
};

// Fills a new, all-zero record from a source positioned at the start of a save
// file. Never fails: bytes the source does not hold stay zero.
void ReadCharacterRecord(ByteSource& source, CharacterRecord& record);

// The same from a save's chunks, leaving the item records unread: they stay
// those very chunks, shared, until the record is asked for them.
void ReadCharacterRecord(const ChunkedBytes& bytes, CharacterRecord& record);

// Writes the record in file order, stopping at the first failed write.
WriteResult WriteCharacterRecord(const CharacterRecord& record, ByteSink& sink);

// The bytes WriteCharacterRecord would write now, in one buffer of exactly their size.
std::vector<std::uint8_t> EncodeCharacterRecord(const CharacterRecord& record);

// True when the record, written now, would give exactly `bytes`. Nothing is
// built to tell, and it stops at the first difference: asked after every
// change, it costs little even for a save of many items.
bool WritesAs(const CharacterRecord& record, std::span<const std::uint8_t> bytes);

// Sets the five presence bits of StatFlags from the booleans; other bits stay.
void SyncStatFlags(CharacterRecord& record);

}  // namespace model
