#pragma once
// The item lists of a save of the version-96 layout (96, and Resurrected's
// 97 to 99), over the record's opaque run: read from it with the items of
// the record's file version, and written back into it. Sealing the save (size, checksum) is
// the record's own step.
#include "ItemLists.h"
#include "model/V96Record.h"

namespace model::items {

// What the lists depend on in the header: the expansion bit and the mercenary's seed.
CharacterContext ContextOf(const V96Record& record);

// The lists of the record's run; a refusal names the item, its byte and why.
ItemListsRead ReadItems(const V96Record& record);

// Writes the lists back as the record's run.
void StoreItems(V96Record& record, const ItemLists& lists);

}  // namespace model::items
