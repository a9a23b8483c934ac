#pragma once
// A first-release save as a JSON document and back. Building what was dumped
// gives the record back byte for byte; where a field and the raw bytes under
// it disagree, the field wins, so a person can edit the document by hand.
#include "DocumentReader.h"
#include "Json.h"
#include "model/CharacterRecord.h"

namespace cli {

// The version of the document's layout, its "format" member.
inline constexpr int DocumentFormat = 1;

// The file version of the save, the document's "version" member.
inline constexpr int FirstReleaseVersion = 71;

Json DumpRecord(const model::CharacterRecord& record);

// Refuses a document of another format, or of another save version than `version`.
void RequireFormatAndVersion(DocumentReader& reader, std::uint32_t version);

// Throws DocumentError naming the missing or unknown key, or the path of a
// value out of range, and why.
model::CharacterRecord BuildRecord(const Json& document);

}  // namespace cli
