#pragma once
// One field of the JSON document: where it sits, how it is read from the
// image, how a document value is checked and stored, and which edit of the
// windows `set` makes on it. The dump, build and set all walk the same tables
// (RecordFields, ItemFields), so they cannot disagree about a field.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "DocumentError.h"
#include "DocumentReader.h"
#include "Json.h"
#include "NearestKey.h"

namespace cli {

// A `set` edit the windows would not take; nothing is changed.
class EditRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename Target>
struct Field {
  // Dotted keys below the target's place in the document.
  std::string Path;
  std::function<Json(const Target&)> Read;
  // The value put in the form Read gives; throws DocumentError with `path`.
  std::function<Json(const Json& value, const std::string& path)> Check;
  // Stores a checked value as it stands.
  std::function<void(Target&, const Json&)> Store;
  // The windows' edit from the text of `set`; returns the message the window
  // shows with it, if any. Empty when no window edits the field.
  std::function<std::string(Target&, std::string_view)> Edit;
  // Why a stored value can still read back otherwise.
  std::string Unstorable = "the file cannot hold this value";
  // A check box: `set` can turn a whole group of them on or off.
  bool IsBoolean = false;
};

// "FIELD=VALUE" of `set`, split at the first "="; throws EditRefused without one.
struct Assignment {
  std::string Path;
  std::string_view Value;
};

inline Assignment SplitAssignment(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw EditRefused("'" + std::string(assignment) + "' is not FIELD=VALUE");
  return {std::string(assignment.substr(0, equals)), assignment.substr(equals + 1)};
}

// The field wins over the bytes: a value the image already reads back leaves
// the bytes alone, any other is stored and must then read back.
// The refusal of a key `set` has no field for, naming the field of `fields`
// it was likely meant to be; `path` is the whole key, `key` its part below the
// fields' target.
template <typename Target>
EditRefused UnknownField(const std::string& path, std::string_view key, const std::vector<Field<Target>>& fields) {
  std::vector<std::string> known;
  for (const Field<Target>& field : fields) known.push_back(field.Path);
  const std::string nearest = NearestKey(key, known);
  if (nearest.empty()) return EditRefused("unknown field: " + path);
  return EditRefused("unknown field " + path + " (did you mean " + nearest + "?)");
}

template <typename Target>
void ApplyField(const Field<Target>& field, Target& target, const Json& value, const std::string& path) {
  const Json checked = field.Check(value, path);
  if (field.Read(target) == checked) return;
  field.Store(target, checked);
  if (field.Read(target) != checked) throw DocumentError::Value(path, field.Unstorable);
}

// Plain fields, each from a getter and a setter of the target.
template <typename Target>
Field<Target> IntegerField(std::string path, std::int64_t min, std::int64_t max,
                           std::function<std::int64_t(const Target&)> get,
                           std::function<void(Target&, std::int64_t)> set) {
  Field<Target> field;
  field.Path = std::move(path);
  field.Read = [get](const Target& target) { return Json(get(target)); };
  field.Check = [min, max](const Json& value, const std::string& at) { return Json(IntegerAt(value, at, min, max)); };
  field.Store = [set](Target& target, const Json& value) { set(target, value.get<std::int64_t>()); };
  return field;
}

template <typename Target>
Field<Target> BooleanField(std::string path, std::function<bool(const Target&)> get,
                           std::function<void(Target&, bool)> set) {
  Field<Target> field;
  field.Path = std::move(path);
  field.Read = [get](const Target& target) { return Json(get(target)); };
  field.Check = [](const Json& value, const std::string& at) { return Json(BooleanAt(value, at)); };
  field.Store = [set](Target& target, const Json& value) { set(target, value.get<bool>()); };
  field.Edit = [set](Target& target, std::string_view text) {
    if (text != "true" && text != "false") throw EditRefused("expected true or false, not '" + std::string(text) + "'");
    set(target, text == "true");
    return std::string();
  };
  field.IsBoolean = true;
  return field;
}

}  // namespace cli
