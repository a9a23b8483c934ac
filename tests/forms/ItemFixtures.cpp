/*
 * Builds 27-byte item records, whole save files and item files as plain bytes, and reads values
 * back out of them. An Item starts as a seeded pattern, and its chained setters then replace just
 * the bits they own, so the untouched pattern reveals stray writes. SaveFile joins a patterned
 * header, the count and the records; RecordIn and ItemCountIn take them out again at the same
 * offsets. Numbers wider than a byte are stored low byte first throughout.
 */
#include "ItemFixtures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace itemfixture {
namespace {

void PutLE(Bytes& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Each byte is widened to 32 unsigned bits before the shift, because shifting a promoted int by 24
// could reach its sign bit. The offset must leave four bytes inside the record.
std::uint32_t WordAt(const Raw& raw, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(raw[offset + i]) << (8 * i);
  return value;
}

// Bits outside the mask are dropped from the new value and kept from the old one.
void SetBits(std::uint8_t& byte, std::uint8_t mask, std::uint8_t bits) {
  byte = static_cast<std::uint8_t>((byte & ~mask) | (bits & mask));
}

}  // namespace

Item::Item(std::uint8_t seed) {
  // The sum wraps to a byte: with seed 1, byte 6 is 1 + 222 = 0xDF. The gem bits are then cleared,
  // turning it into 0x9F, so a record is gemmed only on request.
  for (std::size_t i = 0; i < raw_.size(); ++i) raw_[i] = static_cast<std::uint8_t>(seed + 37 * i);
  Gemmed(false);
}

Item& Item::At(Place place, int column, int row) {
  std::uint8_t& holder = raw_[9];
  std::uint8_t& socket = raw_[10];
  std::uint8_t& cell = raw_[15];
  std::uint8_t& container = raw_[25];
  std::uint8_t& cube = raw_[26];
  // Column 4, row 2 gives 8 + 128 = 0x88. The mask 0xFE used with it protects bit 0, which belongs
  // to MaxDurability.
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
      // Bit 0x08 of the container byte is shared with the belt, worn and socketed places; a zero
      // here tells the cube from those, which set 0x40.
      cube = 0;
      SetBits(cell, 0xFE, gridCell);
      break;
    case Place::Belt:
      SetBits(container, 0x08, 0x08);
      cube |= 0x40;
      SetBits(holder, 0x80, 0x80);
      SetBits(socket, 0x01, 0x00);
      // The belt packs its row into bits 3 and 4: cell (3, 3) gives 6 + 24 = 0x1E.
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

Item& Item::Packed(std::size_t word, int shift, int value) {
  // The field may cross a byte boundary, so it is replaced in the assembled word and all four
  // bytes are written back.
  const std::uint32_t mask = 0xFFu << shift;
  const std::uint32_t bits = (WordAt(raw_, word) & ~mask) | (static_cast<std::uint32_t>(value & 0xFF) << shift);
  for (std::size_t i = 0; i < 4; ++i) raw_[word + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return *this;
}

Item& Item::Flag(std::size_t byte, std::uint8_t mask, bool on) {
  SetBits(raw_[byte], mask, on ? mask : 0);
  return *this;
}

int PackedValue(const Raw& raw, std::size_t word, int shift) {
  return static_cast<int>((WordAt(raw, word) >> shift) & 0xFF);
}

Bytes SaveFile(const std::vector<Item>& items, std::uint16_t itemCount) {
  Bytes file(ItemCountOffset);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(0x31 + 11 * i);
  const std::string name = "Tester";
  std::copy(name.begin(), name.end(), file.begin() + 8);
  file[8 + name.size()] = 0;  // a name that ends inside its field is kept as it is
  // Bytes 561 to 564 must be zero, or the pattern would announce optional fields and the count
  // would no longer lie at 643.
  for (std::size_t i = 561; i < 565; ++i) file[i] = 0;  // StatFlags: no optional field follows
  file.push_back(static_cast<std::uint8_t>(itemCount));
  file.push_back(static_cast<std::uint8_t>(itemCount >> 8));
  for (const Item& item : items) file.insert(file.end(), item.Record().begin(), item.Record().end());
  return file;
}

Raw RecordIn(const Bytes& file, std::size_t index) {
  // Record 1 starts at 645 + 27 = 672. An index past the end throws instead of reading beyond the
  // image.
  const std::size_t offset = FirstItemOffset + 27 * index;
  if (offset + 27 > file.size()) throw std::out_of_range("no such item record");
  Raw raw;
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), raw.size(), raw.begin());
  return raw;
}

std::uint16_t ItemCountIn(const Bytes& file) {
  return static_cast<std::uint16_t>(file.at(ItemCountOffset) | file.at(ItemCountOffset + 1) << 8);
}

Bytes ItemFile(const Raw& raw, std::int32_t rows, std::int32_t columns, const std::string& description) {
  Bytes file(raw.begin(), raw.end());
  PutLE(file, static_cast<std::uint32_t>(rows));
  PutLE(file, static_cast<std::uint32_t>(columns));
  PutLE(file, static_cast<std::uint32_t>(description.size()));
  file.insert(file.end(), description.begin(), description.end());
  return file;
}

}  // namespace itemfixture
