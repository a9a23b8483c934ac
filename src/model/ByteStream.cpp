#include "ByteStream.h"

#include <algorithm>
#include <cstring>

namespace model {

std::size_t MemorySource::Read(std::span<std::uint8_t> into) {
  const std::size_t count = std::min(into.size(), bytes_.size() - position_);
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
