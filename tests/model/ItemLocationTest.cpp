/*
 * Checks how an item's place is packed into six bytes of its record, in both directions. The
 * decode table fixes which bits decide between the places, the encode table which bits each place
 * sets, clears or leaves alone, and the round trips join the two over the cells of four grids and
 * the equipped slots. Encoding never touches byte 10 in these cases, yet decoding depends on its
 * bit 0, so a belt item can read back as a socketed one.
 */
#include <gtest/gtest.h>

#include "ItemRecordBuilder.h"
#include "model/ItemLocation.h"

namespace {

using model::ItemLocation;
using Raw = std::array<std::uint8_t, model::ItemRecordSize>;

// The location bytes of a record: 6, 9, 10, 15, 25, 26.
struct LocationBytes {
  std::uint8_t B6, B9, B10, B15, B25, B26;
};

model::DiabloItem ItemWith(LocationBytes b) {
  model::DiabloItem item;
  // The other bytes hold a pattern instead of zeros, so a decoder that looked at one of them would
  // be likely to show it.
  item.Raw = fixture::PatternedRecord(1);
  item.Raw[6] = b.B6;
  item.Raw[9] = b.B9;
  item.Raw[10] = b.B10;
  item.Raw[15] = b.B15;
  item.Raw[25] = b.B25;
  item.Raw[26] = b.B26;
  return item;
}

struct DecodeCase {
  const char* Name;
  LocationBytes Bytes;
  ItemLocation Location;
  // Column comes before row here, but EncodeCase and EncodeLocation take the row first.
  int Column;
  int Row;
};

class Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, FirstMatchingTestDecides) {
  const DecodeCase& c = GetParam();
  const model::DecodedLocation decoded = model::DecodeLocation(ItemWith(c.Bytes));
  EXPECT_EQ(decoded.Location, c.Location);
  // For a socketed item the column and row are left unchecked, so the zeros in its table entry
  // promise nothing.
  if (c.Location != ItemLocation::InSocket) {
    EXPECT_EQ(decoded.Column, c.Column);
    EXPECT_EQ(decoded.Row, c.Row);
  }
}

// In grid places byte 15 holds the column in bits 1-4 and the row in bits 6-7. A belt cell uses
// bits 1-2 and 3-4 instead, so 0xE1 is cell 0, 0. The InSocket and Belt entries agree in bytes 6,
// 9, 25 and 26, and bit 0 of byte 10 tells them apart. An equipped item gives its slot, the low
// four bits of byte 6, as the row.
INSTANTIATE_TEST_SUITE_P(
    Records, Decode,
    ::testing::Values(
        // byte 15 = 1101 0010: grid column 9, row 3
        DecodeCase{"Inventory", {0xFF, 0xFF, 0xFF, 0xD2, 0xD7, 0xFF}, ItemLocation::Inventory, 9, 3},
        DecodeCase{"StashWhateverTheRest", {0xFF, 0xFF, 0xFF, 0x0B, 0x20, 0x00}, ItemLocation::Stash, 5, 0},
        DecodeCase{"CubeEvenWithBeltBit", {0x00, 0x80, 0x01, 0x44, 0x08, 0x00}, ItemLocation::Cube, 2, 1},
        DecodeCase{"EquippedWhateverByteTen", {0xF9, 0x40, 0x01, 0xFF, 0x08, 0x07}, ItemLocation::Equipped, 0, 9},
        DecodeCase{"EquippedSlotFifteen", {0x0F, 0x00, 0x00, 0x00, 0xF8, 0x01}, ItemLocation::Equipped, 0, 15},
        DecodeCase{"InSocket", {0x00, 0x80, 0x01, 0x00, 0x08, 0x07}, ItemLocation::InSocket, 0, 0},
        // byte 15 = 0001 0110: belt column 3, row 2
        DecodeCase{"Belt", {0x00, 0x80, 0xFE, 0x16, 0x08, 0x07}, ItemLocation::Belt, 3, 2},
        DecodeCase{"BeltIgnoresHighCellBits", {0x00, 0x80, 0x00, 0xE1, 0xF8, 0xFF}, ItemLocation::Belt, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct EncodeCase {
  const char* Name;
  ItemLocation Location;
  int Row;
  int Column;
  LocationBytes FromZeros;  // the location bytes after encoding a record of zeros
  LocationBytes FromOnes;   // ... and a record of ones
};

class Encode : public ::testing::TestWithParam<EncodeCase> {};

// Compares the whole record, so a change to a byte outside the six fails as well.
void ExpectOnlyLocationBytesChanged(const Raw& before, const model::DiabloItem& item, LocationBytes b) {
  Raw expected = before;
  expected[6] = b.B6;
  expected[9] = b.B9;
  expected[10] = b.B10;
  expected[15] = b.B15;
  expected[25] = b.B25;
  expected[26] = b.B26;
  EXPECT_EQ(item.Raw, expected);
}

// Starting from zeros shows the bits that encoding sets, and starting from ones those it clears; a
// bit that differs between the two results was left alone.
TEST_P(Encode, WritesItsBitsAndKeepsTheRest) {
  const EncodeCase& c = GetParam();
  model::DiabloItem zeros;
  model::EncodeLocation(zeros, c.Location, c.Row, c.Column);
  ExpectOnlyLocationBytesChanged(Raw{}, zeros, c.FromZeros);

  model::DiabloItem ones;
  ones.Raw.fill(0xFF);
  const Raw before = ones.Raw;
  model::EncodeLocation(ones, c.Location, c.Row, c.Column);
  ExpectOnlyLocationBytesChanged(before, ones, c.FromOnes);
}

// Inventory row 3, column 9 gives 3 * 64 + 9 * 2 = 210, and belt row 2, column 3 gives 2 * 8 + 3 *
// 2 = 22. From ones they become 211 and 23, because bit 0 of byte 15 is kept. Cube clears the
// whole of byte 26, where Inventory and Stash clear its low three bits. None writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Places, Encode,
    ::testing::Values(
        EncodeCase{"Inventory", ItemLocation::Inventory, 3, 9, {0, 0, 0, 210, 0, 0}, {0xF0, 0x3F, 0xFF, 211, 0x07, 0xF8}},
        EncodeCase{"Stash", ItemLocation::Stash, 1, 5, {0, 0, 0, 0x4A, 0x20, 0}, {0xF0, 0x3F, 0xFF, 0x4B, 0x27, 0xF8}},
        EncodeCase{"Cube", ItemLocation::Cube, 2, 1, {0, 0, 0, 0x82, 0x18, 0}, {0xF0, 0x3F, 0xFF, 0x83, 0x1F, 0x00}},
        EncodeCase{"Belt", ItemLocation::Belt, 2, 3, {0, 0x80, 0, 22, 0xF8, 0x07}, {0xF0, 0xBF, 0xFF, 23, 0xFF, 0xFF}},
        EncodeCase{"Equipped", ItemLocation::Equipped, 4, 7, {0x04, 0x40, 0, 0, 0xF8, 0x07},
                   {0xF4, 0x7F, 0xFF, 0x01, 0xFF, 0xFF}},
        EncodeCase{"None", ItemLocation::None, 1, 1, {0, 0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Encode, EquippedSlotKeepsTheHighBitsOfByteSix) {
  model::DiabloItem item;
  item.Raw[6] = 0xA9;  // slot 9
  // Only the low four bits take the new slot: 0xA9 becomes 0xA4.
  model::EncodeLocation(item, ItemLocation::Equipped, 4, 0);
  EXPECT_EQ(item.Raw[6], 0xA4);
}

TEST(Encode, MaxDurabilityOf255SurvivesEveryPlace) {
  for (ItemLocation place : {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube,
                             ItemLocation::Equipped}) {
    model::DiabloItem item;
    item.SetMaxDurability(255);
    // Row 3, column 2 lies inside all four grids, the cube being the narrowest with three columns;
    // for Equipped the 3 is the slot.
    model::EncodeLocation(item, place, 3, 2);
    EXPECT_EQ(item.MaxDurability(), 255) << static_cast<int>(place);
  }
}

// Every cell and slot that a place holds decodes back to itself, from any
// record whose byte 10 bit 0 is clear.
TEST(Encode, EveryCellDecodesBackToItself) {
  for (ItemLocation place : {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube}) {
    // A size of zero would let these loops pass without checking a cell; the GridSizeOf test below
    // pins the real sizes.
    const model::GridSize size = model::GridSizeOf(place);
    for (int row = 0; row < size.Rows; ++row) {
      for (int column = 0; column < size.Columns; ++column) {
        model::DiabloItem item;
        item.Raw = fixture::PatternedRecord(row * 16 + column);
        // Encoding does not clear this bit, and with it set a belt item would decode as InSocket.
        item.Raw[10] &= 0xFE;
        model::EncodeLocation(item, place, row, column);
        const model::DecodedLocation decoded = model::DecodeLocation(item);
        ASSERT_EQ(decoded.Location, place);
        ASSERT_EQ(decoded.Column, column);
        ASSERT_EQ(decoded.Row, row);
      }
    }
  }
  for (int slot = 0; slot < model::EquippedSlotCount; ++slot) {
    model::DiabloItem item;
    // All ones includes bit 0 of byte 10, which must not turn an equipped item into a socketed
    // one. The column 5 passed below is ignored and decodes as 0.
    item.Raw.fill(0xFF);
    model::EncodeLocation(item, ItemLocation::Equipped, slot, 5);
    const model::DecodedLocation decoded = model::DecodeLocation(item);
    ASSERT_EQ(decoded.Location, ItemLocation::Equipped);
    ASSERT_EQ(decoded.Row, slot);
    ASSERT_EQ(decoded.Column, 0);
  }
}

TEST(Encode, BeltRecordWithSocketBitDecodesAsInSocket) {
  model::DiabloItem item;
  item.Raw[10] = 0x01;
  model::EncodeLocation(item, ItemLocation::Belt, 0, 0);
  EXPECT_EQ(model::DecodeLocation(item).Location, ItemLocation::InSocket);
}

TEST(GridSizeOf, ColumnsByRowsOfEachGrid) {
  EXPECT_EQ(model::GridSizeOf(ItemLocation::Stash).Columns, 6);
  EXPECT_EQ(model::GridSizeOf(ItemLocation::Inventory).Columns, 10);
  EXPECT_EQ(model::GridSizeOf(ItemLocation::Belt).Columns, 4);
  EXPECT_EQ(model::GridSizeOf(ItemLocation::Cube).Columns, 3);
  for (ItemLocation place : {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube})
    EXPECT_EQ(model::GridSizeOf(place).Rows, 4);
  // Places without a grid report a size of zero.
  EXPECT_EQ(model::GridSizeOf(ItemLocation::Equipped).Columns, 0);
  EXPECT_EQ(model::GridSizeOf(ItemLocation::None).Rows, 0);
}

}  // namespace
