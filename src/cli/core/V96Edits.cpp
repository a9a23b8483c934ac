/*
 * Carries out one FIELD=VALUE assignment on a version-96 record. An exact field path is tried
 * first, then a single waypoint below an act's path; anything else is refused.
 */
#include "V96Edits.h"

#include <charconv>

#include "V96Fields.h"
#include "model/V96Edits.h"

namespace cli {
namespace {

namespace v96 = model::v96;

// "waypoints.hell.act5.8": the act's field and the waypoint's index in it.
bool EditWaypoint(model::V96Record& record, const std::string& path, std::string_view value) {
  for (int difficulty = 0; difficulty < v96::DifficultyCount; ++difficulty)
    for (int act = 0; act < v96::ActCount; ++act) {
      const std::string prefix = V96WaypointPath(difficulty, act) + ".";
      if (!path.starts_with(prefix)) continue;
      // For "waypoints.hell.act5.8" this leaves "8".
      const std::string_view index = std::string_view(path).substr(prefix.size());
      int waypoint = 0;
      const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), waypoint);
      const int count = v96::WaypointsPerAct[static_cast<std::size_t>(act)];
      // The number must fill the rest of the path, so "8x" and an empty index are refused. A minus
      // sign does parse into the int, hence the test for negative values.
      if (error != std::errc() || end != index.data() + index.size() || waypoint < 0 || waypoint >= count)
        throw EditRefused(path + ": act " + std::to_string(act + 1) + " has the waypoints 0 to " +
                          std::to_string(count - 1));
      if (value != "true" && value != "false")
        throw EditRefused("expected true or false, not '" + std::string(value) + "'");
      // The index counts within the act while SetWaypoint counts across the acts: if an act starts
      // at 9, its waypoint 3 is number 12.
      v96::SetWaypoint(record, difficulty, FirstWaypointOfAct(act) + waypoint, value == "true");
      return true;
    }
  return false;
}

}  // namespace

std::string ApplyEdit(model::V96Record& record, std::string_view assignment) {
  const auto [path, value] = SplitAssignment(assignment);

  for (const V96Field& field : V96Fields()) {
    if (field.Path != path) continue;
    // A field that can be read but has no Edit is refused here and does not fall through to the
    // unknown-field error.
    if (!field.Edit) throw EditRefused(path + " is not edited by set; build can write it from a document");
    return field.Edit(record, value);
  }
  if (EditWaypoint(record, path, value)) return {};
  throw EditRefused("unknown field: " + path);
}

}  // namespace cli
