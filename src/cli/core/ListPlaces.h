#pragma once
// The places of later releases' item lists written as text. The first
// release's forms stay ("inventory:3,1", "stash:0,0", "cube:2,3", "belt:0,2",
// "equipped:head"), and these come on top: "equipped:weapon2" and
// "equipped:shield2" for the second weapon set, "mercenary:SLOT" for what the
// mercenary wears, "socket:PLACE:N" for socket N (from 0) of the item at PLACE,
// "stash-tab:N:C,R" for a cell of tab N (from 1) of a shared stash,
// "corpse:N:PLACE" for an item of corpse N (from 1), and "golem".
#include <optional>
#include <string>
#include <string_view>

#include "Places.h"
#include "model/items/ItemLists.h"

namespace cli {

struct ListPlace {
  model::items::ListKind List = model::items::ListKind::Player;
  int Index = 0;  // the corpse or tab, from 0
  model::items::Place At;
  std::optional<int> Socket;  // a record in this socket of the item at At
  bool operator==(const ListPlace&) const = default;
};

inline constexpr const char* ListPlaceHelp =
    "the place: inventory:C,R, stash:C,R, cube:C,R, belt:C,R (slot R*4+C), equipped:SLOT (head, amulet, chest, "
    "weapon, shield, firstRing, secondRing, belt, feet, hands, weapon2, shield2), mercenary:SLOT, socket:PLACE:N "
    "(socket N from 0 of the item at PLACE), stash-tab:N:C,R (tab N from 1 of a shared stash), corpse:N:PLACE, "
    "golem";

// Throws PlaceError saying what is wrong.
ListPlace ParseListPlace(std::string_view text);
std::string ListPlaceText(const ListPlace& place);

// The place of an item of `list`, or of the record in socket `socket` of it.
ListPlace PlaceOfItem(const model::items::ItemList& list, const model::items::Item& item,
                      std::optional<int> socket = std::nullopt);

struct FoundItem {
  model::items::ItemList* List = nullptr;
  model::items::Item* Item = nullptr;    // the top-level item at the place
  model::items::Item* Record = nullptr;  // the item, or the record in its socket
};

// The list a place names; null when the file has no such list.
model::items::ItemList* ListAt(model::items::ItemLists& lists, const ListPlace& place);
// What lies at the place; the pointers are null when nothing does.
FoundItem ItemAtPlace(model::items::ItemLists& lists, const ListPlace& place);

}  // namespace cli
