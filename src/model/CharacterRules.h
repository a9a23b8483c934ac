#pragma once
// Checks shared by every view's setters: the index and range checks that
// refuse an edit with the words the person is shown.
#include <cstdint>
#include <string_view>

#include "Character.h"

namespace model {

// Throws ConversionError "<field> must be from <min> to <max>; <value> does not fit".
void RequireIn(std::string_view field, std::int64_t value, ValueRange range);
void RequireIndex(std::string_view what, std::int64_t index, std::int64_t count);

// "strength", "gold.person" ...: the name a stat has in documents, messages and keys.
std::string_view StatKey(CharacterStat stat);

}  // namespace model
