/*
 * Walks a JSON document by dotted paths and checks the values found there. The reader remembers
 * the address of each node it returns and of each object it passes through; once all reads are
 * done, the unknown-key check walks the tree again and throws at the first node in neither set.
 * The free functions do the same kind of checking for objects with a fixed key list and for single
 * values.
 */
#include "DocumentReader.h"

#include <algorithm>

#include "DocumentError.h"
#include "NearestKey.h"

namespace cli {

std::string JoinPath(const std::string& parent, std::string_view key) {
  return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

std::string IndexPath(const std::string& parent, std::size_t index) {
  return parent + "[" + std::to_string(index) + "]";
}

void PutAt(Json& document, std::string_view path, Json value) {
  Json* node = &document;
  std::size_t start = 0;
  // Each pass steps into one key before a dot; a missing key is added as null and becomes an
  // object when indexed in turn. For "a.b" the loop handles "a" and leaves `start` at "b".
  for (std::size_t dot; (dot = path.find('.', start)) != std::string_view::npos; start = dot + 1)
    node = &(*node)[path.substr(start, dot - start)];
  (*node)[path.substr(start)] = std::move(value);
}

const Json& DocumentReader::At(const std::string& path) {
  const Json* node = &document_;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = path.find('.', start);
    const std::string_view key = std::string_view(path).substr(start, dot == std::string::npos ? dot : dot - start);
    if (!node->is_object())
      throw DocumentError::Value(start == 0 ? "the document" : path.substr(0, start - 1), "expected an object");
    const auto found = node->find(key);
    if (found == node->end()) {
      // A key asked for and absent is most often one typed wrong beside it.
      const std::string parent = start == 0 ? std::string() : path.substr(0, start - 1);
      // The search runs backwards from usual: each unread sibling is tested against the one key
      // asked for, so the error points at the key present in the text and suggests the one wanted.
      const std::vector<std::string> asked = {std::string(key)};
      for (const auto& [other, value] : node->items())
        if (!read_.contains(&value) && !onTheWay_.contains(&value) && !NearestKey(other, asked).empty())
          throw DocumentError::Unknown(JoinPath(parent, other), std::string(key));
      throw DocumentError::Missing(path.substr(0, dot));
    }
    node = &*found;
    if (dot == std::string::npos) break;
    // Kept apart from read_, because passing through an object does not account for its other
    // keys.
    onTheWay_.insert(node);
    start = dot + 1;
  }
  read_.insert(node);
  return *node;
}

void DocumentReader::RejectUnknownKeys() const { Reject(document_, ""); }

void DocumentReader::Reject(const Json& node, const std::string& path) const {
  if (!node.is_object()) return;
  std::vector<std::string> known;
  // Only keys already asked for at this level are offered as suggestions.
  for (const auto& [key, child] : node.items())
    if (read_.contains(&child) || onTheWay_.contains(&child)) known.push_back(key);
  for (const auto& [key, child] : node.items()) {
    // A value read whole covers everything below it, so there is no descent.
    if (read_.contains(&child)) continue;
    if (!onTheWay_.contains(&child)) throw DocumentError::Unknown(JoinPath(path, key), NearestKey(key, known));
    Reject(child, JoinPath(path, key));
  }
}

void RequireKeys(const Json& object, const std::string& path, const std::vector<std::string>& keys) {
  if (!object.is_object()) throw DocumentError::Value(path, "expected an object");
  // Unknown keys are checked before missing ones, so a misspelt key is reported as such rather
  // than as the absence of the right one.
  for (const auto& [key, value] : object.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      throw DocumentError::Unknown(JoinPath(path, key), NearestKey(key, keys));
  for (const std::string& key : keys)
    if (!object.contains(key)) throw DocumentError::Missing(JoinPath(path, key));
}

std::int64_t IntegerAt(const Json& value, const std::string& path, std::int64_t min, std::int64_t max) {
  const auto range = [&] { return " is out of range " + std::to_string(min) + " to " + std::to_string(max); };
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // Compared unsigned before the cast: 18446744073709551615 would become -1 as a signed number
    // and slip under `max`.
    if (number > static_cast<std::uint64_t>(max)) throw DocumentError::Value(path, std::to_string(number) + range());
    return static_cast<std::int64_t>(number);
  }
  // A number held as floating point, such as 5.0, is refused too.
  if (!value.is_number_integer()) throw DocumentError::Value(path, "expected a whole number");
  const auto number = value.get<std::int64_t>();
  if (number < min || number > max) throw DocumentError::Value(path, std::to_string(number) + range());
  return number;
}

bool BooleanAt(const Json& value, const std::string& path) {
  if (!value.is_boolean()) throw DocumentError::Value(path, "expected true or false");
  return value.get<bool>();
}

// The reference points into `value` and lasts only as long as that value stays unchanged.
const std::string& StringAt(const Json& value, const std::string& path) {
  if (!value.is_string()) throw DocumentError::Value(path, "expected a string");
  return value.get_ref<const std::string&>();
}

}  // namespace cli
