#pragma once
// Where an item lies, decoded from and encoded into the location bits of its record.
#include "DiabloItem.h"

namespace model {

enum class ItemLocation {
  None = 0,
  Stash = 1,
  Inventory = 2,
  Belt = 3,
  Cube = 4,
  Equipped = 5,
  InSocket = 6,  // an outcome of decoding only: such a record has no place
};

struct GridSize {
  int Columns;
  int Rows;
};

// The grid of a place; {0, 0} for Equipped, None and InSocket.
GridSize GridSizeOf(ItemLocation location);

inline constexpr int EquippedSlotCount = 11;  // body slots 0-10

struct DecodedLocation {
  ItemLocation Location;  // never None
  int Column;             // 0 for Equipped
  int Row;                // the body slot for Equipped
};

DecodedLocation DecodeLocation(const DiabloItem& item);

// For Equipped, `row` is the slot and `column` is ignored; None changes nothing.
void EncodeLocation(DiabloItem& item, ItemLocation location, int row, int column);

}  // namespace model
