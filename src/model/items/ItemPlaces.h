#pragma once
// Where items may lie: the grids and slots of each list, what covers a
// cell, and whether a place is free for an item's size.
#include "ItemLists.h"

namespace model::items {

struct Grid {
  int Columns = 0;
  int Rows = 0;
};

inline constexpr int BeltSlots = 16;
inline constexpr int ExpansionBodySlots = 12;  // the second weapon set included
inline constexpr int ClassicBodySlots = 10;
inline constexpr int FieldLimit = 16;  // x and y are 4 bits wide

// The grid of `area` in `list`, grown to hold every item the list places
// there so that none is dropped; {0, 0} where the list has no such grid.
Grid GridOf(const ItemLists& lists, const ItemList& list, Area area);

// Body slots are 1 to this.
int BodySlotCount(const ItemLists& lists);

// Whether items may be put in `area` of `list` at all (a corpse and the
// golem take none; a mercenary only wears items; a stash tab is a stash).
bool ListTakes(const ItemList& list, Area area);

// The top-level item of `list` covering `place`: a grid cell, a body slot
// or a belt slot. The last one in file order when several do.
Item* ItemAt(const ItemList& list, Place place);

// Whether `item` may lie at `place` in `list`: inside its grid or slots and
// covering no other item (the item itself aside). Its own place as read is
// always free to it.
bool PlaceIsFree(const ItemLists& lists, const ItemList& list, const Item& item, Place place);

}  // namespace model::items
