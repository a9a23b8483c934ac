#pragma once
// A record as the undo history keeps it: the bytes a save would write, and
// what the items carry beside their 27 bytes (a size and a description, which
// travel only in item files and so are in no save).
#include <cstdint>
#include <string>
#include <vector>

#include "CharacterRecord.h"

namespace model {

// The values of one item that has any: most items come from the save and have none.
struct ItemFileValues {
  std::size_t Index;  // in Items
  std::int32_t Rows;
  std::int32_t Columns;
  std::string Description;
  bool operator==(const ItemFileValues&) const = default;
};

struct RecordImage {
  std::vector<std::uint8_t> Bytes;
  std::vector<ItemFileValues> ItemValues;  // by Index, rising
  bool operator==(const RecordImage&) const = default;
};

RecordImage ImageOf(const CharacterRecord& record);

// Fills a new, all-zero record from the image: its bytes are read as opening
// a file reads them, then each item gets its size and description back.
void ReadImage(const RecordImage& image, CharacterRecord& record);

}  // namespace model
