#pragma once
// JSON text to a document; text that is not JSON throws DocumentError with
// the line and column where the parser stopped, and a key that an object
// holds twice with its path. Nothing but whitespace may follow the document.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "DocumentError.h"
#include "Json.h"

namespace cli {

Json ParseJsonText(std::string_view text);

struct TextPlace {
  std::size_t Line;
  std::size_t Column;
};

// Where the value at `path` stands in `text` (its key, for a member of an
// object; "" is the document); nothing when it is not there.
std::optional<TextPlace> PlaceOfPath(std::string_view text, const std::string& path);

// The error's message, led by its line and column in `text` when it names a
// path and has none yet.
std::string PlacedMessage(const DocumentError& error, std::string_view text);

}  // namespace cli
