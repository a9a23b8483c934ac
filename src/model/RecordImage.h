#pragma once
// A record as the undo history keeps it: the bytes a save would write, and
// what the items carry beside their 27 bytes (a size and a description, which
// travel only in item files and so are in no save). The bytes are chunks that
// an image shares with its neighbour wherever they did not change.
#include <cstdint>
#include <string>
#include <vector>

#include "CharacterRecord.h"
#include "ChunkedBytes.h"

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
  ChunkedBytes Bytes;
  std::vector<ItemFileValues> ItemValues;  // by Index, rising
  bool operator==(const RecordImage&) const = default;
};

// The record's image, sharing with `neighbour` every chunk whose bytes are
// the same; a record that writes as `neighbour` takes all of it unencoded.
RecordImage ImageOf(const CharacterRecord& record, const ChunkedBytes* neighbour = nullptr);

// The same, from the bytes the record writes (encoded once already, for a save).
RecordImage ImageOf(const CharacterRecord& record, std::span<const std::uint8_t> bytes,
                    const ChunkedBytes* neighbour);

// True when the record, written now, would give exactly `bytes`; nothing is built to tell.
bool WritesAs(const CharacterRecord& record, const ChunkedBytes& bytes);

// Fills a new, all-zero record from the image: its bytes are read as opening
// a file reads them, then each item gets its size and description back.
void ReadImage(const RecordImage& image, CharacterRecord& record);

}  // namespace model
