/*
 * Turns place texts into list places and back, and looks such places up in a save's item lists.
 * Parsing peels off the prefix that picks the list, then hands the remainder to the helpers for
 * slots and cells; a socket wraps another place and is parsed by recursion. Texts count corpses
 * and tabs from 1 while the structures count from 0, so both directions must shift by one
 * together. Parsing checks only the form of a place; whether anything lies there is settled by the
 * lookup.
 */
#include "ListPlaces.h"

#include <array>
#include <charconv>

#include "model/items/ItemPlaces.h"

namespace cli {
namespace {

using model::items::Area;
using model::items::ListKind;

// The body slots by number, 1 to 12, in the first release's words where it has them.
constexpr std::array<std::string_view, 12> SlotNames{"head",       "amulet",      "chest", "weapon",
                                                     "shield",     "firstRing",   "secondRing", "belt",
                                                     "feet",       "hands",       "weapon2",    "shield2"};

constexpr std::array<std::pair<Area, std::string_view>, 4> GridNames{
    {{Area::Inventory, "inventory"}, {Area::Stash, "stash"}, {Area::Cube, "cube"}, {Area::Belt, "belt"}}};
constexpr int BeltColumns = 4;

// The whole text has to be the number: trailing characters, an empty text or a value too large for
// int give nothing. A minus sign does parse, so callers that need 0 or more check for it.
std::optional<int> NumberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `whole` is the place as the user typed it, passed along so that the error shows more than the
// failing fragment.
int Number(std::string_view text, std::string_view whole, const char* what) {
  const std::optional<int> value = NumberIn(text);
  if (!value || *value < 0) throw PlaceError(std::string(whole) + ": " + what + " must be a number from 0 up");
  return *value;
}

// Splits at the first comma, so in "3,1,2" the row would be "1,2", which is refused as no number.
std::pair<int, int> Cell(std::string_view text, std::string_view whole) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) throw PlaceError(std::string(whole) + ": a cell is written COLUMN,ROW");
  return {Number(text.substr(0, comma), whole, "the column"), Number(text.substr(comma + 1), whole, "the row")};
}

// Slot numbers are the array index plus one, so "head" is 1 and "shield2" is 12; reordering
// SlotNames would change which slot a text means.
int Slot(std::string_view name, std::string_view whole) {
  for (std::size_t i = 0; i < SlotNames.size(); ++i)
    if (SlotNames[i] == name) return static_cast<int>(i) + 1;
  std::string names;
  for (const std::string_view slot : SlotNames) names += (names.empty() ? "" : ", ") + std::string(slot);
  throw PlaceError(std::string(whole) + ": the slot must be one of " + names);
}

// "inventory:3,1", "equipped:head" and the like: a place within one list.
model::items::Place PlaceIn(std::string_view text, std::string_view whole) {
  const std::size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  const std::string_view rest = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  if (name == "equipped") return {Area::Body, Slot(rest, whole), 0};
  for (const auto& [area, areaName] : GridNames) {
    if (name != areaName) continue;
    const auto [column, row] = Cell(rest, whole);
    if (area == Area::Belt) {
      // The belt is stored as one running number in X: "belt:1,2" becomes 2 * 4 + 1 = 9. Without
      // this limit "belt:4,0" would silently mean the same slot as "belt:0,1".
      if (column >= BeltColumns) throw PlaceError(std::string(whole) + ": the belt has 4 columns");
      return {Area::Belt, row * BeltColumns + column, 0};
    }
    return {area, column, row};
  }
  throw PlaceError(std::string(whole) + " is no place; " + ListPlaceHelp);
}

// Undoes PlaceIn: belt slot 9 gives column 9 % 4 = 1 and row 9 / 4 = 2. A body slot outside 1 to
// 12 is written as its number instead of reading past SlotNames.
std::string InListText(const model::items::Place& at) {
  switch (at.Where) {
    case Area::Body:
      return at.X >= 1 && at.X <= 12 ? "equipped:" + std::string(SlotNames[static_cast<std::size_t>(at.X - 1)])
                                     : "equipped:" + std::to_string(at.X);
    case Area::Belt: return "belt:" + std::to_string(at.X % BeltColumns) + "," + std::to_string(at.X / BeltColumns);
    default:
      return std::string(model::items::AreaName(at.Where)) + ":" + std::to_string(at.X) + "," + std::to_string(at.Y);
  }
}

std::pair<std::string_view, std::string_view> Split(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return {text, {}};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

ListPlace ParseListPlace(std::string_view text) {
  const auto [head, rest] = Split(text);
  ListPlace place;
  if (head == "golem" && rest.empty()) {
    place.List = ListKind::Golem;
    return place;
  }
  if (head == "socket") {
    // The socket number follows the last colon, because the inner place has colons of its own:
    // "socket:corpse:2:equipped:head:0" is socket 0 of "corpse:2:equipped:head".
    const std::size_t last = rest.rfind(':');
    // Catches a forgotten socket number: in "socket:inventory:3,1" the last part is "3,1", which
    // is no number.
    if (last == std::string_view::npos || !NumberIn(rest.substr(last + 1)))
      throw PlaceError(std::string(text) + ": a socket is written socket:PLACE:N");
    place = ParseListPlace(rest.substr(0, last));
    // The recursive call would accept another "socket:" inside, and setting Socket again would
    // overwrite the inner number.
    if (place.Socket) throw PlaceError(std::string(text) + ": a socket holds no sockets");
    place.Socket = Number(rest.substr(last + 1), text, "the socket");
    return place;
  }
  if (head == "mercenary") {
    place.List = ListKind::Mercenary;
    place.At = {Area::Body, Slot(rest, text), 0};
    return place;
  }
  if (head == "stash-tab" || head == "corpse") {
    const auto [number, inner] = Split(rest);
    const int index = Number(number, text, head == "corpse" ? "the corpse" : "the tab");
    if (index < 1) throw PlaceError(std::string(text) + ": tabs and corpses count from 1");
    // Stored from 0, so "corpse:1:..." is Index 0; ListPlaceText adds the one back.
    place.Index = index - 1;
    if (head == "corpse") {
      place.List = ListKind::Corpse;
      place.At = PlaceIn(inner, text);
    } else {
      place.List = ListKind::StashTab;
      const auto [column, row] = Cell(inner, text);
      place.At = {Area::Stash, column, row};
    }
    return place;
  }
  // Without a list prefix the place is in the player's own list, which is the default of
  // ListPlace.
  place.At = PlaceIn(text, text);
  return place;
}

std::string ListPlaceText(const ListPlace& place) {
  std::string text;
  switch (place.List) {
    case ListKind::Player: text = InListText(place.At); break;
    case ListKind::Mercenary: {
      const std::string inList = InListText(place.At);
      constexpr std::string_view Worn = "equipped:";
      // The mercenary form names the slot alone, so the "equipped:" prefix is cut off; a place
      // that is not on the body keeps its full text.
      text = "mercenary:" + (inList.starts_with(Worn) ? inList.substr(Worn.size()) : inList);
      break;
    }
    case ListKind::Corpse: text = "corpse:" + std::to_string(place.Index + 1) + ":" + InListText(place.At); break;
    case ListKind::Golem: text = "golem"; break;
    case ListKind::StashTab:
      text = "stash-tab:" + std::to_string(place.Index + 1) + ":" + std::to_string(place.At.X) + "," +
             std::to_string(place.At.Y);
      break;
  }
  return place.Socket ? "socket:" + text + ":" + std::to_string(*place.Socket) : text;
}

ListPlace PlaceOfItem(const model::items::ItemList& list, const model::items::Item& item, std::optional<int> socket) {
  ListPlace place{list.Kind, list.Index, item.Facts.At, socket};
  // A parsed "golem" has a default place, so the item's own coordinates are dropped here to let
  // the two compare equal.
  if (list.Kind == ListKind::Golem) place.At = {};
  return place;
}

model::items::ItemList* ListAt(model::items::ItemLists& lists, const ListPlace& place) {
  for (model::items::ItemList& list : lists.Lists)
    if (list.Kind == place.List && list.Index == place.Index) return &list;
  return nullptr;
}

// Fills the result step by step and stops at the first miss, so the caller can tell a missing
// list, an empty place and an empty socket apart: in the last case List and Item are set and only
// Record is null.
FoundItem ItemAtPlace(model::items::ItemLists& lists, const ListPlace& place) {
  FoundItem found;
  found.List = ListAt(lists, place);
  if (!found.List) return found;
  // The golem place has no coordinates, so the first item of its list is taken.
  if (place.List == ListKind::Golem)
    found.Item = found.List->Items.empty() ? nullptr : found.List->Items.front().get();
  else
    found.Item = model::items::ItemAt(*found.List, place.At);
  if (!found.Item) return found;
  if (!place.Socket) {
    found.Record = found.Item;
    return found;
  }
  for (const auto& socketed : found.Item->Socketed)
    if (socketed->Facts.At.X == *place.Socket) found.Record = socketed.get();
  return found;
}

}  // namespace cli
