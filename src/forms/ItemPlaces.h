#pragma once
// Where the item editor sees each record: the place tables built from a
// character's items, the current selection, and the colours of cells and body
// slots. No window is involved, so all of it can be checked on its own.
#include <QColor>
#include <array>
#include <memory>
#include <vector>

#include "model/DiabloItem.h"
#include "model/ItemLocation.h"

namespace itemplaces {

inline const QColor Yellow{255, 255, 0};
inline const QColor Gray{128, 128, 128};
inline const QColor Navy{0, 0, 128};
inline const QColor Silver{192, 192, 192};

// Body slots 1-10 have a shape; slot 0 has none.
inline constexpr int FirstShapeSlot = 1;
inline constexpr int LastShapeSlot = 10;

}  // namespace itemplaces

class ItemPlaces {
 public:
  using ItemList = std::vector<std::unique_ptr<model::DiabloItem>>;
  // Indexed [column][row]; an empty entry is an empty cell.
  template <int ColumnCount, int RowCount>
  using GridTable = std::array<std::array<model::DiabloItem*, RowCount>, ColumnCount>;

  // Decodes every record in list order. A record that lands on a filled entry
  // replaces the earlier one there; a place outside the tables (slot 11-15, a
  // column beyond the grid) is stored nowhere.
  void Build(const ItemList& items);

  // The record at a place, or nothing when the entry is empty or lies outside
  // the tables. For Equipped, `row` is the body slot and `column` is ignored.
  model::DiabloItem* At(model::ItemLocation location, int column, int row) const;
  // Stores `item` at a place; false (and nothing stored) outside the tables.
  bool Store(model::ItemLocation location, int column, int row, model::DiabloItem* item);
  // Empties every entry that refers to `item`, the selection included.
  void Forget(const model::DiabloItem* item);

  // The selected place; SelectedItem is set by the window when it shows a record.
  void SelectCell(model::ItemLocation location, int column, int row);
  void SelectSlot(int slot);  // SelectedColumn keeps its value
  model::DiabloItem* ItemAtSelection() const;
  // Whether that place is the selected one (for Equipped, `row` is the slot).
  bool Selects(model::ItemLocation location, int column, int row) const;

  QColor CellColor(model::ItemLocation place, int column, int row, bool isCurrent) const;
  QColor SlotColor(int slot) const;

  GridTable<4, 4> BeltSlots{};
  GridTable<6, 4> StashSlots{};
  GridTable<10, 4> InventorySlots{};
  GridTable<3, 4> CubeSlots{};
  std::array<model::DiabloItem*, model::EquippedSlotCount> EquippedSlots{};

  model::ItemLocation SelectedLocation = model::ItemLocation::None;
  int SelectedRow = 0;  // the body slot for Equipped
  int SelectedColumn = 0;
  model::DiabloItem* SelectedItem = nullptr;

 private:
  // The table entry of a place, or nothing outside the tables (for both constnesses).
  template <typename Places>
  static auto Entry(Places& places, model::ItemLocation location, int column, int row)
      -> decltype(&places.EquippedSlots[0]);
};
