// set on a version-96 save: each edit gives the bytes the model's own edit
// gives, a value that does not fit is refused with the field and its limit,
// and the diff lists what changed.
#include <gtest/gtest.h>

#include <functional>

#include "V96RecordIo.h"
#include "V96SaveBuilder.h"
#include "core/Field.h"
#include "core/Hex.h"
#include "core/LaterDiff.h"
#include "core/LaterEdits.h"
#include "model/NumberText.h"
#include "model/V96Edits.h"

namespace {

using fixture::Bytes;
using namespace fixture::v96;
namespace v96 = model::v96;
using v96::Stat;

// The 0x20 in the status byte is what lets class=Assassin and class=Druid pass;
// ADruidKeepsTheExpansionBit builds a save without it and expects class=Druid to be refused. Level
// 10 sets the 100000 limit that the gold test steps over.
model::V96Record Sample() { return ReadAccepted(V96Save().Byte(StatusAt, 0x20).Stat(Level, 10).Tail(64).Build()); }

struct EditCase {
  // Becomes the last part of the test's name, where gtest takes only letters, digits and
  // underscores and wants no two cases alike.
  const char* Name;
  const char* Assignment;
  // The lambdas in the table take auto&; storing them as std::function fixes that parameter to a
  // V96Record.
  std::function<void(model::V96Record&)> ModelEdit;
};

// gtest puts the instantiation's prefix before this name, as Edits/V96SetEdits, so the plain TESTs
// below can use the same suite name without sharing this fixture.
class V96SetEdits : public testing::TestWithParam<EditCase> {};

// Runs the text edit and the model call on two separate samples and compares the encoded bytes, so
// a difference in any stored field shows.
TEST_P(V96SetEdits, GiveTheBytesOfTheModelsEdit) {
  model::V96Record edited = Sample();
  EXPECT_EQ(cli::ApplyEdit(edited, GetParam().Assignment), "");
  model::V96Record expected = Sample();
  GetParam().ModelEdit(expected);
  EXPECT_EQ(model::EncodeEditedV96Record(edited), model::EncodeEditedV96Record(expected));
  // Guards against a case that proves nothing: if both edits left the sample as it was, the
  // comparison above would pass as well.
  EXPECT_NE(model::EncodeEditedV96Record(edited), model::EncodeEditedV96Record(Sample()));
}

// Fixed-point values are counted in 1/256: life 99.75 is 99 * 256 + 192, as 0.75 * 256 = 192.
// Assassin is 6 because classes count from 0 in the order the refusal message lists them.
// Waypoints have one running index per difficulty: acts 1 to 3 take nine each and act 4 three, so
// act 5 starts at 30 and its waypoint 8 is 38.
INSTANTIATE_TEST_SUITE_P(
    Edits, V96SetEdits,
    testing::Values(
        EditCase{"Strength", "strength=1023", [](auto& r) { v96::SetStat(r, Stat::Strength, 1023); }},
        EditCase{"Experience", "experience=4294967295", [](auto& r) { v96::SetStat(r, Stat::Experience, 4294967295); }},
        EditCase{"GoldInStash", "gold.stash=2500000", [](auto& r) { v96::SetStat(r, Stat::GoldInStash, 2500000); }},
        EditCase{"LifeInPoints", "life=99.75", [](auto& r) { v96::SetStat(r, Stat::Life, 99 * 256 + 192); }},
        EditCase{"MaxStaminaWhole", "maxStamina=100", [](auto& r) { v96::SetStat(r, Stat::MaxStamina, 100 * 256); }},
        EditCase{"Level", "level=42", [](auto& r) { v96::SetLevel(r, 42); }},
        EditCase{"Name", "name=Akara", [](auto& r) { v96::SetName(r, "Akara"); }},
        EditCase{"Class", "class=Assassin", [](auto& r) { v96::SetClass(r, 6); }},
        EditCase{"Hardcore", "status.hardcore=true", [](auto& r) { v96::SetStatus(r, v96::Status::Hardcore, true); }},
        EditCase{"Progression", "progression=5", [](auto& r) { v96::SetProgression(r, 5); }},
        EditCase{"Skill", "skills.17=20", [](auto& r) { v96::SetSkillLevel(r, 17, 20); }},
        EditCase{"OneWaypoint", "waypoints.nightmare.act5.8=true", [](auto& r) { v96::SetWaypoint(r, 1, 38, true); }},
        EditCase{"ActOfWaypoints", "waypoints.hell.act4=all", [](auto& r) {
                   // Act 4 follows three acts of nine, so its three waypoints are 27, 28 and 29.
                   for (int w = 27; w < 30; ++w) v96::SetWaypoint(r, 2, w, true);
                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

// An entry set to 0 must stay in the stream at its old place, between Strength and Level; dropping
// it would shorten the stats and move every byte after them.
TEST(V96SetEdits, ZeroKeepsTheStatsEntry) {
  model::V96Record record =
      ReadAccepted(V96Save().RawStats(PackStats({{Strength, 20}, {StatPoints, 5}, {Level, 1}})).Build());
  cli::ApplyEdit(record, "statPoints=0");
  EXPECT_EQ(model::EncodeEditedV96Record(record),
            V96Save().RawStats(PackStats({{Strength, 20}, {StatPoints, 0}, {Level, 1}})).Build());
}

// Returns the message of the refused edit and checks on the way that the refusal left the record's
// bytes alone. An exception of another type leaves this function and fails the test.
std::string Refusal(const char* assignment) {
  model::V96Record record = Sample();
  // Taken before the edit, so that a value written first and refused afterwards would be noticed.
  const Bytes before = model::EncodeV96Record(record);
  try {
    cli::ApplyEdit(record, assignment);
  } catch (const cli::EditRefused& refusal) {
    EXPECT_EQ(model::EncodeV96Record(record), before);
    return refusal.what();
  } catch (const model::ConversionError& refusal) {
    EXPECT_EQ(model::EncodeV96Record(record), before);
    return refusal.what();
  }
  // Matches none of the expected messages, so an edit that wrongly goes through fails the caller's
  // comparison and says why.
  return "accepted";
}

TEST(V96SetEdits, RefusedValuesNameTheFieldAndTheLimit) {
  // The refused number is one above the largest that fits: 1023 is 2^10 - 1, and 33554431 in the
  // next line is 2^25 - 1.
  EXPECT_EQ(Refusal("strength=1024"), "strength must be from 0 to 1023; 1024 does not fit");
  EXPECT_EQ(Refusal("gold.person=33554432"), "gold.person must be from 0 to 33554431; 33554432 does not fit");
  EXPECT_EQ(Refusal("level=100"), "level must be from 1 to 99; 100 does not fit");
  EXPECT_EQ(Refusal("skills.3=256"), "skill level must be from 0 to 255; 256 does not fit");
  // 20.1 * 256 = 5145.6, so the value lies between two steps and is refused, not rounded. The
  // upper limit is 2097151 / 256, the largest count of steps that 21 bits hold.
  EXPECT_EQ(Refusal("life=20.1"),
            "life must be from 0 to 8191.99609375 in steps of 1/256; '20.1' is not a whole number of steps");
  EXPECT_EQ(Refusal("name=ThisNameIsTooLong"), "The name 'ThisNameIsTooLong' has 17 characters; a name has 2 to 15.");
  EXPECT_EQ(Refusal("class=Necro"),
            "'Necro' is not one of Amazon, Sorceress, Necromancer, Paladin, Barbarian, Druid, Assassin");
  EXPECT_EQ(Refusal("strength=ten"), "'ten' is not a valid integer value");
  // Waypoints count from 0 within their act, so 3 is the first index past act 4's three.
  EXPECT_EQ(Refusal("waypoints.normal.act4.3=true"), "waypoints.normal.act4.3: act 4 has the waypoints 0 to 2");
  // A whole act takes all or none, while a single waypoint takes true or false.
  EXPECT_EQ(Refusal("waypoints.normal.act4=some"), "waypoints.normal.act4 is a group of waypoints: give all or none");
  // A field that exists but cannot be set gets an answer of its own, different from that for a
  // name which is not known at all, such as acts.normal.act2 below.
  EXPECT_EQ(Refusal("charSelectLevel=5"), "charSelectLevel is not edited by set; build can write it from a document");
  EXPECT_EQ(Refusal("quests.normal=0"), "quests.normal is not edited by set; build can write it from a document");
  EXPECT_EQ(Refusal("acts.normal.act2=true"), "unknown field: acts.normal.act2");
  EXPECT_EQ(Refusal("strength"), "'strength' is not FIELD=VALUE");
}

// Tries the rule from both sides: the expansion bit cannot be cleared under a Druid, and a record
// without the bit cannot become one.
TEST(V96SetEdits, ADruidKeepsTheExpansionBit) {
  model::V96Record record = Sample();
  cli::ApplyEdit(record, "class=Druid");
  EXPECT_THROW(cli::ApplyEdit(record, "status.expansion=false"), model::ConversionError);
  // Built without Sample's 0x20 in the status byte.
  model::V96Record classic = ReadAccepted(V96Save().Build());
  EXPECT_THROW(cli::ApplyEdit(classic, "class=Druid"), model::ConversionError);
}

// The limit is 10,000 * level 10 = 100000. One more gives a warning as the return value and not an
// exception; exactly 100000 gives none.
TEST(V96SetEdits, GoldAboveTheLevelsLimitIsStoredWithAWarning) {
  model::V96Record record = Sample();
  EXPECT_EQ(cli::ApplyEdit(record, "gold.person=100001"),
            "Gold on person 100001 is above 10,000 per level (100000 at level 10); the game sets it to 0 on load.");
  // The warning does not cut the amount: the value is stored as typed.
  EXPECT_EQ(record.Get(Stat::GoldOnPerson), 100001u);
  EXPECT_EQ(cli::ApplyEdit(record, "gold.person=100000"), "");
}

// Changes one thing of each kind and expects one line for each, in a fixed order: checksum, named
// fields, raw header bytes, tail. A change reported both as a field and as raw bytes would make
// the list longer than five.
TEST(V96Diff, ListsFieldsAndBytesOnce) {
  const model::V96Record before = ReadAccepted(V96Save().Tail(20).Build());
  Bytes edited = V96Save().Stat(Strength, 99).Byte(16, 1).Waypoint(0, 2).Tail(20).Build();
  // With a tail of 20 bytes, the third byte from the end is tail byte 17.
  edited[edited.size() - 3] ^= 0xFF;
  const model::V96Record after = ReadAccepted(edited);
  const std::vector<std::string> lines = cli::DiffRecords(before, after);
  // The stream is as long as before: the size stays, the checksum moves.
  ASSERT_EQ(lines.size(), 5u) << testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "checksum: \"" + cli::Hex32(fixture::LoadLE(model::EncodeV96Record(before), ChecksumAt, 4)) +
                          "\" -> \"" + cli::Hex32(fixture::LoadLE(edited, ChecksumAt, 4)) + "\"");
  EXPECT_EQ(lines[1], "strength: 20 -> 99");
  EXPECT_EQ(lines[2], "waypoints.normal.act1[2]: false -> true");
  // This header byte is listed by its offset in hexadecimal, as a raw byte, not under a field
  // name.
  EXPECT_EQ(lines[3], "raw.header+16: 2b -> 01");
  // 17 * 29 + 7 = 500, which is 0xf4 in its low byte, and inverted 0x0b. The diff's offset is 21
  // and not 17, since it counts from four bytes before the builder's tail.
  EXPECT_EQ(lines[4], "tail+21: f4 -> 0b");  // pattern byte 17 of the tail, 17 * 29 + 7, inverted
  EXPECT_TRUE(cli::DiffRecords(before, before).empty());
}

// The second stream has an extra Energy entry that holds 0. The difference must still show, as the
// raw bytes of the stats, even though the entry carries no points.
TEST(V96Diff, AnUnusualStreamShowsAsRawBytes) {
  const model::V96Record usual = ReadAccepted(V96Save().RawStats(PackStats({{Level, 1}})).Build());
  const model::V96Record padded = ReadAccepted(V96Save().RawStats(PackStats({{Level, 1}, {Energy, 0}})).Build());
  const std::vector<std::string> lines = cli::DiffRecords(usual, padded);
  // Looks for the line by its start and not by its place, since other lines may stand beside it.
  EXPECT_TRUE(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("raw.stats: "); }) !=
              lines.end())
      << testing::PrintToString(lines);
}

}  // namespace
