#pragma once
// The differences between two saves, one line each: a field as its JSON path
// with the old and the new value ("gold.person: 0 -> 1000"), and raw bytes
// as runs at their offsets ("raw.header+138: 0c -> 00"). A raw byte counts
// only for the bits no field shows, so no change is listed twice.
#include <string>
#include <vector>

#include "model/CharacterRecord.h"

namespace cli {

std::vector<std::string> DiffRecords(const model::CharacterRecord& before, const model::CharacterRecord& after);

}  // namespace cli
