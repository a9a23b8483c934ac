#pragma once
// The image of a save of file version 96 (Diablo II 1.10 to 1.14d). The header
// is kept as its 765 bytes; the stats are a bit stream; the skills are 30
// bytes; everything from the first item list on is one opaque run, because its
// end cannot be found without understanding the items. Only the fields named
// here are interpreted; every other byte is carried through untouched.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ByteOrder.h"

namespace model {
namespace v96 {

inline constexpr std::uint32_t FileVersion = 96;
// The versions of this layout: 96, and Resurrected's 97 to 99, whose name
// field moves (LaterLayout.h).
bool IsStreamVersion(std::uint32_t version);
}  // namespace v96

struct LaterLayout;
struct V96Record;
namespace v96 {
// The layout row of the record's version; version 96's for a record whose
// version bytes name no release of this layout (one being built, say).
const LaterLayout& LayoutOf(const V96Record& record);
// A character made and never played: the header up to the quests, nothing after.
inline constexpr std::size_t HeaderOnlySize = 335;
inline constexpr std::size_t HeaderSize = 765;
inline constexpr std::size_t SkillCount = 30;
inline constexpr int DifficultyCount = 3;

// A typed field of the header: its offset, its width from the type.
template <typename T>
struct Field {
  std::size_t Offset;
};

// A run of header bytes at a fixed place.
struct Run {
  std::size_t Offset;
  std::size_t Size;
};

// A header byte that always holds one value.
struct FixedByte {
  Field<std::uint8_t> At;
  std::uint8_t Value;
};

// The header's table. Offsets are from the start of the file.
namespace Header {
inline constexpr Field<std::uint32_t> Signature{0};
inline constexpr std::uint32_t SignatureValue = 0xAA55AA55;  // the bytes 55 AA 55 AA
inline constexpr Field<std::uint32_t> Version{4};
inline constexpr Field<std::uint32_t> FileSize{8};
inline constexpr Field<std::uint32_t> Checksum{12};
inline constexpr Field<std::uint32_t> WeaponSet{16};
inline constexpr Run Name{20, 16};
inline constexpr Field<std::uint8_t> Status{36};
inline constexpr Field<std::uint8_t> Progression{37};
inline constexpr Field<std::uint8_t> Class{40};
inline constexpr FixedByte AlwaysSixteen{{41}, 16};
inline constexpr FixedByte AlwaysThirty{{42}, 30};
inline constexpr Field<std::uint8_t> SelectLevel{43};  // must equal the level stat
inline constexpr Field<std::uint32_t> LastPlayed{48};
inline constexpr Run Hotkeys{56, 64};
inline constexpr Run MouseSkills{120, 16};
inline constexpr Run Appearance{136, 32};
inline constexpr Run Difficulties{168, 3};  // bit 7 the difficulty played, bits 0-2 its act
inline constexpr Field<std::uint32_t> MapSeed{171};
inline constexpr Field<std::uint16_t> MercenaryDead{177};
inline constexpr Field<std::uint32_t> MercenarySeed{179};
inline constexpr Field<std::uint16_t> MercenaryNameIndex{183};
inline constexpr Field<std::uint16_t> MercenaryType{185};
inline constexpr Field<std::uint32_t> MercenaryExperience{187};
inline constexpr Run Unused{191, 144};
}  // namespace Header

// Bits of the status byte.
namespace StatusBit {
inline constexpr int Hardcore = 2;
inline constexpr int Died = 3;
inline constexpr int Expansion = 5;
}  // namespace StatusBit

// The three sections at fixed places in the header, each opened by a tag and
// its numbers; their content is carried unchanged except the waypoint bits.
struct Section {
  std::size_t Offset;
  std::array<std::uint8_t, 10> Head;  // the first HeadSize bytes count
  std::size_t HeadSize;
};

inline constexpr Section QuestSection{335, {'W', 'o', 'o', '!', 6, 0, 0, 0, 0x2A, 0x01}, 10};  // u32 6, u16 298
inline constexpr Section WaypointSection{633, {'W', 'S', 1, 0, 0, 0, 80, 0}, 8};        // u32 1, u16 80
inline constexpr Section NpcSection{713, {0x01, 0x77, 52, 0}, 4};                          // u16 52
inline constexpr std::array<Section, 3> Sections{QuestSection, WaypointSection, NpcSection};

// Quests: per difficulty a block of 48 sixteen-bit words whose meanings are not named.
inline constexpr std::size_t QuestBlockOffset = 345;
inline constexpr std::size_t QuestBlockSize = 96;
inline constexpr std::size_t QuestWordCount = 48;
constexpr Field<std::uint16_t> QuestWord(int difficulty, std::size_t word) {
  return {QuestBlockOffset + QuestBlockSize * static_cast<std::size_t>(difficulty) + 2 * word};
}

// Waypoints: per difficulty a 24-byte block opening with 02 01, then one bit per waypoint.
inline constexpr std::size_t WaypointBlockOffset = 641;
inline constexpr std::size_t WaypointBlockSize = 24;
inline constexpr std::size_t WaypointBitsOffset = 2;  // inside the block
inline constexpr int WaypointCount = 39;
inline constexpr int ActCount = 5;
inline constexpr std::array<int, ActCount> WaypointsPerAct{9, 9, 9, 3, 9};
constexpr std::size_t WaypointBitsAt(int difficulty) {
  return WaypointBlockOffset + WaypointBlockSize * static_cast<std::size_t>(difficulty) + WaypointBitsOffset;
}

// The tags that open the stats, the skills and the item list.
inline constexpr std::array<std::uint8_t, 2> StatsTag{'g', 'f'};
inline constexpr std::array<std::uint8_t, 2> SkillsTag{'i', 'f'};
inline constexpr std::array<std::uint8_t, 2> ItemsTag{'J', 'M'};

// The stat stream: a 9-bit id, then the value in the id's width; id 511 ends it.
inline constexpr int StatIdWidth = 9;
inline constexpr std::uint32_t StatEndId = 511;

enum class Stat {
  Strength, Energy, Dexterity, Vitality, StatPoints, SkillPoints,
  Life, MaxLife, Mana, MaxMana, Stamina, MaxStamina,
  Level, Experience, GoldOnPerson, GoldInStash,
};
inline constexpr std::size_t StatCount = 16;

struct StatInfo {
  std::string_view Name;  // as the dump names it
  int Width;
  bool In256ths;  // stored in steps of 1/256 point
};

// Indexed by id.
inline constexpr std::array<StatInfo, StatCount> StatTable{{
    {"strength", 10, false},     {"energy", 10, false},      {"dexterity", 10, false},
    {"vitality", 10, false},     {"statPoints", 10, false},  {"skillPoints", 8, false},
    {"life", 21, true},          {"maxLife", 21, true},      {"mana", 21, true},
    {"maxMana", 21, true},       {"stamina", 21, true},      {"maxStamina", 21, true},
    {"level", 7, false},         {"experience", 32, false},  {"gold.person", 25, false},
    {"gold.stash", 25, false},
}};

constexpr const StatInfo& Info(Stat stat) { return StatTable[static_cast<std::size_t>(stat)]; }
constexpr std::uint32_t MaxValue(Stat stat) {
  return static_cast<std::uint32_t>((std::uint64_t{1} << Info(stat).Width) - 1);
}

using StatValues = std::array<std::uint32_t, StatCount>;

}  // namespace v96

struct V96Record {
  std::array<std::uint8_t, v96::HeaderSize> Header{};
  // The bytes between the stats tag and the skills tag as read, padding
  // included: written back as they were while the values are unchanged.
  std::vector<std::uint8_t> StatStream;
  v96::StatValues Stats{};  // by id; 0 for a stat absent from the stream
  std::array<std::uint8_t, v96::SkillCount> Skills{};
  // From the first item list tag to the end of the file: the item lists of
  // every release of this layout, carried as one run.
  std::vector<std::uint8_t> Tail;
  // The file held its first HeaderOnlySize bytes alone; the rest of Header is
  // zero, and the stream, the skills and the tail are empty.
  bool HeaderOnly = false;

  template <typename T>
  T Get(v96::Field<T> field) const { return LoadLE<T>(Header, field.Offset); }
  template <typename T>
  void Set(v96::Field<T> field, T value) { StoreLE<T>(Header, field.Offset, value); }

  std::uint32_t Get(v96::Stat stat) const { return Stats[static_cast<std::size_t>(stat)]; }
};

// The result of reading: a record, or the reason the bytes were refused.
struct V96Read {
  std::optional<V96Record> Record;
  std::string Reason;
};

// Accepts exactly the files whose stats, skills and item list tag can be found
// where they must be, and a header alone of HeaderOnlySize bytes; writing an accepted record as it stands gives the bytes
// back. The file's buffer becomes the tail, so the bulk is not copied again.
V96Read ReadV96Record(std::vector<std::uint8_t> file);

// The count after the first item list tag: the player's items, sockets not counted.
std::uint16_t V96ItemCount(const V96Record& record);

// The record's bytes as they stand: the bytes read, for a record not edited.
std::vector<std::uint8_t> EncodeV96Record(const V96Record& record);

// The bytes to save after an edit: as above, then the select-screen level
// byte set from the level stat, the file size and, last, the checksum.
std::vector<std::uint8_t> EncodeEditedV96Record(const V96Record& record);

// Over the whole file with bytes 12-15 taken as zero: each byte is added to
// the sum after rotating it left by one bit.
std::uint32_t V96Checksum(std::span<const std::uint8_t> file);

// Writes the file's length at 8 and then its checksum at 12.
void SealV96File(std::span<std::uint8_t> file);

// The same in the record's header, for the bytes the record encodes now: an
// edit that changes the length of the tail (an item moved in, taken out)
// leaves a record that writes a good save.
void SealV96Record(V96Record& record);

}  // namespace model
