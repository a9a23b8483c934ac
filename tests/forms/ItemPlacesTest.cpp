// The item editor's place tables on their own: every access is bounds-checked,
// and forgetting a record leaves no entry that refers to it.
#include <gtest/gtest.h>

#include "forms/ItemPlaces.h"

using model::DiabloItem;
using model::ItemLocation;

// Most entries lie one step beyond a table's edge, on either side. None and InSocket have no table
// at all, so even (0, 0) is refused there.
TEST(ItemPlaces, PlacesOutsideTheTablesHoldNothingAndStoreNothing) {
  ItemPlaces places;
  DiabloItem item;
  const struct {
    ItemLocation Location;
    int Column, Row;
  } outside[] = {
      {ItemLocation::Inventory, 10, 0}, {ItemLocation::Inventory, 0, 4}, {ItemLocation::Inventory, -1, 0},
      {ItemLocation::Stash, 6, 3},      {ItemLocation::Cube, 3, 0},      {ItemLocation::Belt, 4, 0},
      {ItemLocation::Belt, 0, -1},      {ItemLocation::Equipped, 0, 11}, {ItemLocation::Equipped, 0, -1},
      {ItemLocation::None, 0, 0},       {ItemLocation::InSocket, 0, 0},
  };
  for (const auto& place : outside) {
    EXPECT_FALSE(places.Store(place.Location, place.Column, place.Row, &item));
    EXPECT_EQ(places.At(place.Location, place.Column, place.Row), nullptr);
  }
  // The last valid cell and the last valid body slot, to show that the limits are not one too
  // tight.
  EXPECT_TRUE(places.Store(ItemLocation::Inventory, 9, 3, &item));
  EXPECT_TRUE(places.Store(ItemLocation::Equipped, 7, 10, &item));  // the column plays no part
  EXPECT_EQ(places.At(ItemLocation::Equipped, 0, 10), &item);
  // The same coordinates are filled in the inventory but lie outside the stash, so the tables do
  // not run into each other.
  EXPECT_EQ(places.At(ItemLocation::Stash, 9, 3), nullptr);
}

TEST(ItemPlaces, ForgettingARecordEmptiesEveryEntryAndTheSelectionThatReferToIt) {
  ItemPlaces places;
  DiabloItem gone, kept;
  places.Store(ItemLocation::Cube, 2, 3, &gone);
  // The record is entered in two tables at once, so a Forget that stopped at its first match would
  // leave a stale pointer.
  places.Store(ItemLocation::Equipped, 0, 4, &gone);
  places.Store(ItemLocation::Belt, 0, 0, &kept);
  places.SelectedItem = &gone;

  places.Forget(&gone);
  EXPECT_EQ(places.At(ItemLocation::Cube, 2, 3), nullptr);
  EXPECT_EQ(places.At(ItemLocation::Equipped, 0, 4), nullptr);
  EXPECT_EQ(places.SelectedItem, nullptr);
  EXPECT_EQ(places.At(ItemLocation::Belt, 0, 0), &kept);
}

// Yellow marks an occupied current cell and Gray an empty one. An occupied cell that is not
// current is Navy, and an empty cell in an unselected place is Silver, even when it is passed as
// current.
TEST(ItemPlaces, OnlyTheCurrentCellOfTheSelectedPlaceIsHighlighted) {
  ItemPlaces places;
  DiabloItem item;
  places.Store(ItemLocation::Stash, 1, 1, &item);
  places.SelectCell(ItemLocation::Stash, 1, 1);
  EXPECT_EQ(places.CellColor(ItemLocation::Stash, 1, 1, true), itemplaces::Yellow);
  EXPECT_EQ(places.CellColor(ItemLocation::Stash, 1, 1, false), itemplaces::Navy);
  EXPECT_EQ(places.CellColor(ItemLocation::Stash, 0, 1, true), itemplaces::Gray);
  EXPECT_EQ(places.CellColor(ItemLocation::Inventory, 1, 1, true), itemplaces::Silver);

  // A body slot keeps the selected column; the cell colours follow the place.
  places.SelectSlot(2);
  // Selecting a slot changes the place but leaves the column at 1, so the colour must depend on
  // the place too: the stash cell falls back to Navy.
  EXPECT_EQ(places.SelectedColumn, 1);
  EXPECT_EQ(places.CellColor(ItemLocation::Stash, 1, 1, true), itemplaces::Navy);
  EXPECT_EQ(places.SlotColor(2), itemplaces::Gray);
  EXPECT_EQ(places.SlotColor(1), itemplaces::Silver);
}
