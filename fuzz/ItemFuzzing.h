#pragma once
// What the item-list fuzz targets share: the first input byte chooses what
// the rest of a character's save would say (expansion, a mercenary, for the
// Resurrected target the file version); the laws every accepted input keeps.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "model/items/ItemEdits.h"
#include "model/items/ItemLists.h"

namespace fuzzing {

[[noreturn]] inline void Violation(const char* target, const char* what, std::size_t size) {
  std::fprintf(stderr, "%s: %s for an input of %zu bytes\n", target, what, size);
  std::abort();
}

inline model::items::CharacterContext ContextFrom(std::uint8_t choice) {
  return {(choice & 1) != 0, (choice & 2) != 0, 0};
}

// A refusal says where reading stopped and, for a record, which item it is.
inline void CheckRefusal(const model::items::ItemListsRead& read, std::size_t inputSize, const char* target) {
  if (read.Reason.empty()) Violation(target, "refused without a reason", inputSize);
  if (read.Reason.find("cannot be read") != std::string::npos &&
      (read.Reason.find("item ") == std::string::npos || read.Reason.find("byte ") == std::string::npos))
    Violation(target, "a record refused without naming the item and its byte", inputSize);
}

// Written back as read; each item put back at its own place and its
// durability and quantity set to what they hold changes no byte; an item
// removed leaves lists that read again with one item fewer.
template <typename Reread>
void CheckLaws(model::items::ItemLists& lists, std::span<const std::uint8_t> input, Reread reread, const char* target) {
  namespace items = model::items;
  const std::vector<std::uint8_t> out = items::EncodeItemLists(lists);
  if (!std::equal(out.begin(), out.end(), input.begin(), input.end())) Violation(target, "bytes", input.size());
  if (!lists.EditRefusal.empty()) return;
  for (items::ItemList& list : lists.Lists)
    for (auto& item : list.Items) {
      items::MoveItem(lists, *item, list, item->Facts.At);
      if (item->Facts.Durability) items::SetDurability(lists, *item, *item->Facts.Durability);
      if (item->Facts.Quantity) items::SetQuantity(lists, *item, *item->Facts.Quantity);
    }
  if (items::EncodeItemLists(lists) != out) Violation(target, "an edit to the same value changed bytes", input.size());
  for (items::ItemList& list : lists.Lists) {
    if (list.Items.empty()) continue;
    const std::size_t before = list.Items.size();
    const items::ListKind kind = list.Kind;
    const int index = list.Index;
    items::RemoveItem(lists, *list.Items.front());
    const items::ItemListsRead again = reread(items::EncodeItemLists(lists));
    if (!again.Lists) Violation(target, "lists with an item removed do not read", input.size());
    for (const items::ItemList& read : again.Lists->Lists)
      if (read.Kind == kind && read.Index == index && read.Items.size() != before - 1)
        Violation(target, "the count did not follow a removal", input.size());
    return;
  }
}

}  // namespace fuzzing
