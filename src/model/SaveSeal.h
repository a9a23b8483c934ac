#pragma once
// The repair of a hex-edited save's size and checksum (1.09 on): both written
// again from the bytes, and nothing else.
#include <cstdint>
#include <span>

namespace model::v96 {

struct FixResult {
  std::uint32_t OldSize, NewSize;
  std::uint32_t OldChecksum, NewChecksum;
};

// Rewrites the file size and the checksum and nothing else. A file too short
// to hold them throws ConversionError.
FixResult Fix(std::span<std::uint8_t> file);

}  // namespace model::v96
