#pragma once
// What is wrong with a JSON document, and where: a line and column for text
// that is not JSON, a JSON path for a key or value the save cannot take.
#include <stdexcept>
#include <string>

namespace cli {

class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static DocumentError Syntax(std::size_t line, std::size_t column, const std::string& reason);
  static DocumentError Missing(const std::string& path);
  static DocumentError Unknown(const std::string& path);
  // A value that is there but wrong: its path and why.
  static DocumentError Value(const std::string& path, const std::string& reason);
};

}  // namespace cli
