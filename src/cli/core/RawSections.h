#pragma once
// The bytes no field of the document interprets, as hex with their offsets:
// the header and vitals bytes outside the fields (whole, when a field owns
// only some of their bits), the two tags and the trailing bytes.
#include "DocumentReader.h"
#include "Json.h"
#include "model/CharacterRecord.h"

namespace cli {

Json DumpRaw(const model::CharacterRecord& record);

// A record holding only the raw bytes of the document at "raw", with the
// presence booleans read from its StatFlags as a reader would; every byte no
// run gives is zero.
model::CharacterRecord BuildRaw(DocumentReader& document);

}  // namespace cli
