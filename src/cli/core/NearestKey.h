#pragma once
// The known key a mistyped one most likely meant, for "did you mean" in the
// messages about a document's keys.
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The candidate closest to `key` by edits (a letter put in, taken out, changed,
// or two neighbours swapped), letter case aside; empty when none is close
// enough to be the one meant.
std::string NearestKey(std::string_view key, const std::vector<std::string>& candidates);

}  // namespace cli
