/*
 * Carries out one FIELD=VALUE assignment on a first-release record. ApplyEdit tries the meanings
 * of the path in turn: an item's field, a field of the character's class, a group of check boxes,
 * then a named edit. The first that matches settles the matter, by making the edit or by throwing,
 * and a path that matches none ends as an unknown field.
 */
#include "SaveEdits.h"

#include <charconv>
#include <optional>

#include "ItemFields.h"
#include "Latin1.h"
#include "NamedEdits.h"
#include "RecordFields.h"
#include "model/CharacterRules.h"
#include "model/FirstReleaseCharacter.h"
#include "model/NameRules.h"
#include "model/NumberText.h"

namespace cli {
namespace {

template <typename Target>
std::string EditField(const Field<Target>& field, Target& target, const std::string& path, std::string_view value) {
  if (!field.Edit) throw EditRefused(path + " is not edited in the windows");
  return field.Edit(target, value);
}

// "items[3].quantity": the item's index and its field.
std::optional<std::pair<std::size_t, std::string>> ItemPath(const std::string& path) {
  constexpr std::string_view prefix = "items[";
  if (!path.starts_with(prefix)) return std::nullopt;
  // For "items[3].quantity" the prefix is 6 long and close is 7, so the index is read from "3" and
  // the key starts at 9.
  const std::size_t close = path.find("].", prefix.size());
  if (close == std::string::npos) return std::nullopt;
  std::size_t index = 0;
  const char* first = path.data() + prefix.size();
  const char* last = path.data() + close;
  const auto [end, error] = std::from_chars(first, last, index);
  // The whole text between the brackets must be a number: "3x" stops early, "-1" does not parse as
  // unsigned, and an empty or overflowing index fails too. The path then goes on to the other
  // lookups.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return std::pair{index, path.substr(close + 2)};
}

std::string EditItem(model::CharacterRecord& record, std::size_t index, const std::string& key, const std::string& path,
                     std::string_view value) {
  if (index >= record.Items().size())
    throw EditRefused("there is no " + path.substr(0, path.find('.')) + ": the save holds " +
                      std::to_string(record.Items().size()) + " item records");
  for (const ItemField& field : ItemFields())
    if (field.Path == key) return EditField(field, *record.Items()[index], path, value);
  throw UnknownField(path, key, ItemFields());
}

// Every check box under `path` turned on ("all") or off ("none").
bool EditGroup(model::CharacterRecord& record, const std::vector<RecordField>& fields, const std::string& path,
               std::string_view value) {
  // The closing dot keeps a group from taking in a longer name: "act1." does not match "act10.0".
  const std::string prefix = path + ".";
  bool any = false;
  // This pass only inspects. One field that is no check box means the path is no group, and since
  // nothing has been edited yet, returning false or throwing leaves the record as it was.
  for (const RecordField& field : fields) {
    if (!field.Path.starts_with(prefix)) continue;
    if (!field.IsBoolean) return false;
    any = true;
  }
  if (!any) return false;
  if (value != "all" && value != "none") throw EditRefused(path + " is a group of check boxes: give all or none");
  for (const RecordField& field : fields)
    if (field.Path.starts_with(prefix)) field.Edit(record, value == "all" ? "true" : "false");
  return true;
}

// What the game could not take is refused as build refuses what the field's
// width cannot hold: a name it cannot make, a level of 0, a negative strength.
void RefuseWhatTheGameCannotTake(const std::string& path, std::string_view value) {
  if (path == "name") {
    // A name that does not convert to Latin-1 is not judged here; it goes on to the field's own
    // edit.
    if (const auto latin1 = Latin1FromUtf8(value))
      if (const auto problem = model::NameProblem(*latin1)) throw model::ConversionError(*problem);
    return;
  }
  const model::ReleaseTables& tables = model::FirstReleaseTables();
  // A path that is no stat's key runs through the loop without a check. Accepted is indexed by the
  // stat's number, so its order must follow the enum.
  for (std::size_t id = 0; id < model::CharacterStatCount; ++id) {
    const auto stat = static_cast<model::CharacterStat>(id);
    if (model::StatKey(stat) != path) continue;
    // Experience is parsed as a real number and loses its fraction in the cast before the range
    // check; the other stats are parsed as integers.
    const std::int64_t number = stat == model::CharacterStat::Experience
                                    ? static_cast<std::int64_t>(model::ParseRealText(value, '.'))
                                    : model::ParseIntegerText(value);
    model::RequireIn(path, number, tables.Accepted[id]);
  }
}

}  // namespace

std::string ApplyEdit(model::CharacterRecord& record, std::string_view assignment) {
  const auto [path, value] = SplitAssignment(assignment);

  if (const auto item = ItemPath(path)) return EditItem(record, item->first, item->second, path, value);
  const auto& fields = RecordFields(record.Get(model::Header::ClassId));
  for (const RecordField& field : fields) {
    if (field.Path != path) continue;
    // Must precede the edit, so that a refused value leaves the record unchanged.
    RefuseWhatTheGameCannotTake(path, value);
    return EditField(field, record, path, value);
  }
  if (EditGroup(record, fields, path, value)) return {};
  model::FirstReleaseCharacter view(record);
  if (ApplyNamedEdit(view, path, value)) return {};
  throw UnknownField(path, path, fields);
}

}  // namespace cli
