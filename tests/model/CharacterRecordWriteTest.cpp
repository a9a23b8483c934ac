/*
 * Checks writing from both ends: reading a file and writing it must give the same bytes, and a
 * record changed in memory must be laid out from its current members. Output goes through a sink,
 * through an encoder that returns a byte vector, or is only compared by WritesAs, and the tests
 * hold these to the same layout. A sink with limited room shows which part a failure is blamed on.
 * The last tests cover SyncStatFlags, which brings the header's flag word in line with the
 * presence booleans; writing alone follows the booleans.
 */
#include <gtest/gtest.h>

#include <bit>

#include "SaveFileBuilder.h"
#include "RecordIo.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;
using fixture::SaveFile;
using fixture::Slice;

constexpr std::uint32_t Bit(int n) { return 1u << n; }

// The shortest file the presence bits of a header allow.
std::size_t RequiredLength(std::span<const std::uint8_t> file) {
  // Slice is asked for no more bytes than the prefix has, as it may be shorter than the header.
  Bytes header = Slice(file, 0, std::min<std::size_t>(file.size(), 581));
  // Zero-fills a cut header, so a partly present flag word counts just the bits that survived.
  // With all flags set, a 563-byte prefix keeps bits 0 to 15, so bits 12 and 13 count and the
  // result is 653.
  header.resize(581);
  const std::uint32_t flags = model::LoadLE<std::uint32_t>(header, 561);
  // Header, 4 bytes per presence bit, 28 for vitals and 36 for skills, tags and item count: 645
  // with no bits set, 665 with all five.
  return 581 + 4 * static_cast<std::size_t>(std::popcount(flags & fixture::AllPresenceBits)) + 28 + 36;
}

Bytes PaddedTo(Bytes bytes, std::size_t length) {
  // Longer input passes through unchanged; this never cuts bytes off.
  if (bytes.size() < length) bytes.resize(length, 0);
  return bytes;
}

struct RoundTripCase {
  const char* Name;
  std::uint32_t Flags;
  int Items;
  Bytes Trailing;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, WritingWhatWasReadGivesTheFileBack) {
  const RoundTripCase& c = GetParam();
  const Bytes file = SaveFile::Patterned().Flags(c.Flags).Items(c.Items).Trailing(c.Trailing).Build();
  EXPECT_EQ(fixture::Write(fixture::Read(file)), file);
  const Bytes encoded = model::EncodeCharacterRecord(fixture::Read(file));
  EXPECT_EQ(encoded, file);
  // Equal capacity and size mean the encoder worked out the full length beforehand. A vector that
  // grew while being filled would usually end up with spare room.
  EXPECT_EQ(encoded.capacity(), file.size()) << "sized once, never grown";
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RoundTrip,
    ::testing::Values(RoundTripCase{"Bare", 0, 0, {}}, RoundTripCase{"AllOptional", fixture::AllPresenceBits, 2, {}},
                      RoundTripCase{"EveryFlagBit", 0xFFFFFFFF, 3, {9, 8, 7, 6, 5}},
                      RoundTripCase{"SkillPointsOnly", Bit(13), 1, {}},
                      RoundTripCase{"GoldOnly", Bit(22) | Bit(23), 0, Bytes(26, 0xAB)},
                      RoundTripCase{"ManyItems", Bit(21), 100, {1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// WritesAs tells the bytes a save would write now from any others, wherever
// they differ: in the header, the body, an item, the trailing bytes, or in length.
TEST(WritesAs, TrueOnlyForTheBytesTheRecordWrites) {
  const Bytes file = SaveFile::Patterned().Flags(fixture::AllPresenceBits).Items(3).Trailing({1, 2, 3}).Build();
  const model::CharacterRecord record = fixture::Read(file);
  EXPECT_TRUE(model::WritesAs(record, file));

  // Counts back from the end over 3 trailing bytes and three 27-byte items. Here that is 749 - 3 -
  // 81 = 665, which is also where the body ends when all optional fields are present.
  const std::size_t firstItem = file.size() - 3 - 3 * 27;
  struct Change {
    const char* Where;
    std::size_t Offset;
  };
  for (const Change& change : {Change{"header", 10}, Change{"body", 600}, Change{"first item", firstItem},
                               Change{"last item", firstItem + 3 * 27 - 1}, Change{"trailing", file.size() - 1}}) {
    Bytes other = file;
    // Flipping one bit always changes the byte, whatever value the pattern put there.
    other[change.Offset] ^= 0x01;
    EXPECT_FALSE(model::WritesAs(record, other)) << change.Where;
  }
  EXPECT_FALSE(model::WritesAs(record, Slice(file, 0, file.size() - 1))) << "a byte short";
  Bytes longer = file;
  longer.push_back(0);
  EXPECT_FALSE(model::WritesAs(record, longer)) << "a byte more";
  EXPECT_FALSE(model::WritesAs(record, {})) << "nothing";
  EXPECT_TRUE(model::WritesAs(model::CharacterRecord{}, Bytes(645, 0))) << "a new record";
}

// Every prefix of a full file: longer than its flags need, it comes back
// exactly; shorter, it comes back padded with zeros to that length.
TEST(RoundTripLaw, EveryPrefixComesBackPaddedToWhatItsFlagsRequire) {
  // The full file has 665 + 2 * 27 + 5 = 724 bytes, so the cuts fall in the header, inside the
  // flag word, in optional fields, in items and in the trailing bytes.
  const Bytes full = SaveFile::Patterned().Flags(0xFFFFFFFF).Items(2).Trailing({1, 2, 3, 4, 5}).Build();
  for (std::size_t length = 0; length <= full.size(); ++length) {
    const Bytes prefix = Slice(full, 0, length);
    const Bytes expected = PaddedTo(prefix, RequiredLength(prefix));
    // A cut inside an item still returns exactly, because the incomplete piece is kept as trailing
    // bytes.
    ASSERT_EQ(fixture::Write(fixture::Read(prefix)), expected) << "length " << length;
  }
}

TEST(WriteCharacterRecord, ShortFileOf300BytesWritesBack645) {
  // The file ends before the flag word at 561, so the flags read as zero and no optional field is
  // added: 581 + 28 + 36 = 645.
  Bytes file(300, 0x11);
  const Bytes written = fixture::Write(fixture::Read(file));
  ASSERT_EQ(written.size(), 645u);
  EXPECT_EQ(Slice(written, 0, 300), file);
  EXPECT_EQ(Slice(written, 300, 345), Bytes(345, 0));
}

TEST(WriteCharacterRecord, NewRecordWrites645ZeroBytes) {
  EXPECT_EQ(fixture::Write(model::CharacterRecord{}), Bytes(645, 0));
}

// The booleans, not the flag bits, decide which optional fields are written.
TEST(WriteCharacterRecord, BooleansDecideWhichOptionalFieldsAreWritten) {
  model::CharacterRecord record;
  // All five values are set and share no byte, so one written without its boolean, or in another's
  // place, would be noticed.
  record.StatPoints = 0x01020304;
  record.SkillPoints = 0x05060708;
  record.Experience = 0x090A0B0C;
  record.GoldOnPerson = 0x0D0E0F10;
  record.GoldInStash = 0x11121314;
  record.HasSkillPoints = true;
  record.HasGoldInStash = true;
  record.VitalsBlock.fill(0xEE);
  const Bytes written = fixture::Write(record);
  // The header's flags are still zero here. The two true booleans alone add 8 bytes to 645.
  ASSERT_EQ(written.size(), 653u);
  EXPECT_EQ(Slice(written, 581, 4), ByteList({0x08, 0x07, 0x06, 0x05}));
  EXPECT_EQ(Slice(written, 585, 28), Bytes(28, 0xEE));
  EXPECT_EQ(Slice(written, 613, 4), ByteList({0x14, 0x13, 0x12, 0x11}));
}

TEST(WriteCharacterRecord, ItemCountIsWrittenAsHeldAndItemsInListOrder) {
  model::CharacterRecord record = fixture::Read(SaveFile::Patterned().ItemCount(2).Items(4).Build());
  record.ItemCount = 0xBEEF;
  // Moves the first item to the end, giving the order 1, 2, 3, 0. Position i must then hold
  // pattern (i + 1) % 4.
  std::rotate(record.Items().begin(), record.Items().begin() + 1, record.Items().end());
  const Bytes written = fixture::Write(record);
  // The count sits at 581 + 28 + 2 + 30 + 2 = 643 when no optional field is present. It is not
  // recomputed from the four items.
  EXPECT_EQ(Slice(written, 643, 2), ByteList({0xEF, 0xBE}));
  for (int i = 0; i < 4; ++i) {
    const auto expected = fixture::PatternedRecord((i + 1) % 4);
    EXPECT_EQ(Slice(written, 645 + 27 * i, 27), Bytes(expected.begin(), expected.end())) << "position " << i;
  }
}

// A sink that fills up after each possible number of bytes: the header's
// bytes give a header failure, any later byte a record failure, and nothing
// is written after the first failure.
TEST(WriteCharacterRecord, FailureAtEveryByteIsReportedForItsPart) {
  const Bytes file = SaveFile::Patterned().Flags(fixture::AllPresenceBits).Items(160).Trailing({7, 7, 7}).Build();
  const model::CharacterRecord record = fixture::Read(file);
  for (std::size_t capacity = 0; capacity <= file.size(); ++capacity) {
    fixture::FailingSink sink(capacity);
    const model::WriteResult result = model::WriteCharacterRecord(record, sink);
    // At capacity 581 the header has just fitted, so the failure already belongs to the record.
    // Only a sink with room for the whole file gives Ok.
    const model::WriteResult expected = capacity == file.size() ? model::WriteResult::Ok
                                        : capacity < 581        ? model::WriteResult::HeaderFailure
                                                                : model::WriteResult::RecordFailure;
    ASSERT_EQ(result, expected) << "capacity " << capacity;
    // Whatever fitted before the failure must be the file's own beginning, in order and without
    // gaps.
    ASSERT_EQ(sink.Written(), Slice(file, 0, capacity)) << "capacity " << capacity;
    ASSERT_EQ(sink.WritesAfterFailure(), 0) << "capacity " << capacity;
  }
}

TEST(WriteCharacterRecord, BodyFailureWithoutItemsIsStillARecordFailure) {
  // Room for the header and 19 bytes of the body, so writing stops inside the vitals block.
  fixture::FailingSink sink(600);
  EXPECT_EQ(model::WriteCharacterRecord(model::CharacterRecord{}, sink), model::WriteResult::RecordFailure);
}

TEST(SyncStatFlags, ClearsOnlyTheBitOfAFalseBoolean) {
  model::CharacterRecord record;
  record.Set(model::Header::StatFlags, 0xFFFFFFFFu);
  // Bytes 560 and 565 lie just outside the flag word at 561 to 564. Their values show that the
  // store doesn't spill over.
  record.Header[560] = 0x5A;
  record.Header[565] = 0xA5;
  record.HasStatPoints = record.HasSkillPoints = record.HasGoldOnPerson = record.HasGoldInStash = true;
  model::SyncStatFlags(record);
  // HasExperience is the one boolean left false. Clearing bit 21 turns the third flag byte from FF
  // into DF.
  EXPECT_EQ(Slice(record.Header, 560, 6), ByteList({0x5A, 0xFF, 0xFF, 0xDF, 0xFF, 0xA5}));
}

TEST(SyncStatFlags, SetsEachBitFromItsBooleanAndKeepsTheOthers) {
  struct Case {
    bool model::CharacterRecord::*Present;
    std::uint32_t Bit;
  };
  const Case cases[] = {{&model::CharacterRecord::HasStatPoints, Bit(12)},
                        {&model::CharacterRecord::HasSkillPoints, Bit(13)},
                        {&model::CharacterRecord::HasExperience, Bit(21)},
                        {&model::CharacterRecord::HasGoldOnPerson, Bit(22)},
                        {&model::CharacterRecord::HasGoldInStash, Bit(23)}};
  for (const Case& c : cases) {
    model::CharacterRecord record;
    // Bits 0 and 31 belong to no boolean and must survive. For HasStatPoints the result is
    // 0x80001001.
    record.Set(model::Header::StatFlags, 0x80000001u);
    record.*c.Present = true;
    model::SyncStatFlags(record);
    EXPECT_EQ(record.Get(model::Header::StatFlags), 0x80000001u | c.Bit);
  }
}

}  // namespace
