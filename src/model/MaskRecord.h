#pragma once
// The image of a save of 1.07 to 1.09 (file versions 87, 89 and 92): the
// header up to the stats as its bytes, at the places of the version's layout
// row (LaterLayout.h); the stats as a 16-bit mask of the stats present and one
// 32-bit value each, in id order; the 30 skill bytes; and everything from the
// first item list on as one opaque run, since these releases' items are
// neither the first release's records nor the later bit lists.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LaterLayout.h"

namespace model {

inline constexpr std::size_t MaskStatCount = 16;

struct MaskRecord {
  std::vector<std::uint8_t> Header;  // from the signature to the stats tag
  std::uint16_t Mask = 0;            // bit n: stat n is present
  std::vector<std::uint8_t> Spare;   // the bytes between the mask and the values, carried
  std::array<std::uint32_t, MaskStatCount> Stats{};  // by id; 0 for a stat absent
  std::array<std::uint8_t, 30> Skills{};
  std::vector<std::uint8_t> Tail;    // from the first item list tag "JM" to the end of the file

  std::uint32_t Version() const;
  const LaterLayout& Layout() const;  // of Version(), which the reader checked
};

struct MaskRead {
  std::optional<MaskRecord> Record;
  std::string Reason;
};

// Accepts exactly the files of a mask version whose header, stats tag, values,
// skills tag and item list tag lie where they must; writing an accepted record
// as it stands gives the bytes back.
MaskRead ReadMaskRecord(const std::vector<std::uint8_t>& file);

// The count after the first item list tag.
std::uint16_t MaskItemCount(const MaskRecord& record);

// The record's bytes as they stand. A stat whose value is not 0 is written
// with its mask bit set; a present stat set to 0 keeps its bit and its value.
std::vector<std::uint8_t> EncodeMaskRecord(const MaskRecord& record);

// As above, then the select-screen level set from the level stat and, for a
// version that has them, the file size and the checksum.
std::vector<std::uint8_t> EncodeEditedMaskRecord(const MaskRecord& record);

}  // namespace model
