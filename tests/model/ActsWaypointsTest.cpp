/*
 * Checks how act access and waypoints are kept in a character record's header, for three
 * difficulties with four acts each. The tests change a record through the model's setters and then
 * compare the complete header with an expected copy, so a stray write to a neighbouring byte fails
 * as surely as a wrong value. The getters are read back on the same record. The name tables are
 * checked at the end with zero-based indexes.
 */
#include <gtest/gtest.h>

#include "SaveFileBuilder.h"
#include "RecordIo.h"
#include "model/ActsWaypoints.h"

namespace {

using fixture::Bytes;

// The header with every byte patterned, so untouched bytes are seen to stay.
model::CharacterRecord Patterned() { return fixture::Read(fixture::SaveFile::Patterned().Build()); }

// Copies the header, so a snapshot taken before a call is not changed by it.
Bytes HeaderOf(const model::CharacterRecord& record) { return Bytes(record.Header.begin(), record.Header.end()); }

// Indexed by difficulty, then act: acts lie 16 bytes apart and difficulties 96, so difficulty 1,
// act 2 is 138 + 96 + 32 = 266.
constexpr std::size_t AccessByteOffsets[3][4] = {{138, 154, 170, 186}, {234, 250, 266, 282}, {330, 346, 362, 378}};

// Enabling keeps the other bits, 0x0C becoming 0x0D, while disabling clears the byte as a whole
// instead of going back to 0x0C.
TEST(ActAccess, EnablingOrsInOneAndDisablingWritesZero) {
  for (int d = 0; d < 3; ++d) {
    for (int a = 0; a < 4; ++a) {
      const std::size_t offset = AccessByteOffsets[d][a];
      model::CharacterRecord record = Patterned();
      record.Header[offset] = 0x0C;
      Bytes expected = HeaderOf(record);
      model::SetActEnabled(record, d, a, true);
      expected[offset] = 0x0D;
      EXPECT_EQ(HeaderOf(record), expected) << d << "/" << a;
      model::SetActEnabled(record, d, a, false);
      expected[offset] = 0x00;
      EXPECT_EQ(HeaderOf(record), expected) << d << "/" << a;
    }
  }
}

// Act index 0 reads as enabled whatever its byte holds, even right after it was disabled. For the
// later acts any non-zero value will do, so 0x80 counts although bit 0 is clear. Byte 250 belongs
// to difficulty 1, act 1, and the same act of the other difficulties must not follow it.
TEST(ActAccess, NonZeroByteOrActOneCountsAsEnabled) {
  model::CharacterRecord record;
  EXPECT_TRUE(model::IsActEnabled(record, 1, 0));
  EXPECT_FALSE(model::IsActEnabled(record, 1, 1));
  record.Header[250] = 0x80;
  EXPECT_TRUE(model::IsActEnabled(record, 1, 1));
  EXPECT_FALSE(model::IsActEnabled(record, 0, 1));
  EXPECT_FALSE(model::IsActEnabled(record, 2, 1));
  model::SetActEnabled(record, 0, 0, false);
  EXPECT_TRUE(model::IsActEnabled(record, 0, 0));
}

struct WaypointCase {
  const char* Name;
  int Difficulty;
  int Act;
  std::uint32_t WordBefore;
  // Passed to the setter unshifted, with the act's first waypoint in bit 0.
  std::uint32_t Bits;
  std::uint32_t WordAfter;
  // Differs from Bits where the setter drops some of them.
  std::uint32_t ReadBack;
};

class Waypoints : public ::testing::TestWithParam<WaypointCase> {};

// Each act has nine bits of its difficulty's 32-bit word, starting at bit 9 times the act. For
// ActTwoKeepsOthers, 0x0A5 shifted by 9 is 0x14A00; put into 0xFFFFFFFF with bits 9 to 17 cleared,
// it gives 0xFFFD4BFF.
TEST_P(Waypoints, ReplaceOnlyTheActsBitsOfItsDifficultysWord) {
  const WaypointCase& c = GetParam();
  model::CharacterRecord record = Patterned();
  const std::size_t offset = 438 + 24 * static_cast<std::size_t>(c.Difficulty);
  record.Set(model::Header::WaypointWord(c.Difficulty), c.WordBefore);
  const Bytes before = HeaderOf(record);

  model::SetWaypointBits(record, c.Difficulty, c.Act, c.Bits);

  Bytes expected = before;
  // The word is stored with its lowest byte first, the words of two difficulties 24 bytes apart.
  for (int i = 0; i < 4; ++i) expected[offset + i] = static_cast<std::uint8_t>(c.WordAfter >> (8 * i));
  EXPECT_EQ(HeaderOf(record), expected);
  EXPECT_EQ(model::GetWaypointBits(record, c.Difficulty, c.Act), c.ReadBack);
}

// The fourth act starts at bit 27, so five of its nine bits fit: 0x1FF is stored as 0xF8000000 and
// reads back as 0x1F. Bits above the ninth must not spill into the next act, so 0xFFFFFE00 stores
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Words, Waypoints,
    ::testing::Values(WaypointCase{"ActOneAllOn", 0, 0, 0, 0x1FF, 0x000001FF, 0x1FF},
                      WaypointCase{"ActTwoKeepsOthers", 1, 1, 0xFFFFFFFF, 0x0A5, 0xFFFD4BFF, 0x0A5},
                      WaypointCase{"ActThree", 2, 2, 0, 0x101, 0x04040000, 0x101},
                      WaypointCase{"ActFourKeepsBits30And31WhenGiven", 0, 3, 0xC0000000, 0x1A, 0xD0000000, 0x1A},
                      WaypointCase{"ActFourHighBitsFallOff", 1, 3, 0, 0x1FF, 0xF8000000, 0x1F},
                      WaypointCase{"ExtraBitsIgnored", 2, 0, 0, 0xFFFFFE00, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Three acts of nine bits take 27 of the 32, which leaves 0x1F for the fourth.
TEST(Waypoints, FullWordReadsEveryActFull) {
  model::CharacterRecord record;
  for (int d = 0; d < 3; ++d) record.Set(model::Header::WaypointWord(d), 0xFFFFFFFFu);
  for (int d = 0; d < 3; ++d) {
    for (int a = 0; a < 3; ++a) EXPECT_EQ(model::GetWaypointBits(record, d, a), 0x1FFu);
    EXPECT_EQ(model::GetWaypointBits(record, d, 3), 0x1Fu);
  }
}

// Names are compared letter for letter. An index past the end of an act's list, or an act past the
// last, gives an empty name.
TEST(WaypointNames, ActTableWithItsSpellings) {
  EXPECT_EQ(model::WaypointCount(0), 9);
  EXPECT_EQ(model::WaypointCount(3), 3);
  EXPECT_EQ(model::WaypointName(0, 0), "Rogue Encampment");
  EXPECT_EQ(model::WaypointName(0, 8), "Catacombs");
  EXPECT_EQ(model::WaypointName(1, 6), "Pallace Cellar");
  EXPECT_EQ(model::WaypointName(1, 8), "Canyon of the Magi");
  EXPECT_EQ(model::WaypointName(2, 7), "Travincal");
  EXPECT_EQ(model::WaypointName(3, 0), "Pandemonium Fortress");
  EXPECT_EQ(model::WaypointName(3, 1), "City of the Damned");
  EXPECT_EQ(model::WaypointName(3, 2), "River of Flame");
  EXPECT_TRUE(model::WaypointName(3, 3).empty());
  EXPECT_TRUE(model::WaypointName(4, 0).empty());
}

TEST(Names, DifficultiesAndActs) {
  EXPECT_EQ(model::DifficultyName(0), "Normal");
  EXPECT_EQ(model::DifficultyName(1), "Nightmare");
  EXPECT_EQ(model::DifficultyName(2), "Hell");
  EXPECT_EQ(model::ActName(0), "I");
  EXPECT_EQ(model::ActName(3), "IV");
}

}  // namespace
