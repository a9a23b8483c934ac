/*
 * Checks the setters for stat and skill points, experience and gold, which must keep three things
 * in step: the value in the record, its presence boolean and its bit in the header's flag word.
 * Records start with unrelated flag bits already set, so each comparison of the flag word also
 * shows that a setter left those alone. Gold is further bound by a limit worked out from the
 * level, so the level has to be set before the gold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RecordIo.h"
#include "model/Attributes.h"

namespace {

constexpr std::uint32_t Bit(int n) { return 1u << n; }
constexpr std::uint32_t OtherFlags = 0x81000FFF;  // bits no presence boolean owns

// Only the flag word is filled; the values and booleans stay as a new record has them.
model::CharacterRecord WithOtherFlags() {
  model::CharacterRecord record;
  record.Set(model::Header::StatFlags, OtherFlags);
  return record;
}

std::uint32_t Flags(const model::CharacterRecord& record) { return record.Get(model::Header::StatFlags); }

TEST(Points, PositiveValueSetsTheBooleanAndBitOtherwiseClears) {
  // Member pointers let one loop run the same checks over both kinds of points.
  struct Case {
    std::int32_t (*Set)(model::CharacterRecord&, std::int32_t);
    std::int32_t model::CharacterRecord::*Value;
    bool model::CharacterRecord::*Present;
    std::uint32_t Bit;
  };
  const Case cases[] = {
      {model::SetStatPoints, &model::CharacterRecord::StatPoints, &model::CharacterRecord::HasStatPoints, Bit(12)},
      {model::SetSkillPoints, &model::CharacterRecord::SkillPoints, &model::CharacterRecord::HasSkillPoints, Bit(13)},
  };
  for (const Case& c : cases) {
    model::CharacterRecord record = WithOtherFlags();
    // The positive value goes first, so that the zero after it has a set boolean and bit to clear.
    EXPECT_EQ(c.Set(record, 5), 5);
    EXPECT_EQ(record.*c.Value, 5);
    EXPECT_TRUE(record.*c.Present);
    EXPECT_EQ(Flags(record), OtherFlags | c.Bit);
    for (std::int32_t value : {0, -3}) {
      EXPECT_EQ(c.Set(record, value), value);
      EXPECT_EQ(record.*c.Value, value);  // kept in memory, left out of the file
      EXPECT_FALSE(record.*c.Present);
      EXPECT_EQ(Flags(record), OtherFlags);
    }
  }
}

// The value takes four bytes when present, hence 649 against 645.
TEST(Points, ValueBelowZeroIsLeftOutOfTheWrittenFile) {
  model::CharacterRecord record;
  model::SetStatPoints(record, 9);
  EXPECT_EQ(fixture::Write(record).size(), 649u);
  model::SetStatPoints(record, -1);
  EXPECT_EQ(fixture::Write(record).size(), 645u);
}

struct ExperienceCase {
  double Value;
  std::uint32_t Stored;
};

// The fraction is cut towards zero, then the low 32 bits are kept: -1 gives 4294967295, and
// 4294967297 gives 1. NaN, the infinities and values outside the signed 64-bit range store 0. The
// largest double in range is 2^63 - 1024, whose low half is 2^32 - 1024 = 4294966272.
TEST(SetExperience, TruncatesAndKeepsTheLow32BitsOfTheSigned64BitPart) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const ExperienceCase cases[] = {
      {12.9, 12},          {-1, 4294967295u},  {4294967296.0, 0}, {4294967297.0, 1},  {1e3, 1000},
      {-0.5, 0},           {0, 0},             {9.3e18, 0},       {-9.3e18, 0},        {nan, 0},
      {inf, 0},            {-inf, 0},          {-9223372036854775808.0, 0},
      {9223372036854774784.0, 4294966272u},  // the largest double below 2^63
  };
  for (const ExperienceCase& c : cases) {
    model::CharacterRecord record = WithOtherFlags();
    // A value from before, so that a stored 0 is seen to be written.
    record.Experience = 77;
    EXPECT_EQ(model::SetExperience(record, c.Value), c.Stored) << c.Value;
    EXPECT_EQ(record.Experience, c.Stored);
    // Presence follows the stored number, not the one passed in: 4294967296.0 is positive but
    // stores 0, so it counts as absent.
    EXPECT_EQ(record.HasExperience, c.Stored != 0);
    EXPECT_EQ(Flags(record), OtherFlags | (c.Stored != 0 ? Bit(21) : 0u)) << c.Value;
  }
}

// The limit is (level / 5 + 1) * 50000 in unsigned 32-bit arithmetic. Level -1 becomes 4294967295,
// a fifth of which is 858993459; one more, times 50000, wraps round to 40000.
TEST(GoldLimit, FiftyThousandPerFiveLevelsAndUnsignedWrap) {
  const std::pair<std::int32_t, std::uint32_t> cases[] = {
      {0, 50000}, {4, 50000}, {5, 100000}, {9, 100000}, {99, 1000000}, {-1, 40000}};
  for (const auto& [level, limit] : cases) {
    model::CharacterRecord record;
    record.Set(model::Vitals::Level, level);
    EXPECT_EQ(model::GoldLimit(record), limit) << level;
  }
}

struct GoldCase {
  std::int32_t Level;
  std::int32_t Value;
  std::int32_t Stored;
  // Whether the value was replaced by the limit; a value equal to the limit is not.
  bool Limited;
};

// A negative amount counts as too much, not as none: -5 at level 4 is stored as the limit of
// 50000, just as 50001 is.
TEST(SetGold, LimitsByLevelAndFollowsWithBooleanAndBit) {
  const GoldCase cases[] = {{4, 50000, 50000, false}, {4, 50001, 50000, true}, {4, -5, 50000, true},
                            {5, 100000, 100000, false}, {5, 100001, 100000, true}, {4, 0, 0, false},
                            {4, 1, 1, false}};
  const struct {
    model::GoldPlace Place;
    std::int32_t model::CharacterRecord::*Gold;
    bool model::CharacterRecord::*Present;
    std::uint32_t Bit;
    std::int32_t model::CharacterRecord::*Other;
  } places[] = {{model::GoldPlace::Person, &model::CharacterRecord::GoldOnPerson,
                 &model::CharacterRecord::HasGoldOnPerson, Bit(22), &model::CharacterRecord::GoldInStash},
                {model::GoldPlace::Stash, &model::CharacterRecord::GoldInStash,
                 &model::CharacterRecord::HasGoldInStash, Bit(23), &model::CharacterRecord::GoldOnPerson}};
  for (const auto& place : places) {
    for (const GoldCase& c : cases) {
      model::CharacterRecord record = WithOtherFlags();
      record.Set(model::Vitals::Level, c.Level);
      // Gold in the other place must survive the call. It is set here without its presence bit, so
      // that bit is expected to stay clear too.
      record.*place.Other = 31;
      const model::GoldResult result = model::SetGold(record, place.Place, c.Value);
      EXPECT_EQ(result.Stored, c.Stored) << c.Level << " " << c.Value;
      EXPECT_EQ(result.Limited, c.Limited) << c.Level << " " << c.Value;
      EXPECT_EQ(record.*place.Gold, c.Stored);
      EXPECT_EQ(record.*place.Other, 31);
      EXPECT_EQ(record.*place.Present, c.Stored != 0);
      EXPECT_EQ(Flags(record), OtherFlags | (c.Stored != 0 ? place.Bit : 0u));
    }
  }
}

}  // namespace
