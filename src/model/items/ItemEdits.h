#pragma once
// The edits of item lists. Each rewrites only the bits it changes; the
// counts, a stash tab's size and the tags follow when the lists are
// encoded, and a save's size and checksum when it is sealed. Records keep
// their addresses: a moved item is the same object in its new list.
// Every refusal throws ItemEditError, whose message is the text to show.
#include <memory>
#include <stdexcept>

#include "ItemLists.h"
#include "ItemPlaces.h"

namespace model::items {

class ItemEditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws when the file's items are read but may not be edited.
void RequireEditable(const ItemLists& lists);

// The list holding `item` at its top level; throws for a socketed record or
// one not in these lists.
ItemList& ListOf(ItemLists& lists, const Item& item);

// Moves `item` (with its socketed records) to `place` in `to`, a list of the
// same file. Returns the item, now at its new place.
Item& MoveItem(ItemLists& lists, Item& item, ItemList& to, Place place);

// Moves `item` from a list of `from` to `place` in `list` of another file
// `to`. Only files of one file version exchange records.
Item& MoveItemAcross(ItemLists& from, Item& item, ItemLists& to, ItemList& list, Place place);

// Takes `item` and its socketed records out of the lists.
std::unique_ptr<Item> RemoveItem(ItemLists& lists, const Item& item);

// Puts `item`, read from a single-item file of `fileVersion`, at `place` in `list`.
Item& InsertItem(ItemLists& lists, ItemList& list, std::unique_ptr<Item> item, std::uint32_t fileVersion, Place place);

// Within the field's 9 bits. Returns the value read back.
int SetDurability(ItemLists& lists, Item& item, int value);
int SetQuantity(ItemLists& lists, Item& item, int value);

// Refuses records of another file version, saying why.
void RequireSameVersion(std::uint32_t from, std::uint32_t to);

}  // namespace model::items
