/*
 * Checks that quest flags land on their own two header bytes and nowhere else. Where the place
 * matters, a test copies the header, applies one change through the model and compares the whole
 * header with the patched copy, so a stray write fails as surely as a wrong value. Calls with an
 * act, quest or difficulty out of range must leave the header as it was.
 */
#include <gtest/gtest.h>

#include "SaveFileBuilder.h"
#include "RecordIo.h"
#include "model/Quests.h"

namespace {

using fixture::Bytes;

Bytes HeaderOf(const model::CharacterRecord& record) { return Bytes(record.Header.begin(), record.Header.end()); }

// Quest pair offsets in the file, per difficulty, act and quest.
struct QuestPlace {
  int Act;
  int Quest;
  std::size_t Normal;
  std::size_t Nightmare;
  std::size_t Hell;
};

// The places follow 142 + 96 * difficulty + 16 * act + 2 * quest: act 3, quest 2 on the last
// difficulty is 142 + 192 + 48 + 4 = 386.
constexpr QuestPlace QuestPlaces[] = {
    {0, 0, 142, 238, 334}, {0, 3, 148, 244, 340}, {0, 5, 152, 248, 344}, {1, 0, 158, 254, 350},
    {1, 5, 168, 264, 360}, {2, 0, 174, 270, 366}, {2, 5, 184, 280, 376}, {3, 0, 190, 286, 382},
    {3, 1, 192, 288, 384}, {3, 2, 194, 290, 386},
};

TEST(QuestFlags, EachQuestReadsAndWritesItsOwnPair) {
  for (const QuestPlace& place : QuestPlaces) {
    const std::size_t offsets[3] = {place.Normal, place.Nightmare, place.Hell};
    for (int d = 0; d < 3; ++d) {
      model::CharacterRecord record = fixture::Read(fixture::SaveFile::Patterned().Build());
      // The pair starts at zero, so afterwards it holds just the bits that SetQuestFlags lets
      // through.
      record.Header[offsets[d]] = 0x00;
      record.Header[offsets[d] + 1] = 0x00;
      Bytes expected = HeaderOf(record);
      model::SetQuestFlags(record, d, place.Act, place.Quest, 0xFFFF);
      expected[offsets[d]] = 0x7F;
      expected[offsets[d] + 1] = 0x9C;
      ASSERT_EQ(HeaderOf(record), expected) << d << "/" << place.Act << "/" << place.Quest;
      EXPECT_EQ(model::GetQuestFlags(record, d, place.Act, place.Quest), 0x9C7F);
    }
  }
}

struct FlagsCase {
  std::uint16_t Before;
  std::uint16_t Flags;
  std::uint16_t After;
};

// The managed bits are 0x9C7F: bits 0 to 6, 10 to 12 and 15. The other five, 0x6380, keep what
// they held whatever the caller passes.
TEST(QuestFlags, OnlyTheElevenManagedBitsChange) {
  const FlagsCase cases[] = {
      {0x0000, 0xFFFF, 0x9C7F}, {0xFFFF, 0x0000, 0x6380}, {0x6380, 0x0000, 0x6380},
      {0x0000, 0x0008, 0x0008},  // Stage 4 is bit 3
      {0x0000, 0x1000, 0x1000},  // Completion Flag 2 is bit 12
      {0x6380, 0x9C7F, 0xFFFF},
  };
  for (const FlagsCase& c : cases) {
    model::CharacterRecord record;
    // Written straight to the header, because SetQuestFlags would not store the unmanaged bits of
    // Before.
    record.Set(model::HeaderField<std::uint16_t>{240}, c.Before);
    model::SetQuestFlags(record, 1, 0, 1, c.Flags);
    EXPECT_EQ(model::GetQuestFlags(record, 1, 0, 1), c.After) << std::hex << c.Before << " " << c.Flags;
  }
}

TEST(CowLevelPreset, SetsAndClearsItsBitsOnTheSearchForCainOnly) {
  // The preset sets 0x900E and clears 0x0C71, which together are the managed bits; from 0xFFFF the
  // unmanaged 0x6380 stay, giving 0xF38E.
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {{0x0000, 0x900E}, {0xFFFF, 0xF38E}};
  const std::size_t offsets[3] = {148, 244, 340};
  for (int d = 0; d < 3; ++d) {
    for (const auto& [before, after] : cases) {
      model::CharacterRecord record = fixture::Read(fixture::SaveFile::Patterned().Build());
      record.Set(model::HeaderField<std::uint16_t>{offsets[d]}, before);
      Bytes expected = HeaderOf(record);
      model::ApplyCowLevelPreset(record, d);
      expected[offsets[d]] = static_cast<std::uint8_t>(after);
      expected[offsets[d] + 1] = static_cast<std::uint8_t>(after >> 8);
      EXPECT_EQ(HeaderOf(record), expected) << "difficulty " << d;
    }
  }
}

TEST(QuestNames, PerActInListOrder) {
  EXPECT_EQ(model::QuestCount(0), 6);
  EXPECT_EQ(model::QuestCount(3), 3);
  EXPECT_EQ(model::QuestName(0, 1), "Sister's Burial Grounds");
  EXPECT_EQ(model::QuestName(0, model::CowLevelQuest), "The Search for Cain");
  EXPECT_EQ(model::QuestName(1, 0), "Radament's Lair");
  EXPECT_EQ(model::QuestName(2, 0), "Lam Esen's Tomb");
  EXPECT_EQ(model::QuestName(2, 2), "Khalim's Will");
  EXPECT_EQ(model::QuestName(3, 1), "Terror's End");
  EXPECT_EQ(model::QuestName(3, 2), "Hell's Forge");
  EXPECT_TRUE(model::QuestName(3, 3).empty());
}

TEST(QuestFlags, QuestOutsideTheActChangesNothing) {
  model::CharacterRecord record = fixture::Read(fixture::SaveFile::Patterned().Build());
  const Bytes before = HeaderOf(record);
  model::SetQuestFlags(record, 0, 3, 3, 0xFFFF);
  // By the offset rule, difficulty 3 would fall at 430, still inside the header, so a missing
  // range check would overwrite other data without a crash.
  model::SetQuestFlags(record, 3, 0, 0, 0xFFFF);
  EXPECT_EQ(HeaderOf(record), before);
}

}  // namespace
