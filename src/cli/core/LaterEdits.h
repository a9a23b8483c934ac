#pragma once
// `set` on a later-release save: FIELD=VALUE edits through the character
// view, by the document's paths or by name (NamedEdits.h). Throws EditRefused,
// or ConversionError from the view, and changes nothing then.
#include <string>
#include <string_view>

#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace cli {

// Returns a warning to tell, or nothing.
std::string ApplyEdit(model::V96Record& record, std::string_view assignment);
std::string ApplyEdit(model::MaskRecord& record, std::string_view assignment);

}  // namespace cli
