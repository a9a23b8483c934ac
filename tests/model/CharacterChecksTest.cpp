/*
 * Checks the findings that CheckSave reports for a save, and the repair of size and checksum by
 * Fix. Builders make a save that draws no finding, a case spoils one thing, and the findings are
 * compared by field, text and order. Faults and warnings are filtered apart, so a case can demand
 * one kind and rule out the other. Later tests cover how the rating of a rule depends on the
 * release, and end with real save files. A save changed after it was built must be sealed again,
 * or its stale checksum adds a fault of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "V96SaveBuilder.h"
#include "model/NumberText.h"
#include "MaskSaveBuilder.h"
#include "RealSaves.h"
#include "model/CharacterChecks.h"
#include "model/SaveSeal.h"

namespace model {
// GoogleTest finds this by the argument's namespace, so it has to stand in model to be used in
// failure messages.
void PrintTo(const CheckFinding& finding, std::ostream* os) {
  *os << (finding.Rating == Severity::Fault ? "fault " : "warning ") << finding.Field << ": " << finding.Text;
}
}  // namespace model

namespace {

using fixture::ByteList;
using fixture::Bytes;
using namespace fixture::v96;
namespace v96 = model::v96;

// Takes the file by value, so the shared Clean save is not changed by a case built from it.
Bytes With(Bytes file, std::size_t offset, std::uint8_t value) {
  file[offset] = value;
  return file;
}

// Sealed again after a byte was changed, so that the finding comes alone.
Bytes Sealed(Bytes file) {
  // The size goes in first, because the checksum has to be right for the file with its new size
  // field.
  fixture::StoreLE(file, FileSizeAt, static_cast<std::uint32_t>(file.size()), 4);
  fixture::StoreLE(file, ChecksumAt, Checksum(file), 4);
  return file;
}

// A finding without its rating, which the two filters below have already sorted out.
struct Expected {
  std::string Field;
  std::string Text;
  bool operator==(const Expected&) const = default;
};

void PrintTo(const Expected& finding, std::ostream* os) { *os << finding.Field << ": " << finding.Text; }

// Keeps the order in which CheckSave reports, so the expected lists are sensitive to order as well
// as content.
std::vector<Expected> Faults(std::span<const std::uint8_t> file) {
  std::vector<Expected> faults;
  for (const model::CheckFinding& finding : model::CheckSave(file))
    if (finding.Rating == model::Severity::Fault) faults.push_back({finding.Field, finding.Text});
  return faults;
}

std::vector<Expected> Warnings(std::span<const std::uint8_t> file) {
  std::vector<Expected> warnings;
  for (const model::CheckFinding& finding : model::CheckSave(file))
    if (finding.Rating == model::Severity::Warning) warnings.push_back({finding.Field, finding.Text});
  return warnings;
}

// One save and the complete list of faults it must draw; an empty list means none.
struct FindingCase {
  const char* Name;
  Bytes File;
  std::vector<Expected> Findings;
};


class V96Findings : public ::testing::TestWithParam<FindingCase> {};

// Only faults are compared here, so a warning on the same save does not fail a case.
TEST_P(V96Findings, EachFaultIsReportedWithItsField) { EXPECT_EQ(Faults(GetParam().File), GetParam().Findings); }

// Level 2 rather than 1, so that the select-screen case can name two levels, 3 and 2, that both
// differ from the builder's 1.
const Bytes Clean = V96Save().Stat(Level, 2).Build();

// Gives eight lowercase digits with leading zeros, as the checksum message prints them; with the
// prefix and the closing zero byte that is 11 characters.
std::string Hex32(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

// A size field that is wrong, under a checksum that is right for it.
FindingCase SizeFieldCase() {
  // The size is spoiled before the checksum is computed, so the checksum is right and the size
  // fault comes alone.
  Bytes file = V96Save().Build();
  fixture::StoreLE(file, FileSizeAt, 900, 4);
  fixture::StoreLE(file, ChecksumAt, Checksum(file), 4);
  return {"FileSize", file,
          {{"fileSize", "The file size field says 900 bytes; the file has " + std::to_string(file.size()) + "."}}};
}

FindingCase ChecksumCase() {
  Bytes file = V96Save().Build();
  // Taken while the file is still intact, as the message must name the value the bytes give.
  const std::uint32_t right = Checksum(file);
  fixture::StoreLE(file, ChecksumAt, 0x12345678, 4);
  return {"Checksum", file, {{"checksum", "The checksum field holds 0x12345678; the bytes give " + Hex32(right) + "."}}};
}

// Cases that edit built bytes go through Sealed, while those that only use the builder need no
// resealing. Stat ids are nine bits, lowest first: 10 00 reads as id 16, and FF 01 as the end id
// 0x1FF. In PaddingBits, FF 03 has the tenth bit set too, which is the padding fault. In
// NoSkillsTag the stats start at byte 767 and end after two bytes, so the tag is looked for at
// 769. StatTwice draws a second fault because raw stats leave the select-screen level at 1 while
// the level read is 2.
INSTANTIATE_TEST_SUITE_P(
    Files, V96Findings,
    ::testing::Values(
        FindingCase{"Clean", Clean, {}},
        SizeFieldCase(), ChecksumCase(),
        FindingCase{"Byte41", Sealed(With(Clean, 41, 17)), {{"raw.header+41", "Byte 41 holds 17; it is always 16."}}},
        FindingCase{"Byte42", Sealed(With(Clean, 42, 0)), {{"raw.header+42", "Byte 42 holds 0; it is always 30."}}},
        FindingCase{"SelectLevel", Sealed(With(Clean, SelectLevelAt, 3)),
                    {{"charSelectLevel", "The select-screen level is 3; the level is 2."}}},
        FindingCase{"AssassinUnexpanded", V96Save().Byte(ClassAt, 6).Build(),
                    {{"class", "The class is Assassin, but the expansion status bit is clear."}}},
        FindingCase{"UnknownClass", V96Save().Byte(ClassAt, 7).Byte(StatusAt, 0x20).Build(),
                    {{"class", "The class 7 is none of the 7 classes."}}},
        FindingCase{"QuestTag", Sealed(With(Clean, QuestsAt + 1, 'O')),
                    {{"raw.header+335", "The section at byte 335 opens with 57 4F 6F 21 06 00 00 00 2A 01 instead of "
                                "57 6F 6F 21 06 00 00 00 2A 01."}}},
        FindingCase{"WaypointSize", Sealed(With(Clean, WaypointsAt + 6, 81)),
                    {{"raw.header+633", "The section at byte 633 opens with 57 53 01 00 00 00 51 00 instead of "
                                   "57 53 01 00 00 00 50 00."}}},
        FindingCase{"NpcTag", Sealed(With(Clean, NpcsAt, 0x02)),
                    {{"raw.header+713", "The section at byte 713 opens with 02 77 34 00 instead of 01 77 34 00."}}},
        FindingCase{"NoStatsTag", Sealed(With(Clean, 765, 'G')), {{"raw.stats", "No stats tag \"gf\" at byte 765."}}},
        FindingCase{"UnknownStat", V96Save().RawStats(ByteList({0x10, 0x00, 0xFF})).Build(),
                    {{"raw.stats", "The stats hold the id 16 at byte 767, which is none of the 16 known stats; what "
                               "follows cannot be read."}}},
        FindingCase{"StatTwice", V96Save().RawStats(PackStats({{Level, 2}, {Strength, 5}, {Strength, 6}})).Build(),
                    {{"strength", "The stats hold this stat 2 times; the last one counts."},
                     {"charSelectLevel", "The select-screen level is 1; the level is 2."}}},
        FindingCase{"PaddingBits", V96Save().RawStats(ByteList({0xFF, 0x03})).Byte(SelectLevelAt, 0).Build(),
                    {{"raw.stats", "The bits after the stats' end id are not all zero."},
                     {"level", "The level is 0; it must be from 1 to 99."}}},
        FindingCase{"LevelAbove99", V96Save().Stat(Level, 120).Build(),
                    {{"level", "The level is 120; it must be from 1 to 99."}}},
        FindingCase{"NoSkillsTag", V96Save().RawStats(ByteList({0xFF, 0x01, 0x00})).Build(),
                    {{"skills", "No skills tag \"if\" at byte 769, right after the stats."}}},
        FindingCase{"NoItemListTag", V96Save().RawTail(ByteList({'J', 'm', 0, 0})).Build(),
                    {{"tail", "No item list tag \"JM\" at byte " + std::to_string(V96Save().TailAt()) +
                                   ", right after the skills."}}},
        FindingCase{"GoldAboveLevel", V96Save().Stat(Level, 2).Stat(GoldOnPerson, 20001).Build(),
                    {{"gold.person", "Gold on the person is 20,001; a level-2 character carries at most 20,000 "
                                     "(10,000 per level)."}}},
        FindingCase{"StashAbove2500000", V96Save().Stat(GoldInStash, 2500001).Build(),
                    {{"gold.stash", "Gold in the stash is 2,500,001; the stash holds at most 2,500,000."}}},
        FindingCase{"NameOfOneLetter", V96Save().Name("A").Build(),
                    {{"name", "The name 'A' has 1 character; a name has 2 to 15."}}},
        FindingCase{"NameWithADigit", V96Save().Name("Ab1").Build(),
                    {{"name", "The name 'Ab1' holds '1'; a name holds letters and at most one '-' or '_'."}}},
        FindingCase{"NameWithTwoMarks", V96Save().Name("A-b_c").Build(),
                    {{"name", "The name 'A-b_c' holds 2 of '-' and '_'; one at most."}}},
        FindingCase{"NameOpeningWithAMark", V96Save().Name("_Ab").Build(), {{"name", "The name '_Ab' begins with '_'."}}},
        FindingCase{"NameFieldFull", V96Save().Name("ABCDEFGHIJKLMNOP").Build(),
                    {{"name", "The name field holds no zero byte."}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Fix works in place and returns the old and new values. The comparison with the intact save shows
// that the 300 tail bytes and the rest came through untouched.
TEST(V96Fix, RewritesTheSizeAndTheChecksumAndNothingElse) {
  const Bytes good = V96Save().Tail(300).Build();
  Bytes file = good;
  fixture::StoreLE(file, FileSizeAt, 77, 4);
  fixture::StoreLE(file, ChecksumAt, 0xCAFEF00D, 4);
  // Makes sure both fields are really wrong before the repair, so the empty list at the end means
  // something.
  ASSERT_EQ(Faults(file).size(), 2u);

  const v96::FixResult result = v96::Fix(file);
  EXPECT_EQ(result.OldSize, 77u);
  EXPECT_EQ(result.NewSize, good.size());
  EXPECT_EQ(result.OldChecksum, 0xCAFEF00Du);
  EXPECT_EQ(result.NewChecksum, Checksum(good));
  EXPECT_EQ(file, good);
  EXPECT_TRUE(Faults(file).empty());
}

// A hex-edited byte in the tail: only the checksum was wrong.
TEST(V96Fix, AfterAHexEditOnlyTheChecksumChanges) {
  Bytes file = V96Save().Tail(50).Build();
  // Flipping a bit keeps the length, so the size field stays right.
  file.back() ^= 0x40;
  const v96::FixResult result = v96::Fix(file);
  EXPECT_EQ(result.OldSize, result.NewSize);
  EXPECT_NE(result.OldChecksum, result.NewChecksum);
  EXPECT_EQ(result.NewChecksum, Checksum(file));
}

// Fix throws and leaves the bytes as they were, whereas CheckSave reports such a file as a single
// fault instead of throwing.
TEST(V96Fix, AFileTooShortForItsSealIsRefused) {
  Bytes file(15, 0);
  EXPECT_THROW(v96::Fix(file), model::ConversionError);
  EXPECT_EQ(file, Bytes(15, 0));
  EXPECT_EQ(Faults(file).size(), 1u);
}

// The warnings: values play cannot reach. Each case holds no fault.
struct WarningCase {
  // The name shown for the case in the test output.
  const char* Name;
  Bytes File;
  std::vector<Expected> Warnings;
};

class PlayRules : public ::testing::TestWithParam<WarningCase> {};

// Both lists are compared in full, so a rule that turns from a warning into a fault fails here
// twice.
TEST_P(PlayRules, WarnWithoutAFault) {
  EXPECT_EQ(Faults(GetParam().File), std::vector<Expected>{});
  EXPECT_EQ(Warnings(GetParam().File), GetParam().Warnings);
}

// An Amazon of the game's starting attributes, no skill points spent.
V96Save Fresh() {
  // Clears the 30 skills and the 48 quest words of each difficulty, so no spent point or quest
  // reward enters the totals. It returns the builder, not the bytes, for a case to add its own
  // change before building.
  V96Save save;
  for (int i = 0; i < 30; ++i) save.Skill(i, 0);
  for (int d = 0; d < 3; ++d)
    for (int w = 0; w < 48; ++w) save.Word(QuestWordAt(d, w), 0);
  return save;
}

// Each case keeps the other totals right so that one warning stands alone. Level 3 is two levels
// up, hence 10 stat points and 2 skill points; it spans 1,500 to 3,749 experience, so 1,200 is too
// little and 4,000 too much. Level 22 earns 21 skill points and 105 stat points; putting the 21
// into one skill balances the total and leaves only the limit of 20 broken. Quest word 0x1001
// marks a reward as earned, which raises the expected total. Byte 689 is 641 plus two waypoint
// blocks of 24 bytes.
INSTANTIATE_TEST_SUITE_P(
    Saves, PlayRules,
    ::testing::Values(
        WarningCase{"Fresh", Fresh().Build(), {}},
        WarningCase{"ExperienceBelowTheLevel", Fresh().Stat(Level, 3).Stat(StatPoints, 10).Stat(SkillPoints, 2)
                                                    .Stat(Experience, 1200).Build(),
                    {{"experience", "Experience 1,200 is below 1,500, where level 3 begins."}}},
        WarningCase{"ExperienceOfTheNextLevel", Fresh().Stat(Level, 3).Stat(StatPoints, 10).Stat(SkillPoints, 2)
                                                     .Stat(Experience, 4000).Build(),
                    {{"experience", "Experience 4,000 has reached level 4 (3,750); the level is 3."}}},
        WarningCase{"AttributesShort", Fresh().Stat(Strength, 15).Build(),
                    {{"statPoints", "The attributes and unspent points add up to 75; a level-1 Amazon gets 80 in "
                                    "play (80, 5 per level, 5 per Lam Esen's Tome)."}}},
        WarningCase{"LamEsensTomeCounts", Fresh().Word(QuestWordAt(1, 17), 0x1001).Build(),
                    {{"statPoints", "The attributes and unspent points add up to 80; a level-1 Amazon gets 85 in "
                                    "play (80, 5 per level, 5 per Lam Esen's Tome)."}}},
        WarningCase{"DenOfEvilGivesASkillPoint", Fresh().Word(QuestWordAt(0, 1), 0x1001).Stat(SkillPoints, 1).Build(), {}},
        WarningCase{"TheFallenAngelGivesTwo", Fresh().Word(QuestWordAt(2, 25), 0x1001).Build(),
                    {{"skillPoints", "The skills and unspent skill points add up to 0; a level-1 character gets 2 "
                                     "in play."}}},
        WarningCase{"MoreThanTwentyInASkill", Fresh().Skill(4, 21).Stat(Level, 22).Stat(StatPoints, 105)
                                                   .Stat(Experience, 839864).Build(),
                    {{"skills.4", "Jab holds 21 points; play puts at most 20 in a skill."}}},
        WarningCase{"AWaypointBlockNotOpenedBy0201", Fresh().Byte(641 + 48, 0).Byte(641 + 49, 0).Build(),
                    {{"raw.header+689", "The Hell waypoint block opens with 00 00; the game writes 02 01."}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// One rule, one release, another rating: the tables of the checks.
TEST(CheckRules, GoldRulesAreFaultsOnlyWhereTheReleaseIsSure) {
  const auto rows = model::CheckRules();
  // The row is found by its text, so renaming the rule means changing this test as well.
  const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Name == "gold on the person"; });
  ASSERT_NE(row, rows.end());
  // Each row holds one rating per release group, indexed by the enum's value.
  EXPECT_EQ(row->By[static_cast<std::size_t>(model::ReleaseGroup::V110)], model::Rating::Fault);
  EXPECT_EQ(row->By[static_cast<std::size_t>(model::ReleaseGroup::Resurrected)], model::Rating::Warning);
  EXPECT_EQ(row->By[static_cast<std::size_t>(model::ReleaseGroup::Early)], model::Rating::Warning);

  // The builder's level is 1, so at 10,000 per level 20,000 is twice what the rule allows, and
  // version 97 selects the group that only warns.
  Bytes resurrected = V96Save().Byte(4, 97).Stat(GoldOnPerson, 20000).Build();
  const auto findings = model::CheckSave(resurrected);
  // Looked up by field, so other findings on this save do not matter here.
  const auto gold = std::find_if(findings.begin(), findings.end(), [](const auto& f) { return f.Field == "gold.person"; });
  ASSERT_NE(gold, findings.end());
  EXPECT_EQ(gold->Rating, model::Severity::Warning);
}

// 1.07 and 1.08 have no size or checksum, and their select-screen level is a warning; 1.09 has both as faults.
TEST(CheckRules, EachReleaseByItsOwnRow) {
  using fixture::mask::MaskSave;
  for (std::uint32_t version : {87u, 89u, 92u}) {
    SCOPED_TRACE(version);
    // The untouched save must draw neither fault nor warning, so the single finding below can only
    // come from the edit.
    EXPECT_TRUE(model::CheckSave(MaskSave(version).Build()).empty());
    // The place of this byte depends on the version, so it is asked for rather than fixed.
    const std::size_t selectAt = fixture::mask::PlacesOf(version).SelectLevel;
    Bytes file = MaskSave(version).Build();
    file[selectAt] = 5;
    // Of the three versions only 92 carries a checksum; in the older ones this would overwrite
    // other data.
    if (version == 92) fixture::StoreLE(file, ChecksumAt, Checksum(file), 4);
    const auto findings = model::CheckSave(file);
    ASSERT_EQ(findings.size(), 1u) << testing::PrintToString(findings);
    EXPECT_EQ(findings[0].Field, "charSelectLevel");
    EXPECT_EQ(findings[0].Rating, version == 92 ? model::Severity::Fault : model::Severity::Warning);
  }
  Bytes unsealed = MaskSave(92).Build();
  // The same flip of the last byte is a fault for version 92, whose checksum no longer fits, and
  // goes unnoticed for 87, which has none.
  unsealed.back() ^= 1;
  EXPECT_EQ(Faults(unsealed).size(), 1u);
  Bytes early = MaskSave(87).Build();
  early.back() ^= 1;
  EXPECT_TRUE(model::CheckSave(early).empty());
}

// Every save the game wrote draws no fault; the edited ones draw the warnings their edits explain.
TEST(CheckRealSaves, GoodSavesHaveNoFaultAndTheEditedOnesTheirWarnings) {
  REQUIRE_REAL_SAVES();
  // The two fields warned about together when the points do not add up to what play gives; three
  // of the saves share them.
  const std::vector<std::string> totals{"statPoints", "skillPoints"};
  // File name and the fields of its warnings, in the order reported; an empty list demands a save
  // without warnings.
  const std::vector<std::pair<std::string, std::vector<std::string>>> saves{
      {"d2v107.d2s", {}},   {"d2v108.d2s", {}},  {"d2v109b.d2s", {}}, {"d2v109d.d2s", {}},
      {"d2v110f.d2s", {}},  {"d2v111b.d2s", {}}, {"d2v112a.d2s", {}}, {"d2v113c.d2s", {}},
      {"classic.d2s", {}},  {"nomerc.d2s", totals}, {"ear.d2s", totals}, {"sets.d2s", totals},
      {"golem.d2s", {"skillPoints", "skills.24"}},
  };
  for (const auto& [name, warned] : saves) {
    SCOPED_TRACE(name);
    const Bytes file = fixture::RealSave(name);
    EXPECT_EQ(Faults(file), std::vector<Expected>{});
    std::vector<std::string> fields;
    // Only the fields are compared, so the numbers in the texts need not be repeated for each
    // save.
    for (const Expected& warning : Warnings(file)) fields.push_back(warning.Field);
    EXPECT_EQ(fields, warned);
  }
  EXPECT_EQ(Faults(fixture::RealSave("badcorpseheader.d2s")).size(), 1u);  // its stale checksum
}

}  // namespace
