#include "JsonText.h"

#include <algorithm>
#include <iterator>
#include <vector>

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

// The line and column, both from 1, of the character at `offset`.
TextPlace PlaceOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t lineStart = before.rfind('\n');
  return {1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')),
          before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1};
}

DocumentError SyntaxAt(std::string_view text, std::size_t offset, const std::string& reason) {
  const TextPlace place = PlaceOf(text, offset);
  return DocumentError::Syntax(place.Line, place.Column, reason);
}

// Where the token that ends at `end` begins: a string's opening quote, or
// the character read last ('{', '[', or the one after a number).
std::size_t TokenStart(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  const std::size_t last = std::min(end, text.size()) - 1;
  if (text[last] != '"') return last;
  for (std::size_t at = last; at-- > 0;)
    if (text[at] == '"' && (at == 0 || text[at - 1] != '\\')) return at;
  return 0;
}

// A character of the text that tells how far the parser has read, so that a
// handler knows where in the text each value ends.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* at, const char* start, std::size_t* read) : at_(at), start_(start), read_(read) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    *read_ = static_cast<std::size_t>(at_ - start_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_ = nullptr;
  const char* start_ = nullptr;
  std::size_t* read_ = nullptr;
};

// The JSON path of the value a handler is at, kept from the parser's events.
class PathTracker {
 public:
  void Open(bool array) { open_.push_back({array, 0, {}, {}}); }
  // False when the object already holds `key`.
  bool Key(const std::string& key) {
    Level& level = open_.back();
    level.Key = key;
    // Objects hold a few dozen keys at most: a list is quicker than a set.
    if (std::find(level.Keys.begin(), level.Keys.end(), key) != level.Keys.end()) return false;
    level.Keys.push_back(key);
    return true;
  }
  // A value done: the next element of the array it is in.
  void Element() {
    if (!open_.empty() && open_.back().Array) ++open_.back().Index;
  }
  void Close() {
    open_.pop_back();
    Element();
  }
  bool InArray() const { return !open_.empty() && open_.back().Array; }
  std::string Path() const {
    std::string path;
    for (const Level& level : open_) path = level.Array ? IndexPath(path, level.Index) : JoinPath(path, level.Key);
    return path;
  }

 private:
  struct Level {
    bool Array;
    std::size_t Index;
    std::string Key;
    std::vector<std::string> Keys;
  };
  std::vector<Level> open_;
};

// The parser keeps the last of two equal keys without a word; a hand-edited
// document with one twice would lose an edit, so a key may stand once only.
// The document is built by the library's own builder; this only watches the
// keys, and says where a number too large for a double stands.
class DocumentBuilder {
 public:
  using Sax = nlohmann::detail::json_sax_dom_parser<Json>;

  DocumentBuilder(Json& document, std::string_view text, const std::size_t& read)
      : dom_(document), text_(text), read_(read) {}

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
    path_.Open(false);
    return dom_.start_object(size);
  }
  bool key(Json::string_t& key) {
    if (!path_.Key(key)) throw SyntaxAt(text_, TokenStart(text_, read_), "duplicate key: " + path_.Path());
    return dom_.key(key);
  }
  bool end_object() { return Close(dom_.end_object()); }
  bool start_array(std::size_t size) {
    path_.Open(true);
    return dom_.start_array(size);
  }
  bool end_array() { return Close(dom_.end_array()); }
  // Of the parser's own error types; a syntax error is thrown as it is.
  template <typename Error>
  bool parse_error(std::size_t position, const std::string& token, const Error& error) {
    if constexpr (std::is_same_v<Error, nlohmann::json::out_of_range>) {
      const std::size_t start = position >= token.size() ? position - token.size() : 0;
      const std::string path = path_.Path();
      throw SyntaxAt(text_, start, (path.empty() ? "" : path + ": ") + token + " is too large a number");
    }
    return dom_.parse_error(position, token, error);
  }

 private:
  bool Element(bool result) {
    path_.Element();
    return result;
  }
  bool Close(bool result) {
    path_.Close();
    return result;
  }

  Sax dom_;
  std::string_view text_;
  const std::size_t& read_;
  PathTracker path_;
};

// Follows the parser through the text until it reaches the value at a path,
// and notes how far it had read then.
class PathFinder : public nlohmann::json_sax<Json> {
 public:
  PathFinder(const std::string& path, const std::size_t& read) : wanted_(path), read_(read) {}
  std::optional<std::size_t> Found;  // the offset just after the token that reached it

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& key) override {
    path_.Key(key);
    return Reached();
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // An element of an array is reached at its own first token; a member of an
  // object, at its key.
  bool Value() {
    if (path_.InArray() && !Reached()) return false;
    path_.Element();
    return true;
  }
  bool Open(bool array) {
    if ((path_.InArray() || wanted_.empty()) && !Reached()) return false;
    path_.Open(array);
    return true;
  }
  bool Close() {
    path_.Close();
    return true;
  }
  // False, which stops the parser, once the wanted path is reached.
  bool Reached() {
    if (path_.Path() != wanted_) return true;
    Found = read_;
    return false;
  }

  std::string wanted_;
  const std::size_t& read_;
  PathTracker path_;
};

}  // namespace

Json ParseJsonText(std::string_view text) {
  // The parser takes a NUL byte for the end of the text, and would not see what follows it.
  const std::size_t nul = text.find('\0');
  try {
    Json document;
    std::size_t read = 0;
    DocumentBuilder builder(document, text, read);
    Json::sax_parse(CountingIterator(text.data(), text.data(), &read),
                    CountingIterator(text.data() + text.size(), text.data(), &read), &builder);
    if (nul != std::string_view::npos)
      throw SyntaxAt(text, nul, "a NUL byte after the document, where only whitespace may follow");
    return document;
  } catch (const nlohmann::json::parse_error& error) {
    // `byte` counts from 1 and points at the character the parser stopped on.
    const std::size_t stop = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    throw SyntaxAt(text, stop, stop == nul ? "a NUL byte, which JSON text cannot hold" : ReasonOf(error));
  }
}

std::optional<TextPlace> PlaceOfPath(std::string_view text, const std::string& path) {
  std::size_t read = 0;
  PathFinder finder(path, read);
  const CountingIterator begin(text.data(), text.data(), &read);
  const CountingIterator end(text.data() + text.size(), text.data(), &read);
  try {
    Json::sax_parse(begin, end, &finder);
  } catch (const nlohmann::json::exception&) {
  }
  if (!finder.Found) return std::nullopt;
  return PlaceOf(text, TokenStart(text, *finder.Found));
}

std::string PlacedMessage(const DocumentError& error, std::string_view text) {
  if (!error.About) return error.what();
  const std::optional<TextPlace> place = PlaceOfPath(text, *error.About);
  if (!place) return error.what();
  return "line " + std::to_string(place->Line) + ", column " + std::to_string(place->Column) + ": " + error.what();
}

}  // namespace cli
