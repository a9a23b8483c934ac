#pragma once
// Save files and item files for the item editor tests, assembled byte by byte.
// An item's location bits are set here by hand, the way the game lays them
// out, so the tests do not lean on the encoder they check.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace itemfixture {

using Bytes = std::vector<std::uint8_t>;
using Raw = std::array<std::uint8_t, 27>;

enum class Place { Inventory, Stash, Cube, Belt, Equipped, InSocket };

// One 27-byte item record: a pattern in every byte, then the bits asked for.
class Item {
 public:
  // `seed` varies the pattern so that records can be told apart by their bytes.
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

// A save file with none of the optional fields: the item count at 643, the
// first item record at 645. Every header and body byte carries a pattern.
inline constexpr std::size_t ItemCountOffset = 643;
inline constexpr std::size_t FirstItemOffset = 645;
Bytes SaveFile(const std::vector<Item>& items, std::uint16_t itemCount);
inline Bytes SaveFile(const std::vector<Item>& items) {
  return SaveFile(items, static_cast<std::uint16_t>(items.size()));
}
// The record of item `index` in a save file image.
Raw RecordIn(const Bytes& file, std::size_t index);
std::uint16_t ItemCountIn(const Bytes& file);

// An item file: Raw, Rows, Columns, description length, description.
Bytes ItemFile(const Raw& raw, std::int32_t rows, std::int32_t columns, const std::string& description);

}  // namespace itemfixture
