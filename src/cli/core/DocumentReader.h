#pragma once
// Strict reading of a JSON document by path. Every key read is remembered, so
// that afterwards a key no field asked for is reported as unknown; a key that
// is asked for and absent is reported as missing.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Json.h"

namespace cli {

// "a.b" for a key of an object at "a", "a[3]" for an element of an array.
std::string JoinPath(const std::string& parent, std::string_view key);
std::string IndexPath(const std::string& parent, std::size_t index);

// Puts `value` at a dotted path, creating the objects on the way, each key
// after those already there.
void PutAt(Json& document, std::string_view path, Json value);

class DocumentReader {
 public:
  explicit DocumentReader(const Json& document) : document_(document) {}

  // The value at a dotted path (keys only, no indexes). Throws DocumentError
  // when a key on the way is missing or a value on the way is not an object.
  const Json& At(const std::string& path);

  // Throws DocumentError for the first key that no At asked for (a value read
  // with At counts with everything below it).
  void RejectUnknownKeys() const;

 private:
  void Reject(const Json& node, const std::string& path) const;

  // The document is not changed while it is read, so its nodes stay where they are.
  const Json& document_;
  std::unordered_set<const Json*> read_;
  std::unordered_set<const Json*> onTheWay_;
};

// `object` must be an object with exactly these keys.
void RequireKeys(const Json& object, const std::string& path, const std::vector<std::string>& keys);

// Checked values: each throws DocumentError with the path and what was expected.
std::int64_t IntegerAt(const Json& value, const std::string& path, std::int64_t min, std::int64_t max);
bool BooleanAt(const Json& value, const std::string& path);
const std::string& StringAt(const Json& value, const std::string& path);

}  // namespace cli
