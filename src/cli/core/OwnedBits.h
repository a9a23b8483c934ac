#pragma once
// Which bits of each header and vitals byte a named field of the document
// reads or writes. A byte with any other bit is listed in the raw section
// whole; a diff of raw bytes looks only at the other bits, so a change that
// a field shows is not shown twice.
#include <cstddef>
#include <cstdint>

#include "model/CharacterRecord.h"

namespace cli {

class HeaderOwnership {
 public:
  // The record matters only through its name, whose zero byte ends it.
  explicit HeaderOwnership(const model::CharacterRecord& record);

  std::uint8_t OwnedBits(std::size_t offset) const;
  // The bytes the raw section lists: every byte with a bit no field owns,
  // and the whole name field, since a shorter name leaves the bytes after
  // its zero byte as they were.
  bool ListedAsRaw(std::size_t offset) const;

 private:
  std::size_t nameBytes_;
};

std::uint8_t OwnedVitalsBits(std::size_t offset);

}  // namespace cli
