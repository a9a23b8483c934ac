#pragma once
// The characters the screenshots show, as save-file bytes.
#include "ByteHelpers.h"

namespace samples {

// A Nightmare Amazon, level 24, with some waypoints and quest flags set in
// acts I and IV of Nightmare.
fixture::Bytes NightmareAmazon();
// A Hell Barbarian whose experience is the largest the file can hold.
fixture::Bytes HellBarbarian();
// A character with items in the inventory, stash, cube, belt and several body
// slots, the chest among them.
fixture::Bytes ItemCarrier();

}  // namespace samples
