#pragma once
// The bytes of a version-96 save that no field of the document shows: the
// header bytes outside the fields (whole, when a field owns only some of their
// bits, and the whole name field), and the stat stream as it was read.
#include <cstddef>
#include <cstdint>

#include "DocumentReader.h"
#include "Json.h"
#include "model/V96Record.h"

namespace cli {

// The bits of header byte `offset` that the document's fields, its version,
// file size and checksum read or write.
std::uint8_t V96OwnedHeaderBits(std::size_t offset);

Json DumpV96Raw(const model::V96Record& record);

// A record holding only the raw bytes at "raw"; every header byte no run
// gives is zero. A stat stream that is not whole is kept only until the
// stats are written, which then encodes one from the stat fields.
model::V96Record BuildV96Raw(DocumentReader& document);

}  // namespace cli
