/*
 * Builds whole save files with V96Save, reads them with ReadV96Record and compares what the
 * encoders write with the builder's own bytes. EncodeV96Record must give back what was read,
 * header and stat stream included, while EncodeEditedV96Record must take in changes made to the
 * record's fields and renew the size and checksum. An edit is therefore checked against a second
 * save built with the new values. The remaining tests pin the reason given for files that cannot
 * be read and the arithmetic of the checksum, whose own field at bytes 12 to 15 counts as zero.
 */
#include <gtest/gtest.h>

#include "V96RecordIo.h"
#include "V96SaveBuilder.h"
#include "model/V96StatStream.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;
using fixture::Slice;
using namespace fixture::v96;
using model::v96::Stat;

// The tail's offset depends on the length of the stat stream, so save has to be the one the file
// was built from, or one with a stream of the same length. A file shorter than TailAt would make
// the unsigned length wrap around.
Bytes Tail(const Bytes& file, const V96Save& save) { return Slice(file, save.TailAt(), file.size() - save.TailAt()); }

// Stat streams as the game writes them: ascending ids, zero stats left out.
struct StreamCase {
  const char* Name;
  std::array<std::uint32_t, 16> Values;
};

// Apart from the 99 at index 12, these are unbroken runs of 10, 8, 21, 32 or 25 one bits, so a
// value cut short by a single bit would no longer match.
constexpr std::array<std::uint32_t, 16> Widest{1023, 1023, 1023, 1023, 1023, 255, 0x1FFFFF, 0x1FFFFF,
                                               0x1FFFFF, 0x1FFFFF, 0x1FFFFF, 0x1FFFFF, 99, 0xFFFFFFFF, 0x1FFFFFF, 0x1FFFFFF};

class StatStreams : public ::testing::TestWithParam<StreamCase> {};

V96Save SaveWith(const std::array<std::uint32_t, 16>& values) {
  V96Save save;
  for (int id = 0; id < 16; ++id) save.Stat(id, values[static_cast<std::size_t>(id)]);
  return save;
}

TEST_P(StatStreams, ReadGivesTheValuesAndEncodingGivesTheGamesStream) {
  const StreamCase& c = GetParam();
  const V96Save save = SaveWith(c.Values);
  const Bytes file = save.Build();
  const model::V96Record record = ReadAccepted(file);
  EXPECT_EQ(record.Stats, c.Values);
  EXPECT_EQ(record.StatStream, save.StatStream());
  // With no earlier stream to follow, the encoder has to produce the game's own form from the
  // values alone. The line above checks the stream kept from the file instead.
  EXPECT_EQ(model::v96::EncodeStatStream({}, c.Values), save.StatStream());
  EXPECT_EQ(model::EncodeV96Record(record), file);
  EXPECT_EQ(model::V96ItemCount(record), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, StatStreams,
    ::testing::Values(
        StreamCase{"EveryStatPresent", {30, 10, 25, 40, 5, 2, 55 * 256, 60 * 256 + 128, 7, 9, 0x100, 0x1FF, 12,
                                        123456, 4321, 98765}},
        StreamCase{"ZeroStatsLeftOut", {30, 0, 25, 0, 0, 0, 0, 55 * 256, 0, 0, 0, 0, 1, 0, 0, 0}},
        StreamCase{"OnlyTheLevel", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        StreamCase{"WidestValues", Widest}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StatStreams, NothingButTheEndIdIsTwoBytes) {
  // The end id 511 is nine one bits, lowest first: eight fill the first byte with FF, the ninth is
  // bit 0 of the second, and the other seven bits are zero padding.
  EXPECT_EQ(model::v96::EncodeStatStream({}, {}), ByteList({0xFF, 0x01}));
}

// A stream the game would not write (a zero entry, ids out of order, one id
// twice, padding bits set) comes back as it was until a stat changes; then
// every entry stays in its place, zeros included, and only the padding is new.
TEST(StatStreams, AnUnusualStreamKeepsItsEntriesWhenAStatChanges) {
  const Bytes odd = [] {
    Bytes stream = PackStats({{Level, 5}, {Strength, 0}, {Energy, 7}, {Energy, 9}});
    // The top bit of the last byte lies behind the end id, so setting it changes no entry, only
    // the padding.
    stream.back() = static_cast<std::uint8_t>(stream.back() | 0x80);
    return stream;
  }();
  const V96Save save = V96Save().RawStats(odd);
  const Bytes file = save.Build();
  model::V96Record record = ReadAccepted(file);
  // Energy is in the stream twice, as 7 and then 9; the later entry wins.
  EXPECT_EQ(record.Get(Stat::Energy), 9u);
  EXPECT_EQ(record.Get(Stat::Level), 5u);
  EXPECT_EQ(model::EncodeV96Record(record), file);

  // A skill is edited but no stat, so the encoder must reuse the stream it read, down to the
  // padding bit. Packing it afresh would clear that bit.
  record.Skills[0] = 40;
  EXPECT_EQ(record.StatStream, odd);
  EXPECT_EQ(Slice(model::EncodeEditedV96Record(record), StatsAt, odd.size()), odd);

  record.Stats[static_cast<std::size_t>(Stat::Strength)] = 1;
  // Strength already has an entry, so its 0 becomes 1 in place. The first Energy entry keeps its 7
  // although the record holds 9: a duplicate of a stat that was not edited must not be brought
  // into line.
  const Bytes kept = PackStats({{Level, 5}, {Strength, 1}, {Energy, 7}, {Energy, 9}});
  EXPECT_EQ(Slice(model::EncodeEditedV96Record(record), StatsAt, kept.size()), kept);
}

// Each row: the entries read, one edit, the entries written.
struct KeptEntriesCase {
  const char* Name;
  std::vector<Entry> Read;
  Stat Edited;
  std::uint32_t Value;
  std::vector<Entry> Written;
};

class KeptEntries : public ::testing::TestWithParam<KeptEntriesCase> {};

TEST_P(KeptEntries, AnEditChangesOneEntryOrAddsOneInIdOrder) {
  const KeptEntriesCase& c = GetParam();
  model::V96Record record = ReadAccepted(V96Save().RawStats(PackStats(c.Read)).Build());
  // Only the value is assigned; the record's StatStream still holds the entries as read. The
  // encoder has to find the edited stat by comparing the two.
  record.Stats[static_cast<std::size_t>(c.Edited)] = c.Value;
  const Bytes expected = PackStats(c.Written);
  const Bytes out = model::EncodeEditedV96Record(record);
  EXPECT_EQ(Slice(out, StatsAt, expected.size()), expected);
  // The whole file must match too, which covers what follows the stats and the size and checksum
  // in the header.
  EXPECT_EQ(out, V96Save().RawStats(expected).Build());
}

// A stat with no entry reads as 0. So the last row's edit changes nothing and adds no entry, while
// Experience set to 0 keeps the entry it already had.
INSTANTIATE_TEST_SUITE_P(
    Streams, KeptEntries,
    ::testing::Values(
        KeptEntriesCase{"ZeroEntriesStayWhenAnotherChanges",
                        {{Strength, 30}, {StatPoints, 0}, {Level, 1}, {GoldOnPerson, 0}},
                        Stat::GoldOnPerson, 1000,
                        {{Strength, 30}, {StatPoints, 0}, {Level, 1}, {GoldOnPerson, 1000}}},
        KeptEntriesCase{"AStatSetToZeroKeepsItsEntry",
                        {{Strength, 30}, {Level, 1}, {Experience, 500}},
                        Stat::Experience, 0,
                        {{Strength, 30}, {Level, 1}, {Experience, 0}}},
        KeptEntriesCase{"ANewStatGoesBeforeTheFirstHigherId",
                        {{Strength, 30}, {Level, 1}, {GoldInStash, 9}},
                        Stat::GoldOnPerson, 1000,
                        {{Strength, 30}, {Level, 1}, {GoldOnPerson, 1000}, {GoldInStash, 9}}},
        KeptEntriesCase{"ANewStatAfterTheLastEntry",
                        {{Strength, 30}, {Level, 1}},
                        Stat::GoldInStash, 7,
                        {{Strength, 30}, {Level, 1}, {GoldInStash, 7}}},
        KeptEntriesCase{"ANewZeroStatIsNotWritten",
                        {{Strength, 30}, {Level, 1}},
                        Stat::GoldInStash, 0,
                        {{Strength, 30}, {Level, 1}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Adding experience lengthens the stream by 41 bits: the skills and the tail
// move along, and the size and checksum follow.
TEST(StatStreams, AStreamThatGrowsMovesTheSkillsAndTheTail) {
  const V96Save before = V96Save().Tail(100);
  const Bytes file = before.Build();
  model::V96Record record = ReadAccepted(file);
  record.Stats[static_cast<std::size_t>(Stat::Experience)] = 0xDEADBEEF;
  const Bytes out = model::EncodeEditedV96Record(record);

  V96Save after = V96Save().Tail(100);
  after.Stat(Experience, 0xDEADBEEF);
  // Guards the test itself: if the default save already held experience, nothing would move and
  // the checks below would prove little. The 41 bits are a 9-bit id and a 32-bit value.
  EXPECT_GT(after.StatStream().size(), before.StatStream().size());
  EXPECT_EQ(out, after.Build());
  EXPECT_EQ(Tail(out, after), Tail(file, before));
}

TEST(V96Read, EveryAcceptedPrefixComesBackAsItWas) {
  const Bytes full = V96Save().Tail(40).Build();
  // Of the 42 lengths expected below, 41 end with 0 to 40 tail bytes after the item count. The
  // last one is a header alone, but not the 765-byte cut, which the HeaderOnly row below expects
  // to be refused.
  int accepted = 0;
  for (std::size_t length = 0; length <= full.size(); ++length) {
    const Bytes prefix = Slice(full, 0, length);
    const model::V96Read read = model::ReadV96Record(prefix);
    if (!read.Record) {
      EXPECT_FALSE(read.Reason.empty());
      continue;
    }
    ++accepted;
    // A shortened prefix still carries the size and checksum of the full file in its header. So
    // reading must not refuse a mismatch there, and EncodeV96Record must write the header as it
    // was, without renewing either.
    ASSERT_EQ(model::EncodeV96Record(*read.Record), prefix) << "length " << length;
  }
  // Every prefix that holds the item count, the header alone of a character
  // never played, and no other.
  EXPECT_EQ(accepted, 42);
}

struct RefusalCase {
  const char* Name;
  Bytes File;
  const char* Reason;
};

class V96Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(V96Refusals, SaysWhyTheFileCannotBeRead) {
  const model::V96Read read = model::ReadV96Record(GetParam().File);
  EXPECT_FALSE(read.Record.has_value());
  EXPECT_EQ(read.Reason, GetParam().Reason);
}

Bytes EndingAt(const V96Save& save, std::size_t length) { return Slice(save.Build(), 0, length); }

// The file is taken by value, so the caller's bytes stay as they are. The checksum is not renewed;
// the reason expected is still the changed tag.
Bytes WithByte(Bytes file, std::size_t offset, std::uint8_t value) {
  file[offset] = value;
  return file;
}

// The offsets in the reasons add up from the 765-byte header: "gf" at 765, stats at 767. A stream
// of just FF 01 ends at 769, where "if" must stand; the 30 skills run from 771 to 800, "JM" is at
// 801 and the count at 803. In NoSkillsTag the extra zero byte takes the place of "if" at 769.
INSTANTIATE_TEST_SUITE_P(
    Files, V96Refusals,
    ::testing::Values(
        RefusalCase{"Empty", {}, "The file does not start with the signature of a save, 55 AA 55 AA."},
        RefusalCase{"Version92", V96Save().Byte(4, 92).Build(),
                    "The version 92 is not one whose stats are a bit stream (96 to 99)."},
        RefusalCase{"Version105", V96Save().Byte(4, 105).Build(),
                    "The version 105 is not one whose stats are a bit stream (96 to 99)."},
        RefusalCase{"HeaderOnly", EndingAt(V96Save(), 765), "No stats tag \"gf\" at byte 765."},
        RefusalCase{"NoStatsTag", WithByte(V96Save().Build(), 766, 'F'), "No stats tag \"gf\" at byte 765."},
        RefusalCase{"UnknownStatId", V96Save().RawStats(ByteList({0x14, 0x00, 0x00, 0x00})).Build(),
                    "The stats hold the id 20 at byte 767, which is none of the 16 known stats; what follows cannot "
                    "be read."},
        RefusalCase{"StatsNeverEnd", EndingAt(V96Save(), StatsAt + 5),
                    "The stats are not ended by the id 511 before the end of the file."},
        RefusalCase{"NoSkillsTag", V96Save().RawStats(ByteList({0xFF, 0x01, 0x00})).Build(),
                    "No skills tag \"if\" at byte 769, right after the stats."},
        RefusalCase{"EndsInTheSkills", EndingAt(V96Save().RawStats(ByteList({0xFF, 0x01})), 771 + 29),
                    "The file ends inside the 30 skill levels."},
        RefusalCase{"NoItemListTag", V96Save().RawStats(ByteList({0xFF, 0x01})).RawTail(ByteList({'J', 'N', 0, 0})).Build(),
                    "No item list tag \"JM\" at byte 801, right after the skills."},
        RefusalCase{"NoItemCount", V96Save().RawStats(ByteList({0xFF, 0x01})).RawTail(ByteList({'J', 'M', 0})).Build(),
                    "The file ends before the item count at byte 803."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(V96Read, TheShortestFileItAcceptsIsTheItemCount) {
  const Bytes file = V96Save().RawStats(ByteList({0xFF, 0x01})).RawTail(ByteList({'J', 'M', 0, 0})).Build();
  // 765 header bytes, 2 + 2 for the stats tag and an empty stream, 2 + 30 for the skills, 2 + 2
  // for the item list tag and count.
  ASSERT_EQ(file.size(), 805u);
  const model::V96Record record = ReadAccepted(file);
  EXPECT_EQ(record.Stats, model::v96::StatValues{});
  EXPECT_EQ(model::EncodeV96Record(record), file);
}

// The checksum: each byte added after rotating the sum left by one bit.
TEST(V96Checksum, KnownInputs) {
  EXPECT_EQ(model::V96Checksum({}), 0u);
  EXPECT_EQ(model::V96Checksum(ByteList({1})), 1u);
  // The sum goes 1, then 1 * 2 + 2 = 4, then 4 * 2 + 3 = 11.
  EXPECT_EQ(model::V96Checksum(ByteList({1, 2, 3})), (1u * 2 + 2) * 2 + 3);
  EXPECT_EQ(model::V96Checksum(ByteList({0xFF, 0xFF})), 0xFFu * 2 + 0xFF);
}

TEST(V96Checksum, BytesTwelveToFifteenCountAsZero) {
  Bytes file(20, 0);
  file[19] = 7;
  const std::uint32_t clean = model::V96Checksum(file);
  EXPECT_EQ(clean, 7u);
  for (std::size_t i = 12; i < 16; ++i) file[i] = 0xEE;
  EXPECT_EQ(model::V96Checksum(file), clean);
  file[11] = 1;
  // Bytes 12 to 15 add nothing but still rotate the sum. The 1 in byte 11 is rotated once for each
  // of the 8 bytes after it and arrives as 256; skipping the four would leave 16.
  EXPECT_EQ(model::V96Checksum(file), clean + (1u << 8));
}

// A bit set in the first byte reaches the top after 24 more bytes and comes
// back as bit 0 with the next one; a shift would lose it.
TEST(V96Checksum, TheTopBitRotatesAround) {
  Bytes file(25, 0);
  file[0] = 0x80;
  EXPECT_EQ(model::V96Checksum(file), 0x80000000u);
  file.push_back(0);
  EXPECT_EQ(model::V96Checksum(file), 1u);
  file.resize(26 + 32, 0);  // 32 more rotations: round once more
  EXPECT_EQ(model::V96Checksum(file), 1u);
  file.push_back(5);
  EXPECT_EQ(model::V96Checksum(file), 2u + 5);
}

TEST(V96Checksum, ABuiltSaveMatchesTheBuildersSum) {
  const Bytes file = V96Save().Tail(1000).Build();
  // The stored sum can be compared with a sum over the finished file because the field holding it
  // counts as zero.
  EXPECT_EQ(model::V96Checksum(file), fixture::LoadLE(file, ChecksumAt, 4));
  EXPECT_EQ(model::V96Checksum(file), Checksum(file));
}

}  // namespace

namespace {

// A longer tail, as an item moved in makes: sealing the record puts the new
// length and checksum in its header, and touches no other byte.
TEST(V96RecordSealTest, SealingTheRecordWritesTheSizeAndChecksumOfWhatItEncodes) {
  const Bytes file = V96Save().Build();
  model::V96Record record = ReadAccepted(file);
  record.Tail.insert(record.Tail.end(), {0x12, 0x34, 0x56});
  // Sealing has to come before encoding, since EncodeV96Record writes the header as the record
  // holds it. Without this call the file would be three bytes longer than its header says.
  model::SealV96Record(record);
  const Bytes sealed = model::EncodeV96Record(record);
  Bytes expected = file;
  expected.insert(expected.end(), {0x12, 0x34, 0x56});
  model::SealV96File(expected);
  EXPECT_EQ(sealed, expected);
  EXPECT_EQ(fixture::LoadLE(sealed, 8, 4), file.size() + 3);
  EXPECT_EQ(model::V96Checksum(sealed), fixture::LoadLE(sealed, 12, 4));
  EXPECT_EQ(ReadAccepted(sealed).Tail, record.Tail);
}

}  // namespace
