#pragma once
// The diff of two later-release saves of the same version: fields by path,
// header bytes no field shows by offset, a stat stream or mask that no edit
// of the values would make, and the item run. Saves of two versions differ
// in their version, which is all that is said of them.
#include <string>
#include <vector>

#include "SaveDocument.h"
#include "model/CharacterRecord.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace cli {

std::vector<std::string> DiffRecords(const model::V96Record& before, const model::V96Record& after);
std::vector<std::string> DiffRecords(const model::MaskRecord& before, const model::MaskRecord& after);

inline std::uint32_t VersionOf(const model::CharacterRecord&) { return FirstReleaseVersion; }
std::uint32_t VersionOf(const model::V96Record& record);
inline std::uint32_t VersionOf(const model::MaskRecord& record) { return record.Version(); }

// Two images of different types.
template <typename Before, typename After>
std::vector<std::string> DiffRecords(const Before& before, const After& after) {
  return {"version: " + std::to_string(VersionOf(before)) + " -> " + std::to_string(VersionOf(after))};
}

}  // namespace cli
