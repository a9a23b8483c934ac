#pragma once
// What is wrong with a JSON document, and where: a line and column for text
// that is not JSON, a JSON path for a key or value the save cannot take. An
// error with a path is given its line and column from the text it came from
// (PlacedMessage in JsonText.h).
#include <optional>
#include <stdexcept>
#include <string>

namespace cli {

class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static DocumentError Syntax(std::size_t line, std::size_t column, const std::string& reason);
  static DocumentError Missing(const std::string& path);
  // `nearest`, when not empty, is the known key it was most likely meant to be.
  static DocumentError Unknown(const std::string& path, const std::string& nearest = {});
  // A value that is there but wrong: its path and why.
  static DocumentError Value(const std::string& path, const std::string& reason);

  // The path of the value the error is about, for its line and column; for a
  // missing key, the object that lacks it ("" for the document).
  std::optional<std::string> About;

 private:
  DocumentError(const std::string& message, std::string about) : std::runtime_error(message), About(std::move(about)) {}
};

}  // namespace cli
