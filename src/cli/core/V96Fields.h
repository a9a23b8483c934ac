#pragma once
// The fields of a version-96 save in the JSON document, in the order of the
// dump: name, class, status bits, progression, the select-screen level, the
// 16 stats, the 30 skills by index, waypoints, quest words, the mercenary and
// the item count. The tail and the raw bytes are the document's own sections.
#include <vector>

#include "Field.h"
#include "model/V96Record.h"

namespace cli {

using V96Field = Field<model::V96Record>;

const std::vector<V96Field>& V96Fields();

// The waypoints of one act of one difficulty: "waypoints.hell.act5".
std::string V96WaypointPath(int difficulty, int act);
// The first of the act's waypoints among the difficulty's 39.
int FirstWaypointOfAct(int act);

}  // namespace cli
