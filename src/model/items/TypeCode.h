#pragma once
// The type code of a record: four 8-bit letters in version 96, four strings
// of a prefix code in Resurrected saves.
#include <optional>
#include <string>

#include "ItemFormat.h"
#include "model/BitStream.h"

namespace model::items {

// The four characters read at the reader's position, the trailing space
// kept; nullopt when the bits end first or hold no symbol of the table.
std::optional<std::string> ReadTypeCode(BitReader& reader, CodeCoding coding);

}  // namespace model::items
