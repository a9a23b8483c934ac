/*
 * Moves, inserts and removes items and sets their stored numbers by rewriting bits inside the
 * record. The facts are then read again from those bits, so the two stay in step. A move or
 * insertion runs its checks first, writes the place next and hands over the owning pointer last.
 * When the new bits no longer read, the old bytes come back, so a refused edit leaves the lists as
 * they were.
 */
#include "ItemEdits.h"

#include <algorithm>

#include "ItemReader.h"

namespace model::items {
namespace {

// Bits count from the lowest of a byte upwards, and the value goes in lowest bit first. Writing 5
// in 3 bits at bit 10 sets bits 2 and 4 of byte 1, clears bit 3 and leaves the rest. The range
// must lie inside `bytes`.
void PutBits(std::vector<std::uint8_t>& bytes, std::size_t at, int width, std::uint32_t value) {
  for (int i = 0; i < width; ++i, ++at) {
    const auto mask = static_cast<std::uint8_t>(1u << (at % 8));
    std::uint8_t& byte = bytes[at / 8];
    byte = static_cast<std::uint8_t>(((value >> i) & 1u) ? byte | mask : byte & ~mask);
  }
}

// The facts again from the rewritten bits, which keep the record's length.
void Reread(Item& item, const ItemFormat& format) {
  RecordRead read = ReadRecord(item.Bytes, format);
  // A different length means the change altered how the rest of the record is read. The facts are
  // replaced after this check, so after a throw a caller has just the bytes to restore.
  if (!read.Facts || read.Size != item.Bytes.size())
    throw ItemEditError("The item " + item.Facts.Name + " no longer reads after the edit; it is left as it was");
  item.Facts = std::move(*read.Facts);
}

// The place is 18 bits in a row from PlaceBitsAt: location at +0, slot at +3, X at +7, Y at +11
// and store at +15.
void WritePlace(Item& item, const ItemFormat& format, Place place) {
  const std::optional<PlaceBits> bits = BitsOf(place);
  if (!bits) throw ItemEditError("An item cannot be put in a " + std::string(AreaName(place.Where)));
  std::vector<std::uint8_t> before = item.Bytes;
  std::size_t at = item.Facts.PlaceBitsAt;
  for (const auto& [value, width] : {std::pair{bits->Location, 3}, {bits->Slot, 4}, {bits->X, 4}, {bits->Y, 4},
                                     {bits->Store, 3}}) {
    PutBits(item.Bytes, at, width, static_cast<std::uint32_t>(value));
    at += static_cast<std::size_t>(width);
  }
  try {
    Reread(item, format);
  } catch (const ItemEditError&) {
    item.Bytes = std::move(before);
    throw;
  }
}

std::string PlaceWords(Place place) {
  std::string words(AreaName(place.Where));
  words += " " + std::to_string(place.X);
  if (place.Where == Area::Inventory || place.Where == Area::Stash || place.Where == Area::Cube)
    words += "," + std::to_string(place.Y);
  return words;
}

void RequireFree(const ItemLists& lists, const ItemList& list, const Item& item, Place place) {
  if (PlaceIsFree(lists, list, item, place)) return;
  if (!ListTakes(list, place.Where))
    throw ItemEditError(std::string("Items cannot be put in the ") + std::string(AreaName(place.Where)) + " of " +
                        ListName(list));
  throw ItemEditError("The " + item.Facts.Name + " does not fit at " + PlaceWords(place) + " in " + ListName(list) +
                        ": the place is taken or too small");
}

// `item` must be in `list`, because the search result is used unchecked; callers pass the list
// that ListOf found.
std::unique_ptr<Item> Take(ItemList& list, const Item& item) {
  const auto at = std::find_if(list.Items.begin(), list.Items.end(), [&](const auto& held) { return held.get() == &item; });
  std::unique_ptr<Item> taken = std::move(*at);
  list.Items.erase(at);
  return taken;
}

void RequireField(const Item& item, bool present, const char* field) {
  if (!present) throw ItemEditError("The " + item.Facts.Name + " has no " + field);
}

int SetField(ItemLists& lists, Item& item, std::optional<std::size_t> at, int width, int value, const char* field) {
  RequireEditable(lists);
  RequireField(item, at.has_value(), field);
  // A width of 9 gives 511. Without the check, PutBits would drop the tenth bit of 512 and store
  // 0.
  const int largest = (1 << width) - 1;
  if (value < 0 || value > largest)
    throw ItemEditError(std::string("The ") + field + " must be from 0 to " + std::to_string(largest));
  const std::vector<std::uint8_t> before = item.Bytes;
  PutBits(item.Bytes, *at, width, static_cast<std::uint32_t>(value));
  try {
    Reread(item, *lists.Format);
  } catch (const ItemEditError&) {
    item.Bytes = before;
    throw;
  }
  return value;
}

}  // namespace

void RequireEditable(const ItemLists& lists) {
  if (!lists.EditRefusal.empty()) throw ItemEditError(lists.EditRefusal);
}

ItemList& ListOf(ItemLists& lists, const Item& item) {
  for (ItemList& list : lists.Lists)
    for (const auto& held : list.Items)
      if (held.get() == &item) return list;
  throw ItemEditError("The " + item.Facts.Name + " sits in a socket; it moves with the item it is socketed in");
}

void RequireSameVersion(std::uint32_t from, std::uint32_t to) {
  if (from != to)
    throw ItemEditError("Items move only between files of one version: this item is of file version " +
                        std::to_string(from) + ", the target of " + std::to_string(to) +
                        ", and no rule for converting a record between them is known");
}

Item& MoveItem(ItemLists& lists, Item& item, ItemList& to, Place place) {
  return MoveItemAcross(lists, item, lists, to, place);
}

Item& MoveItemAcross(ItemLists& from, Item& item, ItemLists& to, ItemList& list, Place place) {
  RequireEditable(from);
  RequireEditable(to);
  RequireSameVersion(from.Format->FileVersion, to.Format->FileVersion);
  ItemList& source = ListOf(from, item);
  if (&source == &list && item.Facts.At == place) return item;  // put back where it was read from
  RequireFree(to, list, item, place);
  WritePlace(item, *to.Format, place);
  // WritePlace was the last step that could refuse. Within one list the item keeps its position in
  // Items; otherwise it goes to the end of the new list. The object itself stays put, so `item`
  // remains valid.
  if (&source != &list) list.Items.push_back(Take(source, item));
  return item;
}

std::unique_ptr<Item> RemoveItem(ItemLists& lists, const Item& item) {
  RequireEditable(lists);
  return Take(ListOf(lists, item), item);
}

// `item` must not be null. The function owns it from the call on, so a refusal destroys it and
// leaves the list unchanged.
Item& InsertItem(ItemLists& lists, ItemList& list, std::unique_ptr<Item> item, std::uint32_t fileVersion, Place place) {
  RequireEditable(lists);
  RequireSameVersion(fileVersion, lists.Format->FileVersion);
  RequireFree(lists, list, *item, place);
  WritePlace(*item, *lists.Format, place);
  list.Items.push_back(std::move(item));
  return *list.Items.back();
}

int SetDurability(ItemLists& lists, Item& item, int value) {
  return SetField(lists, item, item.Facts.DurabilityAt, DurabilityBits, value, "durability");
}

int SetQuantity(ItemLists& lists, Item& item, int value) {
  return SetField(lists, item, item.Facts.QuantityAt, QuantityBits, value, "quantity");
}

}  // namespace model::items
