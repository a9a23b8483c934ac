#pragma once
// The JSON type of the tool: keys stay in the order they were added, so a dump
// reads in the order of the windows and two dumps diff cleanly as text.
#include <nlohmann/json.hpp>

namespace cli {

using Json = nlohmann::ordered_json;

}  // namespace cli
