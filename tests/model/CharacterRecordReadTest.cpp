/*
 * Builds save files in memory and checks the record that reading them gives. The flag word inside
 * the 581-byte header decides which 4-byte optional fields follow, and so moves every later piece:
 * vitals, skills, item count, items and trailing bytes. One parameterized suite pins those offsets
 * and another pins how the tail splits into items and leftovers. The single tests cover optional
 * values, the untouched header and files that end early, where missing bytes read as zeros instead
 * of failing.
 */
#include <gtest/gtest.h>

#include "SaveFileBuilder.h"
#include "RecordIo.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;
using fixture::Optional;
using fixture::SaveFile;
using fixture::Slice;

// Bits 12 and 13 announce optional fields stored before the vitals block, bits 21 to 23 those
// stored after it.
constexpr std::uint32_t Bit(int n) { return 1u << n; }

// Where the body's pieces land for a choice of presence bits.
struct LayoutCase {
  const char* Name;
  std::uint32_t Flags;
  // Starts at 581, right after the header, and moves by 4 for each of bits 12 and 13. Both set
  // give 589.
  std::size_t VitalsAt;
  // VitalsAt plus 28, plus 4 for each of bits 21 to 23. With all five bits set that is 589 + 28 +
  // 12 = 629.
  std::size_t SkillsTagAt;
  // SkillsTagAt plus 36: a 2-byte tag, 30 skill levels, another 2-byte tag and the 2-byte item
  // count.
  std::size_t FirstItemAt;
};

class BodyLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BodyLayout, FieldsAreTakenFromTheirOffsets) {
  const LayoutCase& c = GetParam();
  // The count says 258 while one item follows, so a reader that trusted the count would be caught.
  // Its two bytes differ, which also catches a swapped byte order.
  const Bytes file = SaveFile::Patterned().Flags(c.Flags).ItemCount(0x0102).Items(1).Build();
  const model::CharacterRecord record = fixture::Read(file);

  EXPECT_EQ(Bytes(record.VitalsBlock.begin(), record.VitalsBlock.end()), Slice(file, c.VitalsAt, 28));
  EXPECT_EQ(Bytes(record.SkillsTag.begin(), record.SkillsTag.end()), ByteList({0xE1, 0xE2}));
  // Ties the table to the file itself: the tag compared above must really start at the offset the
  // case names.
  EXPECT_EQ(file[c.SkillsTagAt], 0xE1);
  EXPECT_EQ(Bytes(record.SkillLevels.begin(), record.SkillLevels.end()), Slice(file, c.SkillsTagAt + 2, 30));
  EXPECT_EQ(Bytes(record.ItemsTag.begin(), record.ItemsTag.end()), Slice(file, c.SkillsTagAt + 32, 2));
  EXPECT_EQ(record.ItemCount, 0x0102);
  ASSERT_EQ(record.Items().size(), 1u);
  EXPECT_EQ(Bytes(record.Items()[0]->Raw.begin(), record.Items()[0]->Raw.end()), Slice(file, c.FirstItemAt, 27));
  EXPECT_EQ(file.size(), c.FirstItemAt + 27);
  EXPECT_TRUE(record.TrailingBytes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PresenceBits, BodyLayout,
    ::testing::Values(LayoutCase{"None", 0, 581, 609, 645},
                      LayoutCase{"SkillPointsOnly", Bit(13), 585, 613, 649},
                      LayoutCase{"StatAndSkillPoints", Bit(12) | Bit(13), 589, 617, 653},
                      LayoutCase{"ExperienceOnly", Bit(21), 581, 613, 649},
                      LayoutCase{"GoldInStashOnly", Bit(23), 581, 613, 649},
                      LayoutCase{"All", fixture::AllPresenceBits, 589, 629, 665},
                      LayoutCase{"OtherBitsOnly", ~fixture::AllPresenceBits, 581, 609, 645}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadCharacterRecord, OptionalFieldsFollowTheirBits) {
  const Bytes file = SaveFile::Patterned()
                         .Flags(fixture::AllPresenceBits | 0x1)
                         .With(Optional::StatPoints, static_cast<std::uint32_t>(-2))
                         .With(Optional::SkillPoints, 7)
                         .With(Optional::Experience, 4294967295u)
                         .With(Optional::GoldOnPerson, 123456)
                         .With(Optional::GoldInStash, static_cast<std::uint32_t>(-9))
                         .Build();
  // Checks the built file before reading it: StatPoints -2 is stored as FE FF FF FF at 581, and
  // SkillPoints follows at 585.
  EXPECT_EQ(Slice(file, 581, 8), ByteList({0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0, 0, 0}));
  const model::CharacterRecord record = fixture::Read(file);
  EXPECT_TRUE(record.HasStatPoints);
  EXPECT_TRUE(record.HasSkillPoints);
  EXPECT_TRUE(record.HasExperience);
  EXPECT_TRUE(record.HasGoldOnPerson);
  EXPECT_TRUE(record.HasGoldInStash);
  // Values with the top bit set show signedness: points and gold read as negative, while
  // Experience stays unsigned and keeps 4294967295.
  EXPECT_EQ(record.StatPoints, -2);
  EXPECT_EQ(record.SkillPoints, 7);
  EXPECT_EQ(record.Experience, 4294967295u);
  EXPECT_EQ(record.GoldOnPerson, 123456);
  EXPECT_EQ(record.GoldInStash, -9);
}

TEST(ReadCharacterRecord, AbsentFieldsAreZeroAndTheirBooleansFalse) {
  // With one field present, its neighbours must neither claim its four bytes nor keep anything of
  // their own.
  const model::CharacterRecord record = fixture::Read(SaveFile::Patterned().Flags(Bit(13)).With(Optional::SkillPoints, 44).Build());
  EXPECT_FALSE(record.HasStatPoints);
  EXPECT_TRUE(record.HasSkillPoints);
  EXPECT_FALSE(record.HasExperience);
  EXPECT_FALSE(record.HasGoldOnPerson);
  EXPECT_FALSE(record.HasGoldInStash);
  EXPECT_EQ(record.StatPoints, 0);
  EXPECT_EQ(record.SkillPoints, 44);
  EXPECT_EQ(record.Experience, 0u);
  EXPECT_EQ(record.GoldOnPerson, 0);
  EXPECT_EQ(record.GoldInStash, 0);
}

TEST(ReadCharacterRecord, HeaderIsKeptByteForByte) {
  // Setting all 32 flag bits shows that bits without a known meaning to the reader also survive in
  // the header.
  const Bytes file = SaveFile::Patterned().Flags(0xFFFFFFFF).Build();
  const model::CharacterRecord record = fixture::Read(file);
  EXPECT_EQ(Bytes(record.Header.begin(), record.Header.end()), Slice(file, 0, 581));
}

struct TailCase {
  const char* Name;
  int Items;
  // Stays below 27, since 27 leftover bytes would themselves form another item. 26 is therefore
  // the longest tail.
  std::size_t TrailingCount;
};

class ItemTail : public ::testing::TestWithParam<TailCase> {};

// Every whole 27-byte piece is an item whatever ItemCount says; the rest is trailing.
TEST_P(ItemTail, WholePiecesBecomeItemsAndTheRestIsKept) {
  const TailCase& c = GetParam();
  Bytes trailing;
  // Bytes count up from 0xC0, so a lost, repeated or shifted trailing byte shows up in the
  // comparison.
  for (std::size_t i = 0; i < c.TrailingCount; ++i) trailing.push_back(static_cast<std::uint8_t>(0xC0 + i));
  const Bytes file = SaveFile::Patterned().ItemCount(2).Items(c.Items).Trailing(trailing).Build();
  const model::CharacterRecord record = fixture::Read(file);

  EXPECT_EQ(record.ItemCount, 2);
  ASSERT_EQ(record.Items().size(), static_cast<std::size_t>(c.Items));
  for (int i = 0; i < c.Items; ++i) {
    const auto expected = fixture::PatternedRecord(i);
    EXPECT_EQ(record.Items()[i]->Raw, expected) << "item " << i;
    // Rows, Columns and Description are not filled by reading; they stay at their defaults until
    // something else sets them.
    EXPECT_EQ(record.Items()[i]->Rows, 0);
    EXPECT_EQ(record.Items()[i]->Columns, 0);
    EXPECT_TRUE(record.Items()[i]->Description.empty());
  }
  EXPECT_EQ(record.TrailingBytes, trailing);
}

INSTANTIATE_TEST_SUITE_P(Tails, ItemTail,
                         ::testing::Values(TailCase{"NoItems", 0, 0}, TailCase{"EndsOnWholeRecord", 1, 0},
                                           TailCase{"FiveAfterLastRecord", 1, 5},
                                           TailCase{"FourRecordsCountTwo", 4, 0},
                                           TailCase{"LongestTrailing", 3, 26},
                                           TailCase{"OnlyTrailing", 0, 26},
                                           TailCase{"ManyRecords", 200, 13}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadCharacterRecord, ShortFileLeavesTheRestZero) {
  Bytes file(300);
  // Setting the lowest bit makes every file byte nonzero, so a zero in the record can't have been
  // copied from the file.
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i | 1);
  const model::CharacterRecord record = fixture::Read(file);

  EXPECT_EQ(Slice(record.Header, 0, 300), file);
  EXPECT_EQ(Slice(record.Header, 300, 281), Bytes(281, 0));
  EXPECT_EQ(record.VitalsBlock, (std::array<std::uint8_t, 28>{}));
  EXPECT_EQ(record.SkillLevels, (std::array<std::uint8_t, 30>{}));
  EXPECT_EQ(record.ItemCount, 0);
  EXPECT_TRUE(record.Items().empty());
  EXPECT_TRUE(record.TrailingBytes.empty());
}

TEST(ReadCharacterRecord, FileCutInsideAnOptionalFieldReadsZeroFromThere) {
  Bytes file = SaveFile::Patterned()
                   .Flags(Bit(12) | Bit(13))
                   .With(Optional::StatPoints, 0x11223344)
                   .With(Optional::SkillPoints, 0x55667788)
                   .Build();
  // The flags at 561 to 564 survive the cut, so StatPoints counts as present. Its stored bytes are
  // 44 33 22 11; the first two remain and the missing upper ones read as zero, giving 0x3344.
  file.resize(583);  // ends two bytes into StatPoints
  const model::CharacterRecord record = fixture::Read(file);
  EXPECT_TRUE(record.HasStatPoints);
  EXPECT_EQ(record.StatPoints, 0x3344);
  EXPECT_EQ(record.SkillPoints, 0);
  EXPECT_EQ(record.VitalsBlock, (std::array<std::uint8_t, 28>{}));
}

TEST(ReadCharacterRecord, EmptyFileGivesAnAllZeroRecord) {
  const model::CharacterRecord record = fixture::Read(Bytes{});
  EXPECT_EQ(record.Header, (std::array<std::uint8_t, 581>{}));
  EXPECT_FALSE(record.HasStatPoints || record.HasSkillPoints || record.HasExperience || record.HasGoldOnPerson ||
               record.HasGoldInStash);
  EXPECT_TRUE(record.Items().empty());
}

}  // namespace
