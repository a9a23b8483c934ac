#pragma once
// Putting an item from an item file into a place of a save, by the item
// editor's rules: a gemmed item cannot be replaced, the new record is appended,
// and ItemCount goes up by one when the place was empty.
#include <memory>

#include "Places.h"
#include "model/CharacterRecord.h"

namespace cli {

enum class PutOutcome { Replaced, Added };

// Throws EditRefused when the place holds a gemmed item or ItemCount is
// already at its most; nothing changes then.
PutOutcome PutItem(model::CharacterRecord& record, const Place& place, std::unique_ptr<model::DiabloItem> item);

}  // namespace cli
