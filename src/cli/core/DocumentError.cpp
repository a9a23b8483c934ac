/*
 * Builds the messages for a document's errors and, where a path is known, records which value to
 * point at, so that a line and column can be looked up later.
 */
#include "DocumentError.h"

namespace cli {

DocumentError DocumentError::Syntax(std::size_t line, std::size_t column, const std::string& reason) {
  return DocumentError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason);
}

DocumentError DocumentError::Missing(const std::string& path) {
  // "items[3].raw" is about "items[3]"; a top-level key has no separator and is about the
  // document, "".
  const std::size_t dot = path.find_last_of(".[");
  return {"missing key: " + path, dot == std::string::npos ? std::string() : path.substr(0, dot)};
}

DocumentError DocumentError::Unknown(const std::string& path, const std::string& nearest) {
  if (nearest.empty()) return {"unknown key: " + path, path};
  return {"unknown key " + path + " (did you mean " + nearest + "?)", path};
}

DocumentError DocumentError::Value(const std::string& path, const std::string& reason) {
  // "the document" is wording for the message, not a path, so it becomes the empty path.
  return {path + ": " + reason, path == "the document" ? std::string() : path};
}

}  // namespace cli
