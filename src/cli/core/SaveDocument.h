#pragma once
// A first-release save as a JSON document and back. Building what was dumped
// gives the record back byte for byte; where a field and the raw bytes under
// it disagree, the field wins, so a person can edit the document by hand.
#include "Json.h"
#include "model/CharacterRecord.h"

namespace cli {

// The version of the document's layout, its "format" member.
inline constexpr int DocumentFormat = 1;

Json DumpRecord(const model::CharacterRecord& record);

// Throws DocumentError naming the missing or unknown key, or the path of a
// value out of range, and why.
model::CharacterRecord BuildRecord(const Json& document);

}  // namespace cli
