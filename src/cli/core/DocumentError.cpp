#include "DocumentError.h"

namespace cli {

DocumentError DocumentError::Syntax(std::size_t line, std::size_t column, const std::string& reason) {
  return DocumentError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason);
}

DocumentError DocumentError::Missing(const std::string& path) { return DocumentError("missing key: " + path); }

DocumentError DocumentError::Unknown(const std::string& path) { return DocumentError("unknown key: " + path); }

DocumentError DocumentError::Value(const std::string& path, const std::string& reason) {
  return DocumentError(path + ": " + reason);
}

}  // namespace cli
