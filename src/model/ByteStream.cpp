/*
 * Moves bytes between the stream interfaces and memory or stdio files. The default WriteShared
 * feeds a chunked buffer piece by piece through the sink's own Write.
 */
#include "ByteStream.h"

#include <algorithm>
#include <cstring>

#include "ChunkedBytes.h"

namespace model {

bool ByteSink::WriteShared(const ChunkedBytes& from, std::size_t offset, std::size_t length) {
  // Subtracting avoids the overflow that offset + length could have.
  if (offset > from.size() || length > from.size() - offset) return false;
  while (length > 0) {
    const std::span<const std::uint8_t> part = from.PieceAt(offset, length);
    // Pieces already written stay written when a later one fails.
    if (!Write(part)) return false;
    offset += part.size();
    length -= part.size();
  }
  return true;
}

std::size_t MemorySource::Read(std::span<std::uint8_t> into) {
  const std::size_t count = std::min(into.size(), bytes_.size() - position_);
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (count != 0) std::memcpy(into.data(), bytes_.data() + position_, count);
  position_ += count;
  return count;
}

bool MemorySink::Write(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return true;
}

std::size_t StdioSource::Read(std::span<std::uint8_t> into) {
  if (into.empty()) return 0;
  return std::fread(into.data(), 1, into.size(), file_);
}

bool StdioSource::Failed() const { return std::ferror(file_) != 0; }

bool StdioSink::Write(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return true;
  return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

}  // namespace model
