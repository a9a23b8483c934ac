/*
 * Carries out one FIELD=VALUE edit on a record of either kind. ApplyEdit wraps the record in a
 * LaterAccess, so one Apply serves both. Apply tries the exact field paths, then a single waypoint
 * by number, then the named edits, and throws UnknownField when none of them takes the path.
 */
#include "LaterEdits.h"

#include <charconv>

#include "LaterFields.h"
#include "NamedEdits.h"
#include "model/GameNames.h"

namespace cli {
namespace {

// "waypoints.hell.act5.8": the act's field and the waypoint's index in it.
bool EditWaypoint(LaterImage& image, const std::string& path, std::string_view value) {
  for (int difficulty = 0; difficulty < 3; ++difficulty)
    for (int act = 0; act < model::game::ActCount; ++act) {
      const std::string prefix = WaypointPath(difficulty, act) + ".";
      if (!path.starts_with(prefix)) continue;
      // For "waypoints.hell.act5.8" this leaves "8". Text that is not wholly a number returns
      // false, so Apply can still offer it to ApplyNamedEdit.
      const std::string_view index = std::string_view(path).substr(prefix.size());
      int waypoint = 0;
      const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), waypoint);
      const int count = model::game::WaypointsPerAct[static_cast<std::size_t>(act)];
      if (error != std::errc() || end != index.data() + index.size()) return false;  // perhaps a name
      if (waypoint < 0 || waypoint >= count)
        throw EditRefused(path + ": act " + std::to_string(act + 1) + " has the waypoints 0 to " +
                          std::to_string(count - 1));
      if (value != "true" && value != "false" && value != "on" && value != "off")
        throw EditRefused("expected true or false, not '" + std::string(value) + "'");
      // The view counts waypoints through all acts of a difficulty, so the act's first one is
      // added to the index.
      image.View.SetWaypoint(difficulty, FirstWaypointOfAct(act) + waypoint, value == "true" || value == "on");
      return true;
    }
  return false;
}

std::string Apply(LaterImage& image, std::string_view assignment) {
  const auto [path, value] = SplitAssignment(assignment);
  for (const LaterField& field : LaterFields(image.Layout)) {
    if (field.Path != path) continue;
    // A quest word list is such a field: it has no Edit function.
    if (!field.Edit) throw EditRefused(path + " is not edited by set; build can write it from a document");
    return field.Edit(image, value);
  }
  if (EditWaypoint(image, path, value)) return {};
  if (ApplyNamedEdit(image.View, path, value)) return {};
  throw UnknownField(path, path, LaterFields(image.Layout));
}

}  // namespace

std::string ApplyEdit(model::V96Record& record, std::string_view assignment) {
  LaterAccess access(record);
  return Apply(*access, assignment);
}

std::string ApplyEdit(model::MaskRecord& record, std::string_view assignment) {
  LaterAccess access(record);
  return Apply(*access, assignment);
}

}  // namespace cli
