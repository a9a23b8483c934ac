/*
 * Checks the bit reader and writer, which must agree on one order: the lowest bit of a byte comes
 * first, and a value may run across byte borders. Fixed bytes pin that order down for each side
 * alone. A round trip then covers the combinations of width and offset, since two sides wrong in
 * the same way would pass that test by itself.
 */
#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "model/BitStream.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;

TEST(BitReader, TakesTheLowestBitOfEachByteFirst) {
  // 1011'0110 0000'0001: the low three bits, the next four, then two across the byte border.
  const Bytes bytes = ByteList({0xB6, 0x01});
  model::BitReader reader(bytes);
  EXPECT_EQ(reader.Read(3), 0b110u);
  EXPECT_EQ(reader.Read(4), 0b0110u);
  EXPECT_EQ(reader.Read(2), 0b11u);  // bit 7 of the first byte, bit 0 of the second
  EXPECT_EQ(reader.BitPosition(), 9u);
  // Nine bits touch two bytes, so a byte begun counts as used.
  EXPECT_EQ(reader.BytesUsed(), 2u);
}

// After the low four bits of 0xF0 the run starts with its high digit F and ends with the low digit
// of 0x87, leaving the 8 for the next read.
TEST(BitReader, ReadsThirtyTwoBitsAtAnUnalignedPlace) {
  const Bytes bytes = ByteList({0xF0, 0x21, 0x43, 0x65, 0x87, 0x0F});
  model::BitReader reader(bytes);
  ASSERT_EQ(reader.Read(4), 0u);
  EXPECT_EQ(reader.Read(32), 0x7654321Fu);
  EXPECT_EQ(reader.Read(4), 0x8u);
}

// Seven of the 16 bits remain. Asking for eight must not move the position, or the read of seven
// that follows would fail.
TEST(BitReader, ARunPastTheEndIsRefusedAndConsumesNothing) {
  const Bytes bytes = ByteList({0xFF, 0x03});
  model::BitReader reader(bytes);
  ASSERT_EQ(reader.Read(9), 0x1FFu);
  EXPECT_EQ(reader.Read(8), std::nullopt);
  EXPECT_EQ(reader.BitPosition(), 9u);
  EXPECT_EQ(reader.Read(7), 0x01u);
  EXPECT_EQ(reader.Read(1), std::nullopt);
}

TEST(BitWriter, PacksLowestBitFirstAndPadsWithZeroBits) {
  model::BitWriter writer;
  writer.Write(0b110, 3);
  writer.Write(0b0110, 4);
  writer.Write(0b11, 2);
  EXPECT_EQ(writer.BitCount(), 9u);
  EXPECT_EQ(writer.Bytes(), ByteList({0xB6, 0x01}));
}

// Without the cut, the extra ones would show in the three bits written next.
TEST(BitWriter, DropsBitsAboveTheWidth) {
  model::BitWriter writer;
  writer.Write(0xFFFFFFFF, 5);
  writer.Write(0, 3);
  EXPECT_EQ(writer.Bytes(), ByteList({0x1F}));
}

// What the writer packs, the reader takes back, for every width at every bit offset.
TEST(BitStreams, EveryWidthAtEveryOffsetComesBack) {
  for (int offset = 0; offset < 8; ++offset)
    for (int width = 1; width <= 32; ++width) {
      // The top bits of the pattern, moved down so the value fits its width; width starts at 1
      // because a shift by 32 is undefined.
      const std::uint32_t value = 0xA5C3E1F7u >> (32 - width);
      model::BitWriter writer;
      writer.Write(0x55, offset);
      writer.Write(value, width);
      // A closing one bit shows that the field before it took exactly its width.
      writer.Write(1, 1);
      model::BitReader reader(writer.Bytes());
      // Tests that a value came back, not what it is: at offset 0 a read of no bits must still
      // succeed with 0.
      ASSERT_TRUE(reader.Read(offset));
      ASSERT_EQ(reader.Read(width), value) << "offset " << offset << " width " << width;
      ASSERT_EQ(reader.Read(1), 1u);
    }
}

}  // namespace
