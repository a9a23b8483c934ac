/*
 * Checks how a character's name and allowed difficulty are packed into the record header. The
 * store tests prefill the bytes, call the setter and compare a slice that takes in the neighbours
 * on both sides, so a write that spills into them fails too. The reading tests check the getters
 * on bytes set by hand and on what the setters wrote.
 */
#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "model/Identity.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;
using fixture::Slice;

// A header whose name field and both neighbours hold 0xAA.
model::CharacterRecord RecordWithFilledName() {
  model::CharacterRecord record;
  // The end is exclusive, so bytes 7 to 24 are filled, and a byte that the setter leaves alone
  // still reads 0xAA.
  std::fill(record.Header.begin() + 7, record.Header.begin() + 25, 0xAA);
  return record;
}

struct NameCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* Name;
  std::string Text;
  Bytes Field;  // header bytes 7-24: a neighbour, the 16-byte field, a neighbour
};

class NameStore : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameStore, WritesTheTextAndOneZeroInsideTheField) {
  const NameCase& c = GetParam();
  model::CharacterRecord record = RecordWithFilledName();
  model::SetCharacterName(record, c.Text);
  EXPECT_EQ(Slice(record.Header, 7, 18), c.Field);
}

Bytes Aa(std::size_t n) { return Bytes(n, 0xAA); }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Each Field adds up to 18 bytes. "Abc" gives 1 neighbour, 3 letters, the zero and 13 untouched
// bytes, so the rest of the field is not cleared. Sixteen letters lose the last one, since the
// zero needs a place.
INSTANTIATE_TEST_SUITE_P(
    Names, NameStore,
    ::testing::Values(
        NameCase{"Empty", "", Concat({Aa(1), ByteList({0}), Aa(16)})},
        NameCase{"Short", "Abc", Concat({Aa(1), ByteList({'A', 'b', 'c', 0}), Aa(13)})},
        NameCase{"Fifteen", "ABCDEFGHIJKLMNO",
                 Concat({Aa(1), ByteList({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0}),
                         Aa(1)})},
        NameCase{"SixteenIsCut", "ABCDEFGHIJKLMNOP",
                 Concat({Aa(1), ByteList({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0}),
                         Aa(1)})},
        NameCase{"EightBitCharacters", "\xE9\xFF", Concat({Aa(1), ByteList({0xE9, 0xFF, 0}), Aa(14)})}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CharacterName, StopsAtTheFirstZeroOrTheEndOfTheField) {
  model::CharacterRecord record = RecordWithFilledName();
  // With no zero in the field, reading has to stop after 16 bytes, although byte 24 is not zero
  // either.
  EXPECT_EQ(model::CharacterName(record), std::string(16, '\xAA'));
  model::SetCharacterName(record, "Bob");
  EXPECT_EQ(model::CharacterName(record), "Bob");
}

struct DifficultyCase {
  std::uint8_t Before;
  int Choice;
  std::uint8_t After;
};

class DifficultyStore : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyStore, ChangesOnlyBitsZeroTwoAndThree) {
  const DifficultyCase& c = GetParam();
  model::CharacterRecord record;
  record.Header[24] = 0x77;
  record.Header[25] = c.Before;
  record.Header[26] = 0x66;
  model::SetDifficultyAllowed(record, c.Choice);
  EXPECT_EQ(Slice(record.Header, 24, 3), ByteList({0x77, c.After, 0x66}));
}

// Choice 0 clears bits 0, 2 and 3, choice 1 sets 0 and 2 and clears 3, choice 2 sets all three:
// 0x10 becomes 0x1D, bit 1 still clear. Choices 3 and -1 are out of range and change nothing.
INSTANTIATE_TEST_SUITE_P(Choices, DifficultyStore,
                         ::testing::Values(DifficultyCase{0x0F, 0, 0x02}, DifficultyCase{0x0F, 1, 0x07},
                                           DifficultyCase{0x0F, 2, 0x0F}, DifficultyCase{0x10, 2, 0x1D},
                                           DifficultyCase{0x02, 1, 0x07}, DifficultyCase{0xFF, 0, 0xF2},
                                           DifficultyCase{0xFF, 1, 0xF7}, DifficultyCase{0x5A, 3, 0x5A},
                                           DifficultyCase{0x5A, -1, 0x5A}));

TEST(DifficultyAllowed, ReadsBitsTwoAndThreeWithThreeAsHell) {
  const std::pair<std::uint8_t, int> cases[] = {{0x00, 0}, {0xF3, 0}, {0x04, 1}, {0x08, 2}, {0x0C, 2}, {0xFD, 2}};
  for (const auto& [byte, expected] : cases) {
    model::CharacterRecord record;
    record.Header[25] = byte;
    EXPECT_EQ(model::DifficultyAllowed(record), expected) << int(byte);
  }
}

TEST(DifficultyAllowed, EachChoiceReadsBackAsItself) {
  for (int choice = 0; choice < 3; ++choice) {
    model::CharacterRecord record;
    // Both bits start set, so a setter that only added bits would read back 2 for choices 0 and 1.
    record.Header[25] = 0x0C;
    model::SetDifficultyAllowed(record, choice);
    EXPECT_EQ(model::DifficultyAllowed(record), choice);
  }
}

}  // namespace
