#pragma once
// The edits of `set`, FIELD=VALUE, each made with the operation the windows'
// handler calls, from the value's text converted as the window converts it.
#include <string>
#include <string_view>

#include "model/CharacterRecord.h"

namespace cli {

// Returns the message the window shows with the edit (the gold limit), or
// nothing. Throws EditRefused for a field no window edits or a value the
// window refuses, and model::ConversionError for text it cannot convert.
// A group of check boxes ("waypoints.hell.act2") takes "all" or "none".
std::string ApplyEdit(model::CharacterRecord& record, std::string_view assignment);

}  // namespace cli
