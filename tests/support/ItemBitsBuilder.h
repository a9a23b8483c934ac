#pragma once
// Item records and item lists of later releases, assembled field by field in
// the order the format briefs give: a version-96 record opens with JM, a
// 10-bit item version and a code of four 8-bit letters; a Resurrected one
// with the flags, a 3-bit item version and a code of prefix-code strings.
// Which fields a record has is the test's choice, so the tests check the
// program's tables rather than restate them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ByteHelpers.h"

namespace fixture::items {

enum class Layout { V96, Resurrected };

// A value and its width in bits.
using Bits = std::pair<std::uint32_t, int>;

inline constexpr std::uint32_t FlagBit(int bit) { return std::uint32_t{1} << bit; }
inline constexpr std::uint32_t Identified = FlagBit(4);
inline constexpr std::uint32_t SocketedFlag = FlagBit(11);
inline constexpr std::uint32_t EarFlag = FlagBit(16);
inline constexpr std::uint32_t SimpleFlag = FlagBit(21);
inline constexpr std::uint32_t EtherealFlag = FlagBit(22);
inline constexpr std::uint32_t AlwaysOne = FlagBit(23);
inline constexpr std::uint32_t PersonalisedFlag = FlagBit(24);
inline constexpr std::uint32_t RunewordFlag = FlagBit(26);

struct RecordFields {
  Layout Kind = Layout::Resurrected;
  std::string Code;  // three letters
  std::uint32_t Flags = Identified | AlwaysOne;
  int ItemVersion = 5;
  int Location = 0, Slot = 0, X = 0, Y = 0, Store = 1;
  // simple records (flag 21): what follows the code, then the one bit
  std::vector<Bits> SimpleBits;
  int OneBit = 0;
  // extended records
  int Filled = 0;
  std::uint32_t Id = 0x5EED1234;
  int Level = 12;
  int Quality = 2;
  std::optional<int> Picture;
  std::optional<int> ClassSpecific;
  std::vector<Bits> QualityBits;
  std::optional<std::uint32_t> Runeword;
  std::string Name;  // written when the personalised flag is set
  int NameCharBits = 8;
  int Realm = 0;
  std::optional<int> StoredDefence, MaxDurability, Durability, Quantity, Sockets, SetMask;
  // each list: id (9 bits) and value runs as the test gives them; 511 ends each
  std::vector<std::vector<Bits>> Properties{{}};
};

Bytes BuildRecord(const RecordFields& fields);

// A simple record at a place, with nothing after the code but the one bit.
RecordFields Simple(Layout layout, std::string code, int location, int x, int y, int store);

// "JM", the count, then the records as given (socketed ones not counted).
Bytes ListBytes(const std::vector<Bytes>& items, std::uint16_t count);
inline Bytes ListBytes(const std::vector<Bytes>& items) { return ListBytes(items, static_cast<std::uint16_t>(items.size())); }

// The run of a character from the first JM: the player's list, no corpse,
// then for an expansion character jf, the mercenary's list if given, kf and
// the golem byte (with the golem's records if given).
struct CharacterRun {
  Bytes Player = ListBytes({});
  bool Expansion = true;
  std::optional<Bytes> Mercenary;
  std::optional<Bytes> Golem;
  Bytes Corpses = ByteList({'J', 'M', 0, 0});

  CharacterRun& WithPlayer(Bytes list) { Player = std::move(list); return *this; }
  CharacterRun& Classic() { Expansion = false; return *this; }
  CharacterRun& WithMercenary(Bytes list) { Mercenary = std::move(list); return *this; }
  CharacterRun& WithGolem(Bytes records) { Golem = std::move(records); return *this; }
  CharacterRun& WithCorpses(Bytes section) { Corpses = std::move(section); return *this; }
};
Bytes BuildRun(const CharacterRun& run);

// One tab of a shared stash: its 64-byte header (the size at 16 filled in) and its list.
Bytes StashTab(std::uint32_t fileVersion, std::uint32_t gold, const Bytes& list);

}  // namespace fixture::items
