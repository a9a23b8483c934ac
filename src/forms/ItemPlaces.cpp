/*
 * Maps places to item records and back for painting and selection. Build decodes each record's
 * location and stores a plain pointer in the table for its area; Store and At both find their
 * entry through Entry, which holds the bounds checks. The tables own nothing, so a record has to
 * be passed to Forget before it is destroyed. The selection is kept as a place, apart from
 * SelectedItem, and the colours combine it with what the tables hold.
 */
#include "ItemPlaces.h"

#include <algorithm>

using model::DiabloItem;
using model::ItemLocation;

namespace {

// A bounds-checked entry of a [column][row] table.
template <typename Table>
auto GridEntry(Table& table, int column, int row) -> decltype(&table[0][0]) {
  // Negative values leave here, before the casts to an unsigned type.
  if (column < 0 || row < 0) return nullptr;
  if (static_cast<std::size_t>(column) >= table.size()) return nullptr;
  auto& cells = table[static_cast<std::size_t>(column)];
  if (static_cast<std::size_t>(row) >= cells.size()) return nullptr;
  return &cells[static_cast<std::size_t>(row)];
}

QColor ColorOf(bool selected, const DiabloItem* item) {
  if (selected) return item ? itemplaces::Yellow : itemplaces::Gray;
  return item ? itemplaces::Navy : itemplaces::Silver;
}

}  // namespace

// A template over the object's type, so that At gets a pointer to a constant entry and Store a
// writable one from the same code.
template <typename Places>
auto ItemPlaces::Entry(Places& places, ItemLocation location, int column, int row)
    -> decltype(&places.EquippedSlots[0]) {
  switch (location) {
    case ItemLocation::Stash: return GridEntry(places.StashSlots, column, row);
    case ItemLocation::Inventory: return GridEntry(places.InventorySlots, column, row);
    case ItemLocation::Belt: return GridEntry(places.BeltSlots, column, row);
    case ItemLocation::Cube: return GridEntry(places.CubeSlots, column, row);
    case ItemLocation::Equipped:
      if (row < 0 || row >= model::EquippedSlotCount) return nullptr;
      return &places.EquippedSlots[static_cast<std::size_t>(row)];
    case ItemLocation::None:
    case ItemLocation::InSocket: return nullptr;
  }
  return nullptr;
}

// Does not empty the tables first: entries that no record overwrites keep their pointer.
void ItemPlaces::Build(const ItemList& items) {
  for (const auto& item : items) {
    const model::DecodedLocation place = model::DecodeLocation(*item);
    Store(place.Location, place.Column, place.Row, item.get());
  }
}

DiabloItem* ItemPlaces::At(ItemLocation location, int column, int row) const {
  DiabloItem* const* entry = Entry(*this, location, column, row);
  return entry ? *entry : nullptr;
}

bool ItemPlaces::Store(ItemLocation location, int column, int row, DiabloItem* item) {
  DiabloItem** entry = Entry(*this, location, column, row);
  if (!entry) return false;
  *entry = item;
  return true;
}

// Compares pointers without following them. The selected location, row and column stay, so the
// place remains selected but empty.
void ItemPlaces::Forget(const DiabloItem* item) {
  auto clear = [item](DiabloItem*& entry) {
    if (entry == item) entry = nullptr;
  };
  auto clearTable = [&clear](auto& table) {
    for (auto& column : table) std::ranges::for_each(column, clear);
  };
  clearTable(BeltSlots);
  clearTable(StashSlots);
  clearTable(InventorySlots);
  clearTable(CubeSlots);
  std::ranges::for_each(EquippedSlots, clear);
  clear(SelectedItem);
}

void ItemPlaces::SelectCell(ItemLocation location, int column, int row) {
  SelectedLocation = location;
  SelectedRow = row;
  SelectedColumn = column;
}

void ItemPlaces::SelectSlot(int slot) {
  SelectedLocation = ItemLocation::Equipped;
  SelectedRow = slot;
}

DiabloItem* ItemPlaces::ItemAtSelection() const { return At(SelectedLocation, SelectedColumn, SelectedRow); }

// The column is skipped for Equipped because SelectSlot leaves an old one behind.
bool ItemPlaces::Selects(ItemLocation location, int column, int row) const {
  if (location != SelectedLocation || row != SelectedRow) return false;
  return location == ItemLocation::Equipped || column == SelectedColumn;
}

// The caller says whether the cell is its grid's current one; here only the area is compared with
// the selection, not the column and row.
QColor ItemPlaces::CellColor(ItemLocation place, int column, int row, bool isCurrent) const {
  return ColorOf(isCurrent && SelectedLocation == place, At(place, column, row));
}

QColor ItemPlaces::SlotColor(int slot) const {
  const bool selected = SelectedLocation == ItemLocation::Equipped && SelectedRow == slot;
  return ColorOf(selected, At(ItemLocation::Equipped, 0, slot));
}
