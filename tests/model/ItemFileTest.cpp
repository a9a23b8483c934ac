/*
 * Checks the layout of a single-item file and how reading copes with files that are short or whose
 * length field disagrees with their text. The layout is 27 raw bytes, then rows, columns and
 * description length as 4-byte little-endian integers, then the text with no closing zero. The
 * writing tests compare the bytes or let a sink fill up; the reading tests take files from the
 * writer or from FileOf.
 */
#include <gtest/gtest.h>

#include "ItemFileBuilder.h"
#include "RecordIo.h"
#include "model/ItemFile.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;
using fixture::Slice;

model::DiabloItem SampleItem(std::string description) {
  model::DiabloItem item;
  item.Raw = fixture::PatternedRecord(2);
  item.Raw[6] = 0x65;  // gemmed, slot 5
  item.Rows = 3;
  // Negative, so that the file has to show a signed value: FE FF FF FF.
  item.Columns = -2;
  item.Description = std::move(description);
  return item;
}

Bytes Written(const model::DiabloItem& item) {
  model::MemorySink sink;
  EXPECT_TRUE(model::WriteItemFile(item, sink));
  return sink.Bytes();
}

std::unique_ptr<model::DiabloItem> ReadBytes(const Bytes& file) {
  model::MemorySource source(file);
  return model::ReadItemFile(source);
}

// A file whose 27 raw bytes all hold `fill`.
Bytes FileOf(std::uint8_t fill, std::int32_t rows, std::int32_t columns, std::uint32_t length, const Bytes& text = {}) {
  fixture::Raw raw;
  raw.fill(fill);
  // The length is passed apart from the text, so a case can make the two disagree.
  return fixture::ItemFile(raw, rows, columns, length, text);
}

TEST(WriteItemFile, LaysOutRawSizeLengthAndText) {
  const model::DiabloItem item = SampleItem("Ab");
  const Bytes file = Written(item);
  ASSERT_EQ(file.size(), 41u);
  EXPECT_EQ(Slice(file, 0, 27), Bytes(item.Raw.begin(), item.Raw.end()));
  EXPECT_EQ(Slice(file, 27, 14),
            ByteList({3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'A', 'b'}));
}

TEST(WriteItemFile, EmptyDescriptionGivesThirtyNineBytes) {
  const Bytes file = Written(SampleItem(""));
  ASSERT_EQ(file.size(), 39u);
  EXPECT_EQ(Slice(file, 35, 4), ByteList({0, 0, 0, 0}));
}

TEST(WriteItemFile, FailingSinkIsReported) {
  // Room for nothing, for part of the raw bytes, and for all but the last letter. The file takes
  // 41 bytes, so the sink below just fits it.
  for (std::size_t capacity : {0, 20, 40}) {
    fixture::FailingSink sink(capacity);
    EXPECT_FALSE(model::WriteItemFile(SampleItem("Ab"), sink)) << capacity;
  }
  fixture::FailingSink roomy(41);
  EXPECT_TRUE(model::WriteItemFile(SampleItem("Ab"), roomy));
}

TEST(ReadItemFile, ClearsGemmedAndNothingElse) {
  const model::DiabloItem item = SampleItem("a sword");
  const auto read = ReadBytes(Written(item));
  auto expected = item.Raw;
  // Reading clears bits 5 and 6 of byte 6, 0110 0101 to 0000 0101, so a gemmed item does not come
  // back byte for byte.
  expected[6] = 0x05;
  EXPECT_EQ(read->Raw, expected);
  EXPECT_EQ(read->Rows, 3);
  EXPECT_EQ(read->Columns, -2);
  EXPECT_EQ(read->Description, "a sword");
}

struct DescriptionCase {
  const char* Name;
  // Unsigned so that a case can spell out the top bit; the reader takes such a length as negative
  // and gives an empty description.
  std::uint32_t Length;
  Bytes Text;
  std::string Description;
};

class Description : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, IsTheTextBeforeTheFirstZeroWithinLengthAndFile) {
  const DescriptionCase& c = GetParam();
  const auto item = ReadBytes(FileOf(0x11, 1, 2, c.Length, c.Text));
  EXPECT_EQ(item->Description, c.Description);
  EXPECT_EQ(item->Rows, 1);
  EXPECT_EQ(item->Columns, 2);
}

// The text ends at the length, at a zero byte or at the end of the file, whichever comes first:
// length 5 with a zero in second place gives "a", and length 0x7FFFFFFF over two bytes gives "hi".
INSTANTIATE_TEST_SUITE_P(
    Files, Description,
    ::testing::Values(DescriptionCase{"Empty", 0, {}, ""},
                      DescriptionCase{"Exact", 3, ByteList({'a', 'b', 'c'}), "abc"},
                      DescriptionCase{"LengthShorterThanText", 2, ByteList({'a', 'b', 'c'}), "ab"},
                      DescriptionCase{"ZeroInside", 5, ByteList({'a', 0, 'c', 'd', 'e'}), "a"},
                      DescriptionCase{"FileEndsEarly", 10, ByteList({'x', 'y'}), "xy"},
                      DescriptionCase{"HugeLengthShortFile", 0x7FFFFFFF, ByteList({'h', 'i'}), "hi"},
                      DescriptionCase{"NegativeLength", 0xFFFFFFFF, ByteList({'n', 'o'}), ""},
                      DescriptionCase{"MostNegativeLength", 0x80000000, ByteList({'n', 'o'}), ""},
                      DescriptionCase{"LengthZeroWithText", 0, ByteList({'n', 'o'}), ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadItemFile, DescriptionLongerThanOneReadRun) {
  Bytes text(200000);
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>('a' + i % 26);
  const auto item = ReadBytes(FileOf(0, 0, 0, static_cast<std::uint32_t>(text.size()), text));
  EXPECT_EQ(item->Description, std::string(text.begin(), text.end()));
}

TEST(ReadItemFile, ShortFilesGiveZerosInTheMissingFields) {
  const Bytes full = FileOf(0x7F, 0x01020304, 0x05060708, 3, ByteList({'a', 'b', 'c'}));
  struct Case {
    std::size_t Length;
    std::size_t RawBytes;
    std::int32_t Rows;
    std::int32_t Columns;
  };
  // Cut at 29, the file holds two of the four row bytes, 04 and 03, and the missing high ones
  // count as zero: 0x0304. Cut at 35, both numbers are whole but the length is gone, so the
  // description is empty.
  const Case cases[] = {{0, 0, 0, 0}, {10, 10, 0, 0}, {27, 27, 0, 0}, {29, 27, 0x0304, 0}, {35, 27, 0x01020304, 0x05060708}};
  for (const Case& c : cases) {
    // Even an empty file has to give an item, not null, as the checks below dereference it.
    const auto item = ReadBytes(Slice(full, 0, c.Length));
    std::array<std::uint8_t, 27> raw{};
    std::fill_n(raw.begin(), c.RawBytes, 0x7F);
    if (c.RawBytes > 6) raw[6] = 0x1F;
    EXPECT_EQ(item->Raw, raw) << c.Length;
    EXPECT_EQ(item->Rows, c.Rows) << c.Length;
    EXPECT_EQ(item->Columns, c.Columns) << c.Length;
    EXPECT_TRUE(item->Description.empty()) << c.Length;
  }
}

}  // namespace
