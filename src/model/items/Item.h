#pragma once
// One item of a later release: the record's bytes exactly as read (or as an
// edit rewrote them), the facts read from them, and the records socketed in
// it. Records are held by unique_ptr, so a window may keep a reference to one
// while the lists around it change.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::items {

// Flag bits of the 32-bit flag word.
namespace Flag {
inline constexpr int Identified = 4;
inline constexpr int Socketed = 11;
inline constexpr int Ear = 16;
inline constexpr int Simple = 21;
inline constexpr int Ethereal = 22;
inline constexpr int Personalised = 24;
inline constexpr int Runeword = 26;
}  // namespace Flag

enum class Quality : unsigned char { Low = 1, Normal, Superior, Magic, Set, Rare, Unique, Crafted };
std::string_view QualityName(Quality quality);

// Where an item lies, in the terms of the windows.
enum class Area : unsigned char {
  Inventory,
  Stash,
  Cube,
  Belt,
  Body,    // X: the equipped slot, 1 head to 12 alternate left hand
  Socket,  // X: the socket index in the parent
  Cursor,
  Unknown,  // a location or store no table names: carried, never a place to move to
};
std::string_view AreaName(Area area);

struct Place {
  Area Where = Area::Unknown;
  int X = 0;  // column, belt slot, body slot or socket index
  int Y = 0;  // row; 0 outside the grids
  bool operator==(const Place&) const = default;
};

// The five place fields of a record, as stored.
struct PlaceBits {
  int Location = 0;  // 0 stored, 1 equipped, 2 belt, 4 cursor, 6 socketed
  int Slot = 0;
  int X = 0;
  int Y = 0;
  int Store = 0;  // 1 inventory, 4 cube, 5 stash
};
inline constexpr int PlaceBitsWidth = 18;

Place PlaceOf(const PlaceBits& bits);
// The fields that put a record at `place`; Socket, Cursor and Unknown have none.
std::optional<PlaceBits> BitsOf(const Place& place);

// Lists of properties an item carries, in record order.
enum class PropertyList : unsigned char { Base, SetBonus, Runeword };

struct Property {
  int Id = 0;
  std::string_view Name;  // the stat's name in the game's tables
  std::uint32_t Param = 0;
  std::int64_t Value = 0;  // the real value: stored minus the stat's add
  PropertyList List = PropertyList::Base;
  int SetBonus = 0;  // for SetBonus lists, the bit of the set mask (0-4)
};

struct ItemFacts {
  std::uint32_t Flags = 0;
  int ItemVersion = 0;
  PlaceBits Stored;
  Place At;
  std::string Code;       // without the trailing space; "ear" for an ear
  std::string Name;       // the name the game shows for the base item, or the ear's owner
  int Width = 1;
  int Height = 1;
  bool Simple = false;
  std::optional<Quality> ItemQuality;  // extended records only
  int ItemLevel = 0;
  std::uint32_t Id = 0;
  int SocketsFilled = 0;  // the socketed records that follow it
  int SocketCount = 0;    // the sockets it has (0 when the field is absent)
  std::optional<int> Defence;
  std::optional<int> MaxDurability;
  std::optional<int> Durability;
  std::optional<int> Quantity;
  std::optional<std::uint32_t> RunewordId;
  std::string PersonalName;
  std::vector<Property> Properties;
  // Where the fields an edit may change sit, in bits from the record's first byte.
  std::size_t PlaceBitsAt = 0;
  std::optional<std::size_t> DurabilityAt;
  std::optional<std::size_t> QuantityAt;
  // A kind of record no real file of this version has shown, named; empty otherwise.
  std::string Unseen;

  bool Has(int flag) const { return (Flags >> flag) & 1u; }
  bool Identified() const { return Has(Flag::Identified); }
  bool Ethereal() const { return Has(Flag::Ethereal); }
  bool Socketed() const { return Has(Flag::Socketed); }
  bool Personalised() const { return Has(Flag::Personalised); }
  bool Runeword() const { return Has(Flag::Runeword); }
  bool Ear() const { return Has(Flag::Ear); }
};

inline constexpr int DurabilityBits = 9;
inline constexpr int QuantityBits = 9;

struct Item {
  std::vector<std::uint8_t> Bytes;
  ItemFacts Facts;
  std::vector<std::unique_ptr<Item>> Socketed;  // in socket order, as the file holds them
};

// The item's record followed by its socketed records: what a single-item file holds.
std::vector<std::uint8_t> RecordsOf(const Item& item);

}  // namespace model::items
