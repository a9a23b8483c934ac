#include "JsonText.h"

#include <algorithm>

#include "DocumentError.h"

namespace cli {
namespace {

// The parser's reason without its own prefix and position ("[json.exception...]
// parse error at line 1, column 5: "), which are given in our own words.
std::string ReasonOf(const nlohmann::json::parse_error& error) {
  const std::string what = error.what();
  const std::size_t column = what.find("column ");
  const std::size_t start = column == std::string::npos ? what.find("] ") : what.find(": ", column);
  return start == std::string::npos ? what : what.substr(start + 2);
}

}  // namespace

Json ParseJsonText(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // `byte` counts from 1 and points at the character the parser stopped on.
    const std::size_t stop = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    const std::string_view before = text.substr(0, stop);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = stop - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    throw DocumentError::Syntax(line, column, ReasonOf(error));
  }
}

}  // namespace cli
