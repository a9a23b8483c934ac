#pragma once
// The summaries `show` prints, one per image type, and one for a shared stash.
#include <iosfwd>

#include "model/CharacterRecord.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"
#include "model/items/ItemLists.h"

namespace cli {

void Show(const model::CharacterRecord& record, std::ostream& out);
void Show(const model::V96Record& record, std::ostream& out);
void ShowStash(const model::items::ItemLists& stash, std::ostream& out);
void Show(const model::MaskRecord& record, std::ostream& out);

}  // namespace cli
