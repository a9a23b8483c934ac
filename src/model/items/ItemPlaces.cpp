/*
 * Answers which places an item can take and which item lies at a place. An area is either a grid,
 * where an item covers Width by Height cells, or a row of numbered slots, where X alone decides.
 * PlaceIsFree joins the rules: the list must take the area, the item must fit its bounds, and no
 * other item may overlap it.
 */
#include "ItemPlaces.h"

#include <algorithm>

#include "ItemFormat.h"

namespace model::items {
namespace {

constexpr Grid InventoryGrid{10, 4};
constexpr Grid CubeGrid{3, 4};

bool IsGrid(Area area) { return area == Area::Inventory || area == Area::Stash || area == Area::Cube; }

Grid NominalGrid(const ItemLists& lists, const ItemList& list, Area area) {
  const ItemFormat& format = *lists.Format;
  if (!ListTakes(list, area) || !IsGrid(area)) return {};
  switch (area) {
    case Area::Inventory: return InventoryGrid;
    case Area::Cube: return CubeGrid;
    default:
      // In version 96 this gives 6 by 4 for a classic character and 6 by 8 for an expansion one.
      return {format.StashColumns,
              lists.Kind == ItemFileKind::Character && !lists.Expansion ? format.ClassicStashRows : format.StashRows};
  }
}

bool Covers(const Item& item, Place place) {
  const Place at = item.Facts.At;
  if (at.Where != place.Where) return false;
  if (!IsGrid(at.Where)) return at.X == place.X;
  return place.X >= at.X && place.X < at.X + item.Facts.Width && place.Y >= at.Y && place.Y < at.Y + item.Facts.Height;
}

bool Overlaps(const Item& other, const Item& item, Place place) {
  const Place at = other.Facts.At;
  if (at.Where != place.Where) return false;
  if (!IsGrid(at.Where)) return at.X == place.X;
  // The comparisons are strict, so items that merely touch do not overlap: one at X 0 with width 2
  // ends before X 2.
  return place.X < at.X + other.Facts.Width && at.X < place.X + item.Facts.Width &&
         place.Y < at.Y + other.Facts.Height && at.Y < place.Y + item.Facts.Height;
}

}  // namespace

Grid GridOf(const ItemLists& lists, const ItemList& list, Area area) {
  Grid grid = NominalGrid(lists, list, area);
  if (grid.Columns == 0) return grid;
  for (const auto& item : list.Items) {
    const Place at = item->Facts.At;
    if (at.Where != area) continue;
    // Items already lying outside the nominal grid widen it, up to FieldLimit, and it does not
    // shrink below its nominal size. In a 4-row stash, an item at Y 6 with height 2 raises the
    // rows to 8.
    grid.Columns = std::clamp(at.X + item->Facts.Width, grid.Columns, FieldLimit);
    grid.Rows = std::clamp(at.Y + item->Facts.Height, grid.Rows, FieldLimit);
  }
  return grid;
}

int BodySlotCount(const ItemLists& lists) {
  return lists.Kind == ItemFileKind::Character && !lists.Expansion ? ClassicBodySlots : ExpansionBodySlots;
}

bool ListTakes(const ItemList& list, Area area) {
  switch (list.Kind) {
    case ListKind::Player:
      return IsGrid(area) || area == Area::Body || area == Area::Belt;
    case ListKind::Mercenary: return area == Area::Body;
    case ListKind::StashTab: return area == Area::Stash;
    case ListKind::Corpse:
    case ListKind::Golem: return false;
  }
  return false;
}

Item* ItemAt(const ItemList& list, Place place) {
  // Searched from the back, so where two items overlap the later one in the list is found.
  for (auto it = list.Items.rbegin(); it != list.Items.rend(); ++it)
    if (Covers(**it, place)) return it->get();
  return nullptr;
}

bool PlaceIsFree(const ItemLists& lists, const ItemList& list, const Item& item, Place place) {
  const bool home = std::any_of(list.Items.begin(), list.Items.end(),
                                [&](const auto& held) { return held.get() == &item; });
  // Comes before the other rules, so an item may stay where it is even in a corpse's list, which
  // takes nothing.
  if (home && item.Facts.At == place) return true;
  if (!ListTakes(list, place.Where) || place.X < 0 || place.Y < 0) return false;
  if (IsGrid(place.Where)) {
    const Grid grid = GridOf(lists, list, place.Where);
    if (place.X + item.Facts.Width > grid.Columns || place.Y + item.Facts.Height > grid.Rows) return false;
  } else if (place.Where == Area::Body) {
    // Body slots count from 1, belt slots from 0.
    if (place.X < 1 || place.X > BodySlotCount(lists) || place.Y != 0) return false;
  } else if (place.X >= BeltSlots || place.Y != 0) {
    return false;
  }
  return std::none_of(list.Items.begin(), list.Items.end(), [&](const auto& other) {
    // The item does not block itself, so one of width 2 can shift by a single column over its own
    // cells.
    return other.get() != &item && Overlaps(*other, item, place);
  });
}

}  // namespace model::items
