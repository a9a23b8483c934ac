/*
 * Gathers one span per chunk, in order; the bytes themselves stay put.
 */
#include "ByteRuns.h"

namespace storage {

ByteRuns::ByteRuns(const model::ChunkedBytes& bytes) : size_(bytes.size()) {
  runs_.reserve(bytes.ChunkCount());
  for (std::size_t i = 0; i < bytes.ChunkCount(); ++i) runs_.push_back(bytes.Chunk(i));
}

}  // namespace storage
