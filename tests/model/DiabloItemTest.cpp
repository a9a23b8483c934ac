/*
 * Checks the accessors that read and write small fields inside an item's raw bytes. Each setter
 * runs on an all-zero record and on an all-ones record, and the whole record is compared, so a
 * stray bit set or cleared anywhere fails the test. The expected bytes are spelled out in the case
 * tables, independent of the getters.
 */
#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "ItemRecordBuilder.h"
#include "model/DiabloItem.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;

using Raw = std::array<std::uint8_t, model::ItemRecordSize>;

struct PackedCase {
  const char* Name;
  int (model::DiabloItem::*Get)() const;
  void (model::DiabloItem::*Set)(int);
  // The field starts partway through this byte and runs into the next. Durability ends in bit 0 of
  // byte 14 and MaxDurability begins at bit 1 of that same byte, so each setter has to preserve
  // the other's bits.
  std::size_t FirstByte;
  Bytes AllOnes;   // the bytes holding the field, with the field 255 on a zero record
  Bytes AllZeros;  // the same bytes with the field 0 on an all-ones record
};

class PackedValue : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedValue, SetsExactlyItsEightBits) {
  const PackedCase& c = GetParam();
  // A default item must be all zeros, as the expected record starts that way too.
  model::DiabloItem item;
  (item.*c.Set)(255);
  Raw expected{};
  std::copy(c.AllOnes.begin(), c.AllOnes.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.FirstByte));
  EXPECT_EQ(item.Raw, expected);
  EXPECT_EQ((item.*c.Get)(), 255);

  // The second half starts from all ones, which reveals neighbouring bits wrongly cleared. For
  // Quantity, bytes 10 and 11 become 1F E0.
  item.Raw.fill(0xFF);
  (item.*c.Set)(0);
  expected.fill(0xFF);
  std::copy(c.AllZeros.begin(), c.AllZeros.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.FirstByte));
  EXPECT_EQ(item.Raw, expected);
  EXPECT_EQ((item.*c.Get)(), 0);
}

TEST_P(PackedValue, ReadsBackEveryValue) {
  const PackedCase& c = GetParam();
  model::DiabloItem item;
  item.Raw = fixture::PatternedRecord(3);
  // Each value is stored over the previous one, so a setter that only added bits would fail: after
  // 1, storing 2 would read back as 3.
  for (int value = 0; value < 256; ++value) {
    (item.*c.Set)(value);
    ASSERT_EQ((item.*c.Get)(), value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PackedValue,
    ::testing::Values(PackedCase{"Quantity", &model::DiabloItem::Quantity, &model::DiabloItem::SetQuantity, 10,
                                 ByteList({0xE0, 0x1F}), ByteList({0x1F, 0xE0})},
                      PackedCase{"Durability", &model::DiabloItem::Durability, &model::DiabloItem::SetDurability, 13,
                                 ByteList({0xFE, 0x01}), ByteList({0x01, 0xFE})},
                      PackedCase{"MaxDurability", &model::DiabloItem::MaxDurability,
                                 &model::DiabloItem::SetMaxDurability, 14, ByteList({0xFE, 0x01}),
                                 ByteList({0x01, 0xFE})}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PackedValue, ValuesOutsideAByteKeepTheirLowEightBits) {
  model::DiabloItem item;
  // 0x1FF has a ninth bit. It must be dropped, not carried into the bits after the field.
  item.SetQuantity(0x1FF);
  EXPECT_EQ(item.Quantity(), 0xFF);
  EXPECT_EQ(item.Raw[12], 0);
}

struct FlagCase {
  const char* Name;
  bool (model::DiabloItem::*Get)() const;
  void (model::DiabloItem::*Set)(bool);
  std::size_t Byte;
  // Exactly one bit, so its complement describes the byte after clearing in an all-ones record.
  std::uint8_t Mask;
};

class FlagValue : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagValue, SetsAndClearsOneBit) {
  const FlagCase& c = GetParam();
  model::DiabloItem item;
  (item.*c.Set)(true);
  Raw expected{};
  expected[c.Byte] = c.Mask;
  EXPECT_EQ(item.Raw, expected);
  EXPECT_TRUE((item.*c.Get)());
  item.Raw.fill(0xFF);
  (item.*c.Set)(false);
  expected.fill(0xFF);
  expected[c.Byte] = static_cast<std::uint8_t>(~c.Mask);
  EXPECT_EQ(item.Raw, expected);
  EXPECT_FALSE((item.*c.Get)());
}

INSTANTIATE_TEST_SUITE_P(
    Flags, FlagValue,
    ::testing::Values(FlagCase{"Identified", &model::DiabloItem::Identified, &model::DiabloItem::SetIdentified, 2, 0x10},
                      FlagCase{"Socketed", &model::DiabloItem::Socketed, &model::DiabloItem::SetSocketed, 3, 0x08}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Gemmed, EitherOfBitsFiveAndSixOfByteSix) {
  // 0x20 is bit five and 0x40 bit six. 0x9F has every other bit set and must still read as not
  // gemmed.
  const std::pair<std::uint8_t, bool> cases[] = {{0x00, false}, {0x20, true}, {0x40, true}, {0x60, true}, {0x9F, false}};
  for (const auto& [byte, gemmed] : cases) {
    model::DiabloItem item;
    item.Raw[6] = byte;
    EXPECT_EQ(item.Gemmed(), gemmed) << int(byte);
  }
}

TEST(Gemmed, ClearingTouchesOnlyThoseTwoBits) {
  model::DiabloItem item;
  item.Raw.fill(0xFF);
  item.ClearGemmed();
  Raw expected;
  expected.fill(0xFF);
  // 0xFF without 0x20 and 0x40 is 0x9F.
  expected[6] = 0x9F;
  EXPECT_EQ(item.Raw, expected);
}

}  // namespace
