#pragma once
// A Resurrected shared stash as a JSON document and back: each tab's gold,
// its 64-byte header as hex, and its items as the hex of their records, the
// socketed ones under their parent. The counts and the tabs' sizes are
// derived when building, so a document whose items were moved between tabs
// builds a stash that reads. Building what was dumped gives the file back
// byte for byte; the gold field wins over the header's bytes.
#include <cstdint>
#include <vector>

#include "Json.h"
#include "model/items/ItemLists.h"

namespace cli {

inline constexpr const char* StashKind = "sharedStash";

Json DumpStash(const model::items::ItemLists& stash);

// Throws DocumentError naming the key at fault and why, a record that does
// not read as one item included.
std::vector<std::uint8_t> BuildStash(const Json& document);

}  // namespace cli
