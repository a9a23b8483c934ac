// Chunked bytes give back exactly the bytes they were made of, at every size
// around the edges of a chunk and of a group of chunks, and share with their
// neighbour every chunk whose bytes are the same.
#include <gtest/gtest.h>

#include <numeric>

#include "model/ChunkedBytes.h"

namespace {

using model::ChunkedBytes;
constexpr std::size_t Chunk = ChunkedBytes::ChunkSize;
constexpr std::size_t Group = ChunkedBytes::ChunkSize * ChunkedBytes::ChunksPerGroup;

std::vector<std::uint8_t> Patterned(std::size_t size, std::uint8_t seed = 0) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed + i / 251);
  return bytes;
}

const std::size_t Sizes[] = {0, 1, Chunk - 1, Chunk, Chunk + 1, Group - 1, Group, Group + 1, 3 * Group + 77};

TEST(ChunkedBytes, GiveBackTheirBytesAtEverySize) {
  for (std::size_t size : Sizes) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> bytes = Patterned(size);
    const ChunkedBytes chunked(bytes);
    EXPECT_EQ(chunked.size(), size);
    EXPECT_EQ(chunked.ToVector(), bytes);
    EXPECT_TRUE(chunked == bytes);

    // Read back in pieces that straddle the chunks, as a record's reader does.
    model::ChunkSource source(chunked);
    std::vector<std::uint8_t> read;
    for (std::size_t piece = 1; read.size() < size; piece = piece * 3 + 1) {
      std::vector<std::uint8_t> into(piece);
      into.resize(source.Read(into));
      read.insert(read.end(), into.begin(), into.end());
    }
    EXPECT_EQ(read, bytes);
    std::uint8_t past;
    EXPECT_EQ(source.Read(std::span(&past, 1)), 0u);
  }
}

TEST(ChunkedBytes, AreEqualOnlyToTheSameBytes) {
  const std::vector<std::uint8_t> bytes = Patterned(2 * Group + 5);
  const ChunkedBytes chunked(bytes);
  EXPECT_EQ(chunked, ChunkedBytes(bytes)) << "equal bytes in chunks of their own";
  for (std::size_t at : {std::size_t{0}, Chunk - 1, Group, bytes.size() - 1}) {
    std::vector<std::uint8_t> changed = bytes;
    changed[at] ^= 0x01;
    EXPECT_NE(chunked, ChunkedBytes(changed)) << at;
    EXPECT_NE(chunked, ChunkedBytes(changed, &chunked)) << at;
    EXPECT_FALSE(chunked == changed) << at;
  }
  std::vector<std::uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_NE(chunked, ChunkedBytes(longer, &chunked));
  EXPECT_FALSE(chunked == longer);
  EXPECT_NE(ChunkedBytes(longer, &chunked), chunked);
}

// The neighbour's chunks are taken wherever the bytes there are the same:
// one byte changed costs one chunk, and bytes added at the end cost the
// chunks they fall in.
TEST(ChunkedBytes, ShareWithTheirNeighbourEveryChunkThatDidNotChange) {
  const std::vector<std::uint8_t> bytes = Patterned(3 * Group + 77);
  const ChunkedBytes before(bytes);
  const std::size_t chunks = before.ChunkCount();

  struct Change {
    const char* What;
    std::size_t At;
  };
  for (const Change& change : {Change{"first byte", 0}, Change{"last of a chunk", Chunk - 1},
                               Change{"first of a group", Group}, Change{"last byte", bytes.size() - 1}}) {
    SCOPED_TRACE(change.What);
    std::vector<std::uint8_t> changed = bytes;
    changed[change.At] ^= 0x80;
    const ChunkedBytes after(changed, &before);
    EXPECT_EQ(after.ToVector(), changed);
    for (std::size_t i = 0; i < chunks; ++i) EXPECT_EQ(after.SharesChunk(before, i), i != change.At / Chunk) << i;
  }

  std::vector<std::uint8_t> grown = bytes;
  grown.insert(grown.end(), Chunk, 0x33);
  const ChunkedBytes after(grown, &before);
  EXPECT_EQ(after.ToVector(), grown);
  for (std::size_t i = 0; i + 1 < chunks; ++i) EXPECT_TRUE(after.SharesChunk(before, i)) << i;
  EXPECT_FALSE(after.SharesChunk(before, chunks - 1)) << "the short last chunk filled up";
  EXPECT_FALSE(ChunkedBytes(bytes).SharesChunk(before, 0)) << "made without a neighbour: nothing shared";
}

}  // namespace
