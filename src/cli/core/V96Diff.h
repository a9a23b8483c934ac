#pragma once
// The differences between two version-96 saves, as for first-release ones:
// fields as JSON paths with old and new values, the size and checksum as
// their values, and raw bytes (header bytes no field shows, the stat stream
// as read, the tail) as runs at their offsets.
#include <string>
#include <vector>

#include "model/CharacterRecord.h"
#include "model/V96Record.h"

namespace cli {

std::vector<std::string> DiffRecords(const model::V96Record& before, const model::V96Record& after);

// Saves of two versions differ in their version, and nothing else is compared.
std::vector<std::string> DiffRecords(const model::CharacterRecord& before, const model::V96Record& after);
std::vector<std::string> DiffRecords(const model::V96Record& before, const model::CharacterRecord& after);

}  // namespace cli
