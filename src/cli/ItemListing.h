#pragma once
// Each item of a file with its place and facts: one line a person reads, or
// a JSON object. Socketed records follow their parent.
#include <ostream>

#include "core/Json.h"
#include "model/items/ItemLists.h"

namespace cli {

void ListItems(const model::items::ItemLists& lists, std::ostream& out);
Json ItemsDocument(const model::items::ItemLists& lists);

// "inventory 3, stash 12, …": the items of each place, for show.
std::string CountsByPlace(const model::items::ItemLists& lists);

}  // namespace cli
