#pragma once
// One 27-byte item record built byte by byte. An item's location bits are set
// here by hand, the way the game lays them out, so the tests do not lean on
// the encoder they check.
#include <array>
#include <cstddef>
#include <cstdint>

namespace fixture {

inline constexpr std::size_t ItemRecordSize = 27;
using Raw = std::array<std::uint8_t, ItemRecordSize>;

// A record with a pattern in every byte, no two bytes alike; records of
// different seeds differ in every byte.
Raw PatternedRecord(int seed);

enum class Place { Inventory, Stash, Cube, Belt, Equipped, InSocket };

// A patterned record, not gemmed, then the bits asked for.
class Item {
 public:
  explicit Item(std::uint8_t seed);

  // For Equipped `row` is the body slot; for InSocket both are ignored.
  Item& At(Place place, int column, int row);
  Item& Quantity(int value) { return Packed(8, 21, value); }
  Item& Durability(int value) { return Packed(12, 9, value); }
  Item& MaxDurability(int value) { return Packed(12, 17, value); }
  Item& Identified(bool on) { return Flag(2, 0x10, on); }
  Item& Socketed(bool on) { return Flag(3, 0x08, on); }
  Item& Gemmed(bool on) { return Flag(6, 0x60, on); }

  const Raw& Record() const { return raw_; }

 private:
  Item& Packed(std::size_t word, int shift, int value);
  Item& Flag(std::size_t byte, std::uint8_t mask, bool on);
  Raw raw_{};
};

// Reads the 8-bit value at bit `shift` of the little-endian word at `word`.
int PackedValue(const Raw& raw, std::size_t word, int shift);
inline int QuantityOf(const Raw& raw) { return PackedValue(raw, 8, 21); }
inline int DurabilityOf(const Raw& raw) { return PackedValue(raw, 12, 9); }
inline int MaxDurabilityOf(const Raw& raw) { return PackedValue(raw, 12, 17); }

}  // namespace fixture
