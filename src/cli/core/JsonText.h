#pragma once
// JSON text to a document; text that is not JSON throws DocumentError with
// the line and column where the parser stopped, and a key that an object
// holds twice with its path.
#include <string_view>

#include "Json.h"

namespace cli {

Json ParseJsonText(std::string_view text);

}  // namespace cli
