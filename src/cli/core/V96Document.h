#pragma once
// A version-96 save as a JSON document and back. Building what was dumped
// gives the file back byte for byte; where a field and the raw bytes under it
// disagree, the field wins. The file size and checksum read "auto" while they
// are right for the bytes; building then makes them right for the bytes it
// builds, so a hand-edited document needs no arithmetic. Any other value is
// written as given.
#include <cstdint>
#include <vector>

#include "Json.h"
#include "model/V96Record.h"

namespace cli {

Json DumpRecord(const model::V96Record& record);

// The record, its size and checksum fields as the document asks. Throws
// DocumentError naming the missing or unknown key, or the path of a value
// that does not fit, and why.
model::V96Record BuildV96(const Json& document);

}  // namespace cli
