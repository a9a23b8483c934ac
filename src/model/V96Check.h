#pragma once
// What the game or this editor would stumble on in a version-96 file, found
// in its bytes, so that a file the reader refuses can be checked too; and the
// repair of a hex-edited file's size and checksum.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace model::v96 {

struct Finding {
  // As the dump names it; "raw.header+N" for a header byte no field shows,
  // "raw.stats" for the stat stream as a whole, "skills" and "tail" for their tags.
  std::string Field;
  std::string Text;
  bool operator==(const Finding&) const = default;
};

std::vector<Finding> Check(std::span<const std::uint8_t> file);

struct FixResult {
  std::uint32_t OldSize, NewSize;
  std::uint32_t OldChecksum, NewChecksum;
};

// Rewrites the file size and the checksum and nothing else. A file too short
// to hold them throws ConversionError.
FixResult Fix(std::span<std::uint8_t> file);

}  // namespace model::v96
