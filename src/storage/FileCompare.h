#pragma once
// Whether a file still holds bytes kept in memory, looked at run by run
// against the runs held (one buffer, or the chunks of an image), so that
// neither side is copied whole.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/ChunkedBytes.h"

namespace storage {

// Bytes held elsewhere, as the runs they are held in; they must outlive this.
class KnownBytes {
 public:
  KnownBytes(std::span<const std::uint8_t> bytes);
  KnownBytes(const std::vector<std::uint8_t>& bytes) : KnownBytes(std::span<const std::uint8_t>(bytes)) {}
  KnownBytes(const model::ChunkedBytes& bytes);

  std::size_t size() const { return size_; }
  const std::vector<std::span<const std::uint8_t>>& Runs() const { return runs_; }

 private:
  std::vector<std::span<const std::uint8_t>> runs_;
  std::size_t size_ = 0;
};

enum class FileCompared {
  Same,       // the file holds exactly the bytes known
  Differs,    // other bytes, another size, or a read that failed
  Missing,    // no file at the path
  CannotRead, // something there that cannot be opened, or no regular file
};

// Non-blocking, so that a FIFO put in the file's place answers at once.
FileCompared CompareWithFile(const QString& path, const KnownBytes& known);

}  // namespace storage
