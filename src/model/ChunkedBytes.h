#pragma once
// Bytes kept in chunks of a fixed size that images of one record share. Bytes
// made beside a neighbour (the image before) reuse each of its chunks that
// holds the same bytes, so an image that differs from its neighbour by one
// byte costs one chunk and the table above it, not a copy of the save.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "ByteStream.h"

namespace model {

class ChunkedBytes {
 public:
  static constexpr std::size_t ChunkSize = 2048;
  static constexpr std::size_t ChunksPerGroup = 64;

  ChunkedBytes() = default;
  ChunkedBytes(std::initializer_list<std::uint8_t> bytes) : ChunkedBytes(std::span(bytes.begin(), bytes.size())) {}
  // A copy of `bytes` that shares with `neighbour` every chunk holding the same bytes.
  explicit ChunkedBytes(std::span<const std::uint8_t> bytes, const ChunkedBytes* neighbour = nullptr);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t ChunkCount() const { return (size_ + ChunkSize - 1) / ChunkSize; }
  // The bytes of one chunk; only the last one may be shorter than ChunkSize.
  std::span<const std::uint8_t> Chunk(std::size_t index) const;
  // The bytes from `offset` to the end of its chunk, `most` of them at most.
  std::span<const std::uint8_t> PieceAt(std::size_t offset, std::size_t most) const;
  std::vector<std::uint8_t> ToVector() const;
  // Whether chunk `index` is one and the same in both, held once for the two.
  bool SharesChunk(const ChunkedBytes& other, std::size_t index) const;

  // Chunks shared are equal without a look at their bytes.
  friend bool operator==(const ChunkedBytes& a, const ChunkedBytes& b);
  friend bool operator==(const ChunkedBytes& a, std::span<const std::uint8_t> b);

 private:
  friend class ChunkWriter;
  using Block = std::array<std::uint8_t, ChunkSize>;
  using Group = std::vector<std::shared_ptr<const Block>>;  // up to ChunksPerGroup
  const std::shared_ptr<const Block>* BlockAt(std::size_t index) const;

  std::vector<std::shared_ptr<const Group>> groups_;
  std::size_t size_ = 0;
};

// Writes into chunks, taking the neighbour's chunk wherever the bytes written
// there are the same, and its whole group of chunks when all of them are.
class ChunkWriter final : public ByteSink {
 public:
  explicit ChunkWriter(const ChunkedBytes* neighbour = nullptr) : neighbour_(neighbour) {}
  bool Write(std::span<const std::uint8_t> bytes) override;
  // Whole chunks of `from` that land on whole chunks here are taken as they are, without a copy.
  bool WriteShared(const ChunkedBytes& from, std::size_t offset, std::size_t length) override;
  ChunkedBytes Take();

 private:
  void FinishStage();
  void AddChunk(std::span<const std::uint8_t> bytes);
  void AddBlock(std::shared_ptr<const ChunkedBytes::Block> block);
  void FinishGroup();

  const ChunkedBytes* neighbour_;
  ChunkedBytes::Block stage_;
  std::size_t staged_ = 0;
  ChunkedBytes::Group group_;
  ChunkedBytes made_;
};

// Reads chunked bytes in order from `position`, as a MemorySource reads a buffer.
class ChunkSource final : public ByteSource {
 public:
  explicit ChunkSource(const ChunkedBytes& bytes, std::size_t position = 0) : bytes_(bytes), position_(position) {}
  std::size_t Read(std::span<std::uint8_t> into) override;

 private:
  const ChunkedBytes& bytes_;
  std::size_t position_;
};

}  // namespace model
