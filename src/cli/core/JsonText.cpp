#include "JsonText.h"

#include <algorithm>
#include <vector>

#include "DocumentError.h"
#include "DocumentReader.h"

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

// The parser keeps the last of two equal keys without a word; a hand-edited
// document with one twice would lose an edit, so a key may stand once only.
// The document is built by the library's own builder; this only watches the keys.
class DocumentBuilder {
 public:
  using Sax = nlohmann::detail::json_sax_dom_parser<Json>;

  explicit DocumentBuilder(Json& document) : dom_(document) {}

  bool null() { return Element(dom_.null()); }
  bool boolean(bool value) { return Element(dom_.boolean(value)); }
  bool number_integer(Json::number_integer_t value) { return Element(dom_.number_integer(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Element(dom_.number_unsigned(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Element(dom_.number_float(value, text));
  }
  bool string(Json::string_t& value) { return Element(dom_.string(value)); }
  bool binary(Json::binary_t& value) { return Element(dom_.binary(value)); }
  bool start_object(std::size_t size) {
    open_.push_back({false, 0, {}, {}});
    return dom_.start_object(size);
  }
  bool key(Json::string_t& key) {
    // Objects hold a few dozen keys at most: a list is quicker than a set.
    Level& level = open_.back();
    level.Key = key;
    if (std::find(level.Keys.begin(), level.Keys.end(), key) != level.Keys.end())
      throw DocumentError("duplicate key: " + Path());
    level.Keys.push_back(key);
    return dom_.key(key);
  }
  bool end_object() { return Close(dom_.end_object()); }
  bool start_array(std::size_t size) {
    open_.push_back({true, 0, {}, {}});
    return dom_.start_array(size);
  }
  bool end_array() { return Close(dom_.end_array()); }
  // Of the parser's own error type, which the builder throws as it is.
  template <typename Error>
  bool parse_error(std::size_t position, const std::string& token, const Error& error) {
    return dom_.parse_error(position, token, error);
  }

 private:
  struct Level {
    bool Array;
    std::size_t Index;
    std::string Key;
    std::vector<std::string> Keys;
  };

  // A value done: the next element of the array it is in.
  bool Element(bool result) {
    if (!open_.empty() && open_.back().Array) ++open_.back().Index;
    return result;
  }
  bool Close(bool result) {
    open_.pop_back();
    return Element(result);
  }

  std::string Path() const {
    std::string path;
    for (const Level& level : open_) path = level.Array ? IndexPath(path, level.Index) : JoinPath(path, level.Key);
    return path;
  }

  Sax dom_;
  std::vector<Level> open_;
};

}  // namespace

Json ParseJsonText(std::string_view text) {
  try {
    Json document;
    DocumentBuilder builder(document);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return document;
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
