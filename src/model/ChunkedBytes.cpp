/*
 * Stores bytes as a two-level table, groups of pointers to fixed-size blocks, so that equal
 * stretches of two images can be one block in memory. ChunkWriter gathers written bytes in a
 * stage, turns each full stage into a block, and swaps a block or group for the neighbour's when
 * they match. Take flushes what is left and hands over the result, which ChunkSource can then read
 * back in order. Blocks are const once placed, which is what lets several images hold them.
 */
#include "ChunkedBytes.h"

#include <algorithm>
#include <cstring>

namespace model {

namespace {

// The empty case is settled before memcmp, because an empty span may have a null pointer.
bool SameBytes(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace

ChunkedBytes::ChunkedBytes(std::span<const std::uint8_t> bytes, const ChunkedBytes* neighbour) {
  ChunkWriter writer(neighbour);
  writer.Write(bytes);
  *this = writer.Take();
}

// Returns the address of the shared pointer itself, so callers can compare blocks by identity or
// take a share; null past the end. Index 130 is entry 2 of group 2.
const std::shared_ptr<const ChunkedBytes::Block>* ChunkedBytes::BlockAt(std::size_t index) const {
  const std::size_t group = index / ChunksPerGroup, entry = index % ChunksPerGroup;
  if (group >= groups_.size() || entry >= groups_[group]->size()) return nullptr;
  return &(*groups_[group])[entry];
}

std::span<const std::uint8_t> ChunkedBytes::Chunk(std::size_t index) const {
  const std::shared_ptr<const Block>* block = BlockAt(index);
  if (!block) return {};
  // A block is full size even when the last chunk is not, so size_ trims it: with 5000 bytes,
  // chunk 2 starts at 4096 and yields 904.
  return std::span(**block).first(std::min(ChunkSize, size_ - index * ChunkSize));
}

std::span<const std::uint8_t> ChunkedBytes::PieceAt(std::size_t offset, std::size_t most) const {
  const std::span<const std::uint8_t> chunk = Chunk(offset / ChunkSize);
  const std::size_t within = offset % ChunkSize;
  // Also catches an offset at or past the end, where the chunk is missing or too short.
  if (within >= chunk.size()) return {};
  return chunk.subspan(within, std::min(most, chunk.size() - within));
}

std::vector<std::uint8_t> ChunkedBytes::ToVector() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size_);
  for (std::size_t i = 0; i < ChunkCount(); ++i) {
    const std::span<const std::uint8_t> chunk = Chunk(i);
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  }
  return bytes;
}

bool ChunkedBytes::SharesChunk(const ChunkedBytes& other, std::size_t index) const {
  const std::shared_ptr<const Block>* mine = BlockAt(index);
  const std::shared_ptr<const Block>* theirs = other.BlockAt(index);
  return mine && theirs && *mine == *theirs;
}

bool operator==(const ChunkedBytes& a, const ChunkedBytes& b) {
  if (a.size_ != b.size_) return false;
  for (std::size_t group = 0; group < a.groups_.size(); ++group) {
    // One shared group settles up to 64 chunks by a single pointer comparison. Equal sizes mean
    // equal table shapes, so the lookups in b below find a block.
    if (a.groups_[group] == b.groups_[group]) continue;
    for (std::size_t entry = 0; entry < a.groups_[group]->size(); ++entry) {
      const std::size_t index = group * ChunkedBytes::ChunksPerGroup + entry;
      if (*a.BlockAt(index) != *b.BlockAt(index) && !SameBytes(a.Chunk(index), b.Chunk(index))) return false;
    }
  }
  return true;
}

bool operator==(const ChunkedBytes& a, std::span<const std::uint8_t> b) {
  if (a.size_ != b.size()) return false;
  for (std::size_t i = 0; i < a.ChunkCount(); ++i)
    if (!SameBytes(a.Chunk(i), b.subspan(i * ChunkedBytes::ChunkSize, a.Chunk(i).size()))) return false;
  return true;
}

bool ChunkWriter::Write(std::span<const std::uint8_t> bytes) {
  // Counted before the bytes reach a block, so size_ agrees with the table only after Take has
  // flushed.
  made_.size_ += bytes.size();
  while (!bytes.empty()) {
    if (staged_ == 0 && bytes.size() >= ChunkedBytes::ChunkSize) {  // a whole chunk: no stop in the stage
      AddChunk(bytes.first(ChunkedBytes::ChunkSize));
      bytes = bytes.subspan(ChunkedBytes::ChunkSize);
      continue;
    }
    // With 2000 bytes staged, a write of 100 puts 48 in to fill the chunk and the next pass stages
    // the other 52.
    const std::size_t taken = std::min(bytes.size(), ChunkedBytes::ChunkSize - staged_);
    std::memcpy(stage_.data() + staged_, bytes.data(), taken);
    staged_ += taken;
    bytes = bytes.subspan(taken);
    if (staged_ == ChunkedBytes::ChunkSize) FinishStage();
  }
  return true;
}

bool ChunkWriter::WriteShared(const ChunkedBytes& from, std::size_t offset, std::size_t length) {
  // Subtracting after the first test avoids the overflow that offset + length could have.
  if (offset > from.size() || length > from.size() - offset) return false;
  while (length > 0) {
    // A whole chunk of `from` that lands on a whole chunk here is its block.
    const bool whole = staged_ == 0 && offset % ChunkedBytes::ChunkSize == 0;
    const std::span<const std::uint8_t> piece = from.PieceAt(offset, length);
    if (whole && piece.size() == ChunkedBytes::ChunkSize) {
      // AddBlock does not touch the size, so it is added here; the other branch leaves that to
      // Write.
      made_.size_ += piece.size();
      AddBlock(*from.BlockAt(offset / ChunkedBytes::ChunkSize));
    } else {
      Write(piece);
    }
    offset += piece.size();
    length -= piece.size();
  }
  return true;
}

void ChunkWriter::FinishStage() {
  AddChunk(std::span(stage_.data(), staged_));
  staged_ = 0;
}

void ChunkWriter::AddChunk(std::span<const std::uint8_t> bytes) {
  // Finished groups are full while writing goes on, so two of them and 3 pending blocks make this
  // chunk 131.
  const std::size_t index = made_.groups_.size() * ChunkedBytes::ChunksPerGroup + group_.size();
  // Lengths are compared too, so a short last chunk matches only a neighbour's chunk just as
  // short. The neighbour is held by raw pointer and must outlive the writing.
  if (neighbour_ && neighbour_->BlockAt(index) && SameBytes(neighbour_->Chunk(index), bytes))
    return AddBlock(*neighbour_->BlockAt(index));
  // The block starts uninitialised; after a short chunk its tail stays so, and Chunk never exposes
  // it.
  auto block = std::make_shared_for_overwrite<ChunkedBytes::Block>();
  std::memcpy(block->data(), bytes.data(), bytes.size());
  AddBlock(std::move(block));
}

void ChunkWriter::AddBlock(std::shared_ptr<const ChunkedBytes::Block> block) {
  group_.push_back(std::move(block));
  if (group_.size() == ChunkedBytes::ChunksPerGroup) FinishGroup();
}

void ChunkWriter::FinishGroup() {
  const std::size_t index = made_.groups_.size();
  // This compares block pointers, not bytes, so it holds only when AddBlock was given the
  // neighbour's own block at each place.
  if (neighbour_ && index < neighbour_->groups_.size() && *neighbour_->groups_[index] == group_) {
    made_.groups_.push_back(neighbour_->groups_[index]);
  } else {
    made_.groups_.push_back(std::make_shared<const ChunkedBytes::Group>(std::move(group_)));
  }
  // Needed after the move as well, since a moved-from vector has no promised content.
  group_.clear();
}

ChunkedBytes ChunkWriter::Take() {
  // The stage goes first, as finishing it may add the block that the last group needs.
  if (staged_ > 0) FinishStage();
  if (!group_.empty()) FinishGroup();
  ChunkedBytes made = std::move(made_);
  // Moving leaves size_ as it was, so the reset is what lets the writer start again from zero.
  made_ = {};
  return made;
}

std::size_t ChunkSource::Read(std::span<std::uint8_t> into) {
  std::size_t read = 0;
  // Stops at the end of the data, so a short count, or 0, means the bytes have run out.
  while (read < into.size() && position_ < bytes_.size()) {
    const std::span<const std::uint8_t> chunk = bytes_.Chunk(position_ / ChunkedBytes::ChunkSize);
    const std::size_t offset = position_ % ChunkedBytes::ChunkSize;
    const std::size_t taken = std::min(into.size() - read, chunk.size() - offset);
    std::memcpy(into.data() + read, chunk.data() + offset, taken);
    read += taken;
    position_ += taken;
  }
  return read;
}

}  // namespace model
