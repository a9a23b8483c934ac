#pragma once
// Bytes held elsewhere, as the runs they are held in (one buffer, or the
// chunks of an image), so that a file is written from them or compared with
// them without a copy of the whole; they must outlive this.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/ChunkedBytes.h"

namespace storage {

class ByteRuns {
 public:
  ByteRuns(std::span<const std::uint8_t> bytes) : runs_{bytes}, size_(bytes.size()) {}
  ByteRuns(const std::vector<std::uint8_t>& bytes) : ByteRuns(std::span<const std::uint8_t>(bytes)) {}
  ByteRuns(const model::ChunkedBytes& bytes);

  std::size_t size() const { return size_; }
  const std::vector<std::span<const std::uint8_t>>& Runs() const { return runs_; }

 private:
  std::vector<std::span<const std::uint8_t>> runs_;
  std::size_t size_ = 0;
};

}  // namespace storage
