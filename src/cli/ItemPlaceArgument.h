#pragma once
// The PLACE argument of the item commands.
#include <string>

#include "Console.h"
#include "core/Places.h"

namespace cli {

inline constexpr const char* PlaceHelp =
    "the place: inventory:COLUMN,ROW (10 by 4), stash:C,R (6 by 4), cube:C,R (3 by 4), belt:C,R (4 by 4), or "
    "equipped:SLOT (head, amulet, chest, weapon, shield, firstRing, secondRing, belt, feet, hands, none)";

// Throws CommandFailure(UsageError) saying what is wrong with it.
inline Place PlaceArgument(const std::string& text) {
  try {
    return ParsePlace(text);
  } catch (const PlaceError& error) {
    throw CommandFailure(UsageError, error.what());
  }
}

}  // namespace cli
