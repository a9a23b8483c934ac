#pragma once
// The edits of `set` on a version-96 save, FIELD=VALUE, each made with the
// model's edit for the field, which refuses a value that does not fit.
#include <string>
#include <string_view>

#include "model/V96Record.h"

namespace cli {

// Returns a warning to show with the edit (gold above the level's limit), or
// nothing. Throws EditRefused for a field `set` does not edit and
// model::ConversionError for a value the field cannot take. A waypoint is set
// by its index in its act ("waypoints.hell.act5.8=true"), an act's waypoints
// all at once ("waypoints.hell.act5=all" or "none").
std::string ApplyEdit(model::V96Record& record, std::string_view assignment);

}  // namespace cli
