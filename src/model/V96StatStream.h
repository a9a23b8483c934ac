#pragma once
// The stats of a version-96 save: entries of a 9-bit id and a value of the
// id's width, lowest bit first, ended by id 511 and zero bits to a whole byte.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "V96Record.h"

namespace model::v96 {

struct StatEntry {
  std::uint32_t Id;
  std::uint32_t Value;
  std::size_t BitOffset;  // of the id, from the first bit of the stream
};

enum class StreamEnd {
  Terminated,  // by the end id
  UnknownId,   // an id without a known width: nothing after it can be read
  Truncated,   // the bytes ran out first
};

struct StatScan {
  std::vector<StatEntry> Entries;
  StreamEnd End = StreamEnd::Truncated;
  std::size_t EndBitOffset = 0;  // of the end id or of the unknown id
  std::uint32_t UnknownId = 0;
  std::size_t Size = 0;          // bytes, padding included, when terminated
  bool PaddingIsZero = true;
};

// Reads entries from the first byte of `bytes` (just after the stats tag).
StatScan ScanStatStream(std::span<const std::uint8_t> bytes);

// The values the entries give, by id; a later entry of an id overrides an earlier one.
StatValues ValuesOf(const StatScan& scan);

// The stream for these values, keeping the entries read: each in its order,
// zeros included, with its id's value (an id read twice keeps its earlier
// value in the earlier entry); then a non-zero stat that had no entry goes in
// before the first entry of a higher id. The end id and zero padding close
// it. Values are taken to fit their widths.
std::vector<std::uint8_t> EncodeStatStream(std::span<const StatEntry> kept, const StatValues& values);

}  // namespace model::v96
