/*
 * Checks numeric fields stored at fixed offsets in the header and the vitals block. Most cases go
 * through SetStat and GetStat, which take a field and a 32-bit value, while the later tests use
 * the record's own Get and Set with typed field descriptions. Both routes work directly on the
 * byte arrays, so neighbouring bytes matter: fields may be narrower than the value passed in, and
 * vitals fields may start off a word boundary.
 */
#include <gtest/gtest.h>

#include "SaveFileBuilder.h"
#include "RecordIo.h"
#include "model/Identity.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;
using model::StatField;

// Says which of the record's two byte arrays Offset counts from.
enum class Area { Header, Vitals };

struct StatCase {
  const char* Name;
  StatField Field;
  Area Where;
  std::size_t Offset;
  std::int32_t Value;
  Bytes Expected;  // the field's bytes after the store
  // Differs from Value when the field is narrower or differently signed. CharSelectLevel is 16
  // bits unsigned, so -1 shows as 65535; MaxStamina is 16 bits signed, so 65535 shows as -1.
  std::int32_t Shown;
};

class SetStatCase : public ::testing::TestWithParam<StatCase> {};

// Each store writes exactly its own bytes, in little-endian order, and shows
// the field read back; every other byte of the header and the vitals block stays.
TEST_P(SetStatCase, WritesOnlyItsBytesAndShowsWhatIsStored) {
  const StatCase& c = GetParam();
  model::CharacterRecord record = fixture::Read(fixture::SaveFile::Patterned().Build());
  // Copies taken before the store, because the record is changed in place.
  const auto header = record.Header;
  const auto vitals = record.VitalsBlock;

  // SetStat returns what the field now holds, not the argument: storing 0x12345 as Stamina returns
  // 0x2345.
  EXPECT_EQ(model::SetStat(record, c.Field, c.Value), c.Shown);
  EXPECT_EQ(model::GetStat(record, c.Field), c.Shown);

  Bytes expectedHeader(header.begin(), header.end());
  Bytes expectedVitals(vitals.begin(), vitals.end());
  // A reference, so the expected bytes are patched into one of the two copies while the other must
  // stay as it was.
  Bytes& changed = c.Where == Area::Header ? expectedHeader : expectedVitals;
  std::copy(c.Expected.begin(), c.Expected.end(), changed.begin() + static_cast<std::ptrdiff_t>(c.Offset));
  EXPECT_EQ(Bytes(record.Header.begin(), record.Header.end()), expectedHeader);
  EXPECT_EQ(Bytes(record.VitalsBlock.begin(), record.VitalsBlock.end()), expectedVitals);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SetStatCase,
    ::testing::Values(
        StatCase{"CharSelectLevelMinusOne", StatField::CharSelectLevel, Area::Header, 36, -1, ByteList({0xFF, 0xFF}), 65535},
        StatCase{"CharSelectLevel999", StatField::CharSelectLevel, Area::Header, 36, 999, ByteList({0xE7, 0x03}), 999},
        StatCase{"CharSelectLevelLow16Bits", StatField::CharSelectLevel, Area::Header, 36, 0x12345, ByteList({0x45, 0x23}), 0x2345},
        StatCase{"Strength", StatField::Strength, Area::Header, 565, 0x01020304, ByteList({4, 3, 2, 1}), 0x01020304},
        StatCase{"Energy", StatField::Energy, Area::Header, 569, -2, ByteList({0xFE, 0xFF, 0xFF, 0xFF}), -2},
        StatCase{"Dexterity", StatField::Dexterity, Area::Header, 573, 25, ByteList({25, 0, 0, 0}), 25},
        StatCase{"Vitality", StatField::Vitality, Area::Header, 577, INT32_MIN, ByteList({0, 0, 0, 0x80}), INT32_MIN},
        StatCase{"MaxLife", StatField::MaxLife, Area::Vitals, 1, 200, ByteList({0xC8, 0, 0, 0}), 200},
        StatCase{"Life", StatField::Life, Area::Vitals, 5, -1, ByteList({0xFF, 0xFF, 0xFF, 0xFF}), -1},
        StatCase{"MaxMana", StatField::MaxMana, Area::Vitals, 9, 16777216, ByteList({0, 0, 0, 1}), 16777216},
        StatCase{"Mana", StatField::Mana, Area::Vitals, 13, 0x0A0B0C0D, ByteList({0x0D, 0x0C, 0x0B, 0x0A}), 0x0A0B0C0D},
        StatCase{"MaxStamina65535", StatField::MaxStamina, Area::Vitals, 17, 65535, ByteList({0xFF, 0xFF}), -1},
        StatCase{"StaminaMinusOne", StatField::Stamina, Area::Vitals, 21, -1, ByteList({0xFF, 0xFF}), -1},
        StatCase{"StaminaLow16Bits", StatField::Stamina, Area::Vitals, 21, 0x12345, ByteList({0x45, 0x23}), 0x2345},
        StatCase{"Level", StatField::Level, Area::Vitals, 24, 99, ByteList({99, 0, 0, 0}), 99}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(VitalsViews, ViewStartingOneByteIntoAWordShowsItsUpperBits) {
  model::CharacterRecord record;
  // MaxLife covers bytes 1 to 4, so 0x64 is its lowest byte and reads as 100. Byte 0 lies outside
  // the view.
  const Bytes start = ByteList({0x00, 0x64, 0x00, 0x00, 0x00});
  std::copy(start.begin(), start.end(), record.VitalsBlock.begin());
  EXPECT_EQ(record.Get(model::Vitals::MaxLife), 100);
  // Byte 4 is the view's highest byte, so 0x80 there sets the sign bit.
  record.VitalsBlock[4] = 0x80;
  EXPECT_LT(record.Get(model::Vitals::MaxLife), 0);
}

TEST(VitalsViews, WritingMaxLifeReplacesTheNextWordsLowestByte) {
  model::CharacterRecord record;
  record.VitalsBlock[0] = 0x37;
  // Byte 4 belongs to the view and is overwritten by the top byte of 200, which is zero. Bytes 0
  // and 5 lie on either side and must keep their values.
  record.VitalsBlock[4] = 0x80;
  record.VitalsBlock[5] = 0x5C;
  record.Set(model::Vitals::MaxLife, 200);
  EXPECT_EQ(fixture::Slice(record.VitalsBlock, 0, 6), ByteList({0x37, 0xC8, 0, 0, 0, 0x5C}));
}

TEST(HeaderFields, ReadLittleEndianAtTheirOffsets) {
  model::CharacterRecord record;
  const Bytes classAndLevel = ByteList({0x03, 0x00, 0x2A, 0x01});
  // The class fills bytes 34 and 35 and the level 36 and 37. The 0x2A at 36 would show up in
  // ClassId if that were read wider than two bytes.
  std::copy(classAndLevel.begin(), classAndLevel.end(), record.Header.begin() + 34);
  record.Header[25] = 0x0C;
  record.Header[561] = 0x00;
  // Bytes 00 30 E0 00 make 0x00E03000: 0x30 in the second byte gives bits 12 and 13, and 0xE0 in
  // the third gives bits 21 to 23.
  record.Header[562] = 0x30;
  record.Header[563] = 0xE0;
  record.Header[564] = 0x00;
  EXPECT_EQ(record.Get(model::Header::ClassId), 3);
  EXPECT_EQ(record.Get(model::Header::CharSelectLevel), 0x012A);
  EXPECT_EQ(record.Get(model::Header::DifficultyProgress), 0x0C);
  EXPECT_EQ(record.Get(model::Header::StatFlags), 0x00E03000u);
}

}  // namespace
