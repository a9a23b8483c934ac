/*
 * Checks the edits of a V96Record from the call to the saved bytes. An allowed edit is made on a
 * record read from a built file, the record is encoded, and the result is compared with the file
 * before: size, checksum and select-screen level must follow, the tail must stay, and just the
 * listed header bytes may differ. A refused edit must throw a ConversionError with the exact
 * message and leave the record encoding to its old bytes. Class and expansion bit depend on each
 * other, so the order of those two edits matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "V96RecordIo.h"
#include "V96SaveBuilder.h"
#include "model/NumberText.h"
#include "model/V96Edits.h"

namespace {

using fixture::Bytes;
using fixture::Offsets;
using fixture::Slice;
using namespace fixture::v96;
namespace v96 = model::v96;
using v96::Stat;

struct EditCase {
  const char* Name;
  // Edits the record in place; the test encodes it afterwards.
  std::function<void(model::V96Record&)> Edit;
  Offsets HeaderBytes;  // the header bytes it changes, besides the size and checksum
};

// The header offsets at which two files differ, the size and checksum left out.
Offsets HeaderChanges(const Bytes& before, const Bytes& after) {
  // Offsets are collected in rising order, so the lists in the cases have to be sorted too. Both
  // files must hold at least HeaderSize bytes.
  Offsets changed;
  for (std::size_t i = 0; i < HeaderSize; ++i)
    if (before[i] != after[i] && (i < FileSizeAt || i >= ChecksumAt + 4)) changed.push_back(i);
  return changed;
}

class V96EditCases : public ::testing::TestWithParam<EditCase> {};

// A druid of an expansion character with a 2000-byte tail, so that every edit is allowed.
V96Save Sample() { return V96Save().Byte(StatusAt, 0x20).Byte(ClassAt, 5).Stat(Level, 40).Tail(2000); }

TEST_P(V96EditCases, SizeAndChecksumFollowAndTheTailIsKept) {
  const V96Save sample = Sample();
  const Bytes before = sample.Build();
  model::V96Record record = ReadAccepted(before);
  GetParam().Edit(record);
  const Bytes after = model::EncodeEditedV96Record(record);

  EXPECT_EQ(fixture::LoadLE(after, FileSizeAt, 4), after.size());
  EXPECT_EQ(fixture::LoadLE(after, ChecksumAt, 4), Checksum(after));
  // The level is held twice, as a stat and in the header for the select screen; an edit of one has
  // to carry over to the other.
  EXPECT_EQ(after[SelectLevelAt], record.Get(Stat::Level));
  // The tail is measured from the end, because an edit that adds or removes a stat can change the
  // length of what stands before it.
  const std::size_t tailSize = before.size() - sample.TailAt();
  EXPECT_EQ(Slice(after, after.size() - tailSize, tailSize), Slice(before, sample.TailAt(), tailSize));
  EXPECT_EQ(HeaderChanges(before, after), GetParam().HeaderBytes);

  // What was saved reads back as the edited record.
  const model::V96Record again = ReadAccepted(after);
  EXPECT_EQ(again.Stats, record.Stats);
  EXPECT_EQ(again.Skills, record.Skills);
  // The header bytes of the saved file are laid over the edited record's header, so that the new
  // size and checksum do not count as a difference.
  EXPECT_EQ(again.Header, [&] {
    auto header = record.Header;
    std::copy_n(after.begin(), HeaderSize, header.begin());
    return header;
  }());
}

// Stats and skills lie behind the header, so their lists are empty, except that a level edit also
// changes SelectLevelAt. "Ab" replaces a six-letter name: 20 and 21 get new letters and 22 to 25
// become zero. Waypoint 38 is bit 6 of byte 4, as 38 = 4 * 8 + 6, hence the + 4. Several values
// are the largest that fit, such as 1023 for strength and 33554431 for gold.
INSTANTIATE_TEST_SUITE_P(
    Edits, V96EditCases,
    ::testing::Values(
        EditCase{"StrengthSameWidth", [](auto& r) { v96::SetStat(r, Stat::Strength, 1023); }, {}},
        EditCase{"ExperienceAdded", [](auto& r) { v96::SetStat(r, Stat::Experience, 4294967295); }, {}},
        EditCase{"LifeRemoved", [](auto& r) { v96::SetStat(r, Stat::Life, 0); }, {}},
        EditCase{"GoldInStash", [](auto& r) { v96::SetStat(r, Stat::GoldInStash, 33554431); }, {}},
        EditCase{"Level", [](auto& r) { v96::SetLevel(r, 99); }, {SelectLevelAt}},
        EditCase{"LevelAsAStat", [](auto& r) { v96::SetStat(r, Stat::Level, 2); }, {SelectLevelAt}},
        EditCase{"Name", [](auto& r) { v96::SetName(r, "Ab"); }, {20, 21, 22, 23, 24, 25}},
        EditCase{"LongestName", [](auto& r) { v96::SetName(r, "Abcdefghijklmno"); },
                 {20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}},  // "e" stays at 24
        EditCase{"Class", [](auto& r) { v96::SetClass(r, 6); }, {ClassAt}},
        EditCase{"Hardcore", [](auto& r) { v96::SetStatus(r, v96::Status::Hardcore, true); }, {StatusAt}},
        EditCase{"Died", [](auto& r) { v96::SetStatus(r, v96::Status::Died, true); }, {StatusAt}},
        EditCase{"Progression", [](auto& r) { v96::SetProgression(r, 15); }, {ProgressionAt}},
        EditCase{"SkillLevel", [](auto& r) { v96::SetSkillLevel(r, 29, 20); }, {}},
        EditCase{"FirstWaypoint", [](auto& r) { v96::SetWaypoint(r, 0, 0, true); }, {WaypointBitsAt(0)}},
        EditCase{"LastWaypointOfHell", [](auto& r) { v96::SetWaypoint(r, 2, 38, true); }, {WaypointBitsAt(2) + 4}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(V96Edits, SetsTheBitsTheBuilderReads) {
  model::V96Record record = ReadAccepted(Sample().Build());
  v96::SetWaypoint(record, 1, 9, true);
  v96::SetSkillLevel(record, 3, 12);
  v96::SetStatus(record, v96::Status::Hardcore, true);
  // The builder sets the same things on its own way to the bytes, so equal files show that both
  // agree on each position. 0x24 is the expansion bit 0x20 together with the hardcore bit 0x04.
  const Bytes expected = Sample().Waypoint(1, 9).Skill(3, 12).Byte(StatusAt, 0x24).Build();
  EXPECT_EQ(model::EncodeEditedV96Record(record), expected);
  EXPECT_TRUE(v96::GetWaypoint(record, 1, 9));
  // Waypoint 8 shares a byte with waypoint 9, so this catches a setter that writes more than its
  // own bit.
  EXPECT_FALSE(v96::GetWaypoint(record, 1, 8));
  EXPECT_TRUE(v96::GetStatus(record, v96::Status::Hardcore));
  EXPECT_TRUE(v96::GetStatus(record, v96::Status::Expansion));
  EXPECT_FALSE(v96::GetStatus(record, v96::Status::Died));
}

TEST(V96Edits, ANameIsPaddedWithZeroBytes) {
  // The old name is longer than the new one, so its last seven letters would remain in the file if
  // SetName copied only "Kai".
  model::V96Record record = ReadAccepted(V96Save().Name("Longername").Build());
  v96::SetName(record, "Kai");
  EXPECT_EQ(v96::Name(record), "Kai");
  EXPECT_EQ(Slice(model::EncodeEditedV96Record(record), NameAt, 16),
            Bytes({'K', 'a', 'i', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(V96Edits, QuestWordsAreReadByDifficultyAndIndex) {
  // Difficulty and index are both other than zero, so a lookup that ignored one of them or mixed
  // them up would read another word.
  const model::V96Record record = ReadAccepted(V96Save().Word(QuestWordAt(1, 47), 0x1235).Build());
  EXPECT_EQ(v96::QuestWord(record, 1, 47), 0x1235);
}

struct RefusedCase {
  const char* Name;
  std::function<void(model::V96Record&)> Edit;
  // Compared as a whole, so a change of wording in the model has to be made here as well.
  const char* Message;
};

class V96RefusedEdits : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(V96RefusedEdits, NameTheFieldAndTheLimitAndChangeNothing) {
  const Bytes file = V96Save().Tail(10).Build();
  model::V96Record record = ReadAccepted(file);
  try {
    GetParam().Edit(record);
    // Reached if the edit did not throw. An exception of another type is not caught below and
    // fails the test too.
    FAIL() << "accepted";
  } catch (const model::ConversionError& error) {
    EXPECT_STREQ(error.what(), GetParam().Message);
  }
  // The record must still encode to the bytes it was read from, so an edit has to check its value
  // before it stores anything.
  EXPECT_EQ(model::EncodeV96Record(record), file);
}

// Most values lie one step outside the range: 1024 for ten bits, 2097152 for 21, 33554432 for 25.
// 4294967296 must reach the check in more than 32 bits, or it would arrive as 0 and be accepted.
// Class 5 is within 0 to 6 and is refused for a different reason: this sample has no expansion
// bit.
INSTANTIATE_TEST_SUITE_P(
    Edits, V96RefusedEdits,
    ::testing::Values(
        RefusedCase{"Strength", [](auto& r) { v96::SetStat(r, Stat::Strength, 1024); },
                    "strength must be from 0 to 1023; 1024 does not fit"},
        RefusedCase{"Negative", [](auto& r) { v96::SetStat(r, Stat::Vitality, -1); },
                    "vitality must be from 0 to 1023; -1 does not fit"},
        RefusedCase{"SkillPoints", [](auto& r) { v96::SetStat(r, Stat::SkillPoints, 256); },
                    "skillPoints must be from 0 to 255; 256 does not fit"},
        RefusedCase{"MaxLife", [](auto& r) { v96::SetStat(r, Stat::MaxLife, 2097152); },
                    "maxLife must be from 0 to 2097151; 2097152 does not fit"},
        RefusedCase{"Experience", [](auto& r) { v96::SetStat(r, Stat::Experience, 4294967296); },
                    "experience must be from 0 to 4294967295; 4294967296 does not fit"},
        RefusedCase{"Gold", [](auto& r) { v96::SetStat(r, Stat::GoldOnPerson, 33554432); },
                    "gold.person must be from 0 to 33554431; 33554432 does not fit"},
        RefusedCase{"LevelZero", [](auto& r) { v96::SetLevel(r, 0); }, "level must be from 1 to 99; 0 does not fit"},
        RefusedCase{"Level100", [](auto& r) { v96::SetStat(r, Stat::Level, 100); },
                    "level must be from 1 to 99; 100 does not fit"},
        RefusedCase{"EmptyName", [](auto& r) { v96::SetName(r, ""); }, "name must be 1 to 15 characters; it has 0"},
        RefusedCase{"LongName", [](auto& r) { v96::SetName(r, "Abcdefghijklmnop"); },
                    "name must be 1 to 15 characters; it has 16"},
        RefusedCase{"Class7", [](auto& r) { v96::SetClass(r, 7); }, "class must be from 0 to 6; 7 does not fit"},
        RefusedCase{"DruidUnexpanded", [](auto& r) { v96::SetClass(r, 5); },
                    "class Druid needs the expansion status bit"},
        RefusedCase{"Progression", [](auto& r) { v96::SetProgression(r, 256); },
                    "progression must be from 0 to 255; 256 does not fit"},
        RefusedCase{"SkillIndex", [](auto& r) { v96::SetSkillLevel(r, 30, 1); },
                    "skill index must be from 0 to 29; 30 does not fit"},
        RefusedCase{"SkillLevel", [](auto& r) { v96::SetSkillLevel(r, 0, 256); },
                    "skill level must be from 0 to 255; 256 does not fit"},
        RefusedCase{"Waypoint", [](auto& r) { v96::SetWaypoint(r, 0, 39, true); },
                    "waypoint must be from 0 to 38; 39 does not fit"},
        RefusedCase{"Difficulty", [](auto& r) { v96::SetWaypoint(r, 3, 0, true); },
                    "difficulty must be from 0 to 2; 3 does not fit"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(V96Edits, AnExpansionClassKeepsItsExpansionBit) {
  model::V96Record record = ReadAccepted(Sample().Build());
  EXPECT_THROW(v96::SetStatus(record, v96::Status::Expansion, false), model::ConversionError);
  // The class has to change first. While the record is a druid the expansion bit cannot be
  // cleared; class 0 does not need it, so the same call then succeeds.
  v96::SetClass(record, 0);
  v96::SetStatus(record, v96::Status::Expansion, false);
  EXPECT_FALSE(v96::GetStatus(record, v96::Status::Expansion));
}

// Gold on person above 10,000 per level is stored, with a warning.
TEST(V96Edits, GoldAboveTheLevelsLimitIsKeptWithAWarning) {
  model::V96Record record = ReadAccepted(V96Save().Stat(Level, 3).Build());
  // The limit is 3 * 10,000 = 30000 and still belongs to the allowed range, so the warning starts
  // at 30001. SetStat returns the stored value and does not warn by itself; the caller asks
  // GoldOnPersonWarning afterwards.
  EXPECT_EQ(v96::SetStat(record, Stat::GoldOnPerson, 30000), 30000u);
  EXPECT_EQ(v96::GoldOnPersonWarning(record.Stats), std::nullopt);
  EXPECT_EQ(v96::SetStat(record, Stat::GoldOnPerson, 30001), 30001u);
  EXPECT_EQ(v96::GoldOnPersonWarning(record.Stats),
            "Gold on person 30001 is above 10,000 per level (30000 at level 3); the game sets it to 0 on load.");
}

}  // namespace
