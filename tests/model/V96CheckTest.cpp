/*
 * Checks what v96::Check reports about a file and what v96::Fix repairs. Each finding case carries
 * a file with a certain defect and the exact list of findings it must give. Files come from
 * V96Save, or from a finished file with one byte changed and its size and checksum stored anew,
 * since a stale checksum would add a finding of its own. The Fix tests damage the size, the
 * checksum or the tail and compare the repaired bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "V96SaveBuilder.h"
#include "model/NumberText.h"
#include "model/V96Check.h"

namespace model::v96 {
// GoogleTest finds this through the namespace of its argument, so it has to stand in the namespace
// of Finding. Without it a failed comparison would not show the field and text.
void PrintTo(const Finding& finding, std::ostream* os) { *os << finding.Field << ": " << finding.Text; }
}  // namespace model::v96

namespace {

using fixture::ByteList;
using fixture::Bytes;
using namespace fixture::v96;
namespace v96 = model::v96;

// The file is taken by value, so changing a byte never touches the shared Clean file.
Bytes With(Bytes file, std::size_t offset, std::uint8_t value) {
  file[offset] = value;
  return file;
}

// Sealed again after a byte was changed, so that the finding comes alone.
Bytes Sealed(Bytes file) {
  // The size goes in first, because the checksum is taken over the file as it then stands.
  fixture::StoreLE(file, FileSizeAt, static_cast<std::uint32_t>(file.size()), 4);
  fixture::StoreLE(file, ChecksumAt, Checksum(file), 4);
  return file;
}

struct FindingCase {
  // Becomes part of the test name, so it must be unique in the list and made of letters and
  // digits.
  const char* Name;
  Bytes File;
  std::vector<v96::Finding> Findings;
};


class V96Findings : public ::testing::TestWithParam<FindingCase> {};

// The whole list is compared, so an additional finding or another order fails as well.
TEST_P(V96Findings, EachIsReportedWithItsField) { EXPECT_EQ(v96::Check(GetParam().File), GetParam().Findings); }

// Level 2 leaves room for the cases that change just one of the two level fields: a select-screen
// level of 3 then disagrees with the stat.
const Bytes Clean = V96Save().Stat(Level, 2).Build();

// Eight lowercase digits with leading zeros, as in the checksum message: 0x12 gives 0x00000012.
std::string Hex32(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

// A size field that is wrong, under a checksum that is right for it.
FindingCase SizeFieldCase() {
  Bytes file = V96Save().Build();
  fixture::StoreLE(file, FileSizeAt, 900, 4);
  fixture::StoreLE(file, ChecksumAt, Checksum(file), 4);
  return {"FileSize", file,
          {{"fileSize", "The file size field says 900 bytes; the file has " + std::to_string(file.size()) + "."}}};
}

FindingCase ChecksumCase() {
  Bytes file = V96Save().Build();
  // Taken before the field is overwritten. The checker must reach the same value with 0x12345678
  // in place, so the content of the checksum field must not affect the sum.
  const std::uint32_t right = Checksum(file);
  fixture::StoreLE(file, ChecksumAt, 0x12345678, 4);
  return {"Checksum", file, {{"checksum", "The checksum field holds 0x12345678; the bytes give " + Hex32(right) + "."}}};
}

// Stats begin at byte 767, after the two-byte tag, and their ids are 9 bits wide, lowest bit
// first. So 10 00 reads as id 16, and FF 01 is the end id 0x1FF, after which the skills tag is due
// at byte 769. FF 03 is the same end id with one padding bit set. Raw stats do not update the
// select-screen level: it stays at 1 in StatTwice, which gives the second finding there, and
// PaddingBits sets it to 0 to avoid one.
INSTANTIATE_TEST_SUITE_P(
    Files, V96Findings,
    ::testing::Values(
        FindingCase{"Clean", Clean, {}},
        SizeFieldCase(), ChecksumCase(),
        FindingCase{"Byte41", Sealed(With(Clean, 41, 17)), {{"raw.header+41", "Byte 41 holds 17; it is always 16."}}},
        FindingCase{"Byte42", Sealed(With(Clean, 42, 0)), {{"raw.header+42", "Byte 42 holds 0; it is always 30."}}},
        FindingCase{"SelectLevel", Sealed(With(Clean, SelectLevelAt, 3)),
                    {{"charSelectLevel", "The select-screen level is 3; the level stat is 2."}}},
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
                     {"charSelectLevel", "The select-screen level is 1; the level stat is 2."}}},
        FindingCase{"PaddingBits", V96Save().RawStats(ByteList({0xFF, 0x03})).Byte(SelectLevelAt, 0).Build(),
                    {{"raw.stats", "The bits after the stats' end id are not all zero."},
                     {"level", "The stats hold no level; it must be from 1 to 99."}}},
        FindingCase{"LevelAbove99", V96Save().Stat(Level, 120).Build(),
                    {{"level", "The level stat is 120; it must be from 1 to 99."}}},
        FindingCase{"NoSkillsTag", V96Save().RawStats(ByteList({0xFF, 0x01, 0x00})).Build(),
                    {{"skills", "No skills tag \"if\" at byte 769, right after the stats."}}},
        FindingCase{"NoItemListTag", V96Save().RawTail(ByteList({'J', 'm', 0, 0})).Build(),
                    {{"tail", "No item list tag \"JM\" at byte " + std::to_string(V96Save().TailAt()) +
                                   ", right after the skills."}}},
        FindingCase{"GoldAboveLevel", V96Save().Stat(Level, 2).Stat(GoldOnPerson, 20001).Build(),
                    {{"gold.person", "Gold on person 20001 is above 10,000 per level (20000 at level 2); the "
                                            "game sets it to 0 on load."}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(V96Fix, RewritesTheSizeAndTheChecksumAndNothingElse) {
  const Bytes good = V96Save().Tail(300).Build();
  Bytes file = good;
  fixture::StoreLE(file, FileSizeAt, 77, 4);
  fixture::StoreLE(file, ChecksumAt, 0xCAFEF00D, 4);
  // Both damaged fields must be reported first, so that the empty list at the end shows the
  // repair.
  ASSERT_EQ(v96::Check(file).size(), 2u);

  const v96::FixResult result = v96::Fix(file);
  EXPECT_EQ(result.OldSize, 77u);
  EXPECT_EQ(result.NewSize, good.size());
  EXPECT_EQ(result.OldChecksum, 0xCAFEF00Du);
  EXPECT_EQ(result.NewChecksum, Checksum(good));
  EXPECT_EQ(file, good);
  EXPECT_TRUE(v96::Check(file).empty());
}

// A hex-edited byte in the tail: only the checksum was wrong.
TEST(V96Fix, AfterAHexEditOnlyTheChecksumChanges) {
  Bytes file = V96Save().Tail(50).Build();
  // Flipping a bit always changes the byte, whatever the tail held, and leaves the length alone,
  // so the old and new sizes agree.
  file.back() ^= 0x40;
  const v96::FixResult result = v96::Fix(file);
  EXPECT_EQ(result.OldSize, result.NewSize);
  EXPECT_NE(result.OldChecksum, result.NewChecksum);
  EXPECT_EQ(result.NewChecksum, Checksum(file));
}

TEST(V96Fix, AFileTooShortForItsSealIsRefused) {
  Bytes file(15, 0);
  EXPECT_THROW(v96::Fix(file), model::ConversionError);
  // Fix must throw before it stores anything: a size of 15 written to the buffer would show among
  // the zeros. Check does not throw for the same file but reports one finding.
  EXPECT_EQ(file, Bytes(15, 0));
  EXPECT_EQ(v96::Check(file).size(), 1u);
}

}  // namespace
