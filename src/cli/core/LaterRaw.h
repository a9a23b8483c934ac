#pragma once
// The bytes of a later-release save that no field of the document shows: the
// header bytes outside the fields (whole, when a field owns only some of
// their bits, and the whole name field), and the stats as read: the stream of
// 96 to 99, the mask and its spare bytes of 87 to 92.
#include <cstddef>
#include <cstdint>

#include "DocumentReader.h"
#include "Json.h"
#include "LaterImage.h"

namespace cli {

// The bits of header byte `offset` that the document's fields, its version,
// file size and checksum read or write, in the layout given.
std::uint8_t OwnedHeaderBits(const model::LaterLayout& layout, std::size_t offset);

// "header" as runs, "stats" as hex.
Json DumpLaterRaw(std::span<const std::uint8_t> header, const model::LaterLayout& layout,
                  std::span<const std::uint8_t> stats);

// Lays the runs of "raw.header" into `header`, which every byte no run gives leaves zero.
void BuildLaterRawHeader(DocumentReader& document, std::span<std::uint8_t> header);

}  // namespace cli
