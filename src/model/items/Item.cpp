/*
 * Translates the stored place fields of an item record to the areas the windows use and back,
 * gives qualities and areas their names, and joins a record with its socketed ones. PlaceOf
 * accepts any numbers, while BitsOf answers only for the inventory, cube, stash, body and belt.
 */
#include "Item.h"

#include <array>

namespace model::items {
namespace {

// These are the numbers stored in the records, so they cannot be renumbered; a location not listed
// becomes Area::Unknown.
constexpr int Stored = 0, Equipped = 1, InBelt = 2, OnCursor = 4, InSocket = 6;
constexpr int InventoryStore = 1, CubeStore = 4, StashStore = 5;

}  // namespace

std::string_view QualityName(Quality quality) {
  constexpr std::array<std::string_view, 8> Names{"low", "normal", "superior", "magic",
                                                  "set", "rare",   "unique",   "crafted"};
  // Quality counts from 1, so Low is at index 0. The value must be 1 to 8, as there is no range
  // check.
  return Names[static_cast<std::size_t>(quality) - 1];
}

std::string_view AreaName(Area area) {
  constexpr std::array<std::string_view, 8> Names{"inventory", "stash",  "cube",   "belt",
                                                  "body",      "socket", "cursor", "unknown"};
  // The names must stay in the order of Area, whose value is the index.
  return Names[static_cast<std::size_t>(area)];
}

Place PlaceOf(const PlaceBits& bits) {
  switch (bits.Location) {
    case Stored:
      switch (bits.Store) {
        case InventoryStore: return {Area::Inventory, bits.X, bits.Y};
        case CubeStore: return {Area::Cube, bits.X, bits.Y};
        case StashStore: return {Area::Stash, bits.X, bits.Y};
        // The position is kept but the store number is not, so a Place alone cannot restore these
        // bits.
        default: return {Area::Unknown, bits.X, bits.Y};
      }
    // The slot moves into X: slot 4 gives {Body, 4, 0}, and BitsOf writes that 4 to both Slot and
    // X.
    case Equipped: return {Area::Body, bits.Slot, 0};
    case InBelt: return {Area::Belt, bits.X, 0};
    case OnCursor: return {Area::Cursor, bits.X, bits.Y};
    case InSocket: return {Area::Socket, bits.X, 0};
    default: return {Area::Unknown, bits.X, bits.Y};
  }
}

std::optional<PlaceBits> BitsOf(const Place& place) {
  switch (place.Where) {
    case Area::Inventory: return PlaceBits{Stored, 0, place.X, place.Y, InventoryStore};
    case Area::Cube: return PlaceBits{Stored, 0, place.X, place.Y, CubeStore};
    case Area::Stash: return PlaceBits{Stored, 0, place.X, place.Y, StashStore};
    // An equipped record holds its slot in x as well.
    case Area::Body: return PlaceBits{Equipped, place.X, place.X, 0, 0};
    case Area::Belt: return PlaceBits{InBelt, 0, place.X, 0, 0};
    default: return std::nullopt;
  }
}

std::vector<std::uint8_t> RecordsOf(const Item& item) {
  std::vector<std::uint8_t> bytes = item.Bytes;
  // Goes one level deep: the records in item.Socketed are added in order, without looking into
  // their own Socketed lists.
  for (const auto& socketed : item.Socketed) bytes.insert(bytes.end(), socketed->Bytes.begin(), socketed->Bytes.end());
  return bytes;
}

}  // namespace model::items
