/*
 * Checks the byte sources and sinks that records are read from and written to, in memory and over
 * stdio. The save test sends a record through a real file and compares the final bytes with those
 * it began with, so reader, writer and both stdio ends must agree.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "SaveFileBuilder.h"
#include "RecordIo.h"

namespace {

using fixture::ByteList;
using fixture::Bytes;

// A short read fills only the front of the buffer, so the 9 stays, and running dry is not a
// failure.
TEST(MemorySource, DeliversInOrderThenRunsDry) {
  const Bytes data = ByteList({1, 2, 3, 4, 5});
  model::MemorySource source(data);
  std::array<std::uint8_t, 3> run{};
  EXPECT_EQ(source.Read(run), 3u);
  EXPECT_EQ(run, (std::array<std::uint8_t, 3>{1, 2, 3}));
  run.fill(9);
  EXPECT_EQ(source.Read(run), 2u);
  EXPECT_EQ(run, (std::array<std::uint8_t, 3>{4, 5, 9}));
  EXPECT_EQ(source.Read(run), 0u);
  EXPECT_FALSE(source.Failed());
}

// A save written to a real stdio file and read back from it.
TEST(StdioStreams, SaveGoesThroughAFileUnchanged) {
  const Bytes file = fixture::SaveFile::Patterned().Flags(fixture::AllPresenceBits).Items(70).Trailing({1, 2, 3}).Build();
  const model::CharacterRecord record = fixture::Read(file);

  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  model::StdioSink sink(stream);
  ASSERT_EQ(model::WriteCharacterRecord(record, sink), model::WriteResult::Ok);
  // Stdio needs a repositioning between writing and reading one stream, and the reading must start
  // at the front.
  std::rewind(stream);

  model::StdioSource source(stream);
  model::CharacterRecord again;
  model::ReadCharacterRecord(source, again);
  EXPECT_FALSE(source.Failed());
  // The test owns the stream: the sink and the source both use it, and it is closed once here.
  std::fclose(stream);
  EXPECT_EQ(fixture::Write(again), file);
}

// The stream's read mode makes the write fail; the device itself would accept it.
TEST(StdioSink, WriteToAReadOnlyStreamFails) {
  std::FILE* stream = std::fopen("/dev/null", "rb");
  ASSERT_NE(stream, nullptr);
  model::StdioSink sink(stream);
  const Bytes data = ByteList({1});
  EXPECT_FALSE(sink.Write(data));
  std::fclose(stream);
}

}  // namespace
