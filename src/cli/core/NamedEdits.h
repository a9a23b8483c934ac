#pragma once
// The keys of `set` that name a skill, a waypoint or a quest as the game
// shows it, for every release through its character view and tables:
//   skills.<skill name>=<level>                 skills.Frozen Orb=20
//   waypoints.<difficulty>.<waypoint name>=on|off   waypoints.hell.Worldstone Keep=on
//   quests.<difficulty>.<quest name>=done|none|<word>  quests.normal.Den of Evil=done
// A name matches in any letter case, with spaces, dashes or none between its
// words and without its apostrophes; a waypoint also without its " level N".
#include <string>
#include <string_view>

#include "model/Character.h"

namespace cli {

// True when `path` is such a key and the edit was made; false when it is not
// such a key. Throws EditRefused or ConversionError for a name that is none
// of the release's, or a value the field cannot take.
bool ApplyNamedEdit(model::Character& character, const std::string& path, std::string_view value);

// The name as it is matched: lower-case letters and digits only.
std::string NameKey(std::string_view name);

}  // namespace cli
