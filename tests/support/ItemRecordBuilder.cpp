/*
 * Starts from a patterned record and changes just the bits a test asks for, so the other bits keep
 * their pattern. Fields share bytes, which is why each change goes through a mask.
 */
#include "ItemRecordBuilder.h"

#include "ByteHelpers.h"

namespace fixture {
namespace {

void SetBits(std::uint8_t& byte, std::uint8_t mask, std::uint8_t bits) {
  byte = static_cast<std::uint8_t>((byte & ~mask) | (bits & mask));
}

}  // namespace

Raw PatternedRecord(int seed) {
  Raw raw;
  // 37 is odd, so its multiples do not repeat modulo 256 within the 27 bytes.
  for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(seed + 37 * i);
  return raw;
}

Item::Item(std::uint8_t seed) : raw_(PatternedRecord(seed)) { Gemmed(false); }

Item& Item::At(Place place, int column, int row) {
  std::uint8_t& holder = raw_[9];
  std::uint8_t& socket = raw_[10];
  std::uint8_t& cell = raw_[15];
  std::uint8_t& container = raw_[25];
  std::uint8_t& cube = raw_[26];
  // The column starts at bit 1 and the row at bit 6: column 3, row 2 gives 6 + 128 = 0x86. Bit 0
  // is left out of the masks because it is the top bit of the maximum durability.
  const auto gridCell = static_cast<std::uint8_t>(column << 1 | row << 6);
  switch (place) {
    case Place::Inventory:
      SetBits(container, 0x28, 0x00);
      SetBits(cell, 0xFE, gridCell);
      break;
    case Place::Stash:
      SetBits(container, 0x28, 0x20);
      SetBits(cell, 0xFE, gridCell);
      break;
    case Place::Cube:
      SetBits(container, 0x08, 0x08);
      // Bit 0x40 of this byte sets the cube apart from the belt, body and socket places, which
      // share 0x08 in byte 25.
      cube = 0;
      SetBits(cell, 0xFE, gridCell);
      break;
    case Place::Belt:
      SetBits(container, 0x08, 0x08);
      cube |= 0x40;
      SetBits(holder, 0x80, 0x80);
      SetBits(socket, 0x01, 0x00);
      SetBits(cell, 0x1E, static_cast<std::uint8_t>(column << 1 | row << 3));
      break;
    case Place::Equipped:
      SetBits(container, 0x08, 0x08);
      cube |= 0x40;
      SetBits(holder, 0x80, 0x00);
      SetBits(raw_[6], 0x0F, static_cast<std::uint8_t>(row));
      break;
    case Place::InSocket:
      SetBits(container, 0x08, 0x08);
      cube |= 0x40;
      SetBits(holder, 0x80, 0x80);
      SetBits(socket, 0x01, 0x01);
      break;
  }
  return *this;
}

// The value may straddle bytes: quantity, at bit 21 of the word at 8, takes the top three bits of
// byte 10 and the low five of byte 11. Values are cut to 8 bits.
Item& Item::Packed(std::size_t word, int shift, int value) {
  const std::uint32_t mask = 0xFFu << shift;
  const std::uint32_t bits = (LoadLE(raw_, word, 4) & ~mask) | (static_cast<std::uint32_t>(value & 0xFF) << shift);
  StoreLE(raw_, word, bits, 4);
  return *this;
}

Item& Item::Flag(std::size_t byte, std::uint8_t mask, bool on) {
  SetBits(raw_[byte], mask, on ? mask : 0);
  return *this;
}

int PackedValue(const Raw& raw, std::size_t word, int shift) {
  return static_cast<int>((LoadLE(raw, word, 4) >> shift) & 0xFF);
}

}  // namespace fixture
