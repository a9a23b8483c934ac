#pragma once
// A save of a later release (1.07 to Resurrected) as a JSON document and
// back, one shape for every release: its "version" member says which, and
// the fields are those of LaterFields for the version's layout.
#include <cstdint>

#include "Json.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace cli {

Json DumpRecord(const model::V96Record& record);
Json DumpRecord(const model::MaskRecord& record);

// The document of a version whose stats are a bit stream (96 to 99), or a mask (87, 89, 92).
model::V96Record BuildV96(const Json& document);
model::MaskRecord BuildMask(const Json& document);

}  // namespace cli
