#pragma once
// The fields of a later-release save (1.07 to Resurrected) in the JSON
// document, in the order of the dump: name, class, status bits, progression,
// the select-screen level, the 16 stats, the 30 skills by index, waypoints,
// quest words, the mercenary where the layout has one, and the item count.
// One table for every later release; each row reads and writes at the places
// of the save's layout row. The tail and the raw bytes are the document's own.
#include <vector>

#include "Field.h"
#include "LaterImage.h"

namespace cli {

using LaterField = Field<LaterImage>;

const std::vector<LaterField>& LaterFields(const model::LaterLayout& layout);

// The waypoints of one act of one difficulty: "waypoints.hell.act5".
std::string WaypointPath(int difficulty, int act);
// The first of the act's waypoints among the difficulty's 39.
int FirstWaypointOfAct(int act);

}  // namespace cli
