/*
 * Turns item lists into text lines, a JSON array or a short count by place. All three walk the
 * lists through EachRecord, so they agree on which records there are and how each place is named.
 */
#include "ItemListing.h"

#include <map>

#include "core/Hex.h"
#include "core/ListPlaces.h"
#include "core/Latin1.h"

namespace cli {
namespace {

namespace items = model::items;

template <typename Visit>
void EachRecord(const items::ItemLists& lists, Visit visit) {
  for (const items::ItemList& list : lists.Lists)
    for (const auto& item : list.Items) {
      visit(PlaceOfItem(list, *item), *item);
      for (const auto& socketed : item->Socketed) visit(PlaceOfItem(list, *item, socketed->Facts.At.X), *socketed);
    }
}

// An item without a quality value is shown as "simple".
std::string QualityText(const items::ItemFacts& facts) {
  return facts.ItemQuality ? std::string(items::QualityName(*facts.ItemQuality)) : "simple";
}

// With no default case, a compiler that warns of unhandled enumerators points here when a list is
// added. A value outside the enum gives an empty word.
std::string_view ListWord(items::PropertyList list) {
  switch (list) {
    case items::PropertyList::Base: return "item";
    case items::PropertyList::SetBonus: return "set";
    case items::PropertyList::Runeword: return "runeword";
  }
  return {};
}

Json Facts(const ListPlace& place, const items::Item& item) {
  const items::ItemFacts& facts = item.Facts;
  Json object = Json::object();
  object["place"] = ListPlaceText(place);
  object["code"] = facts.Code;
  // Names are held as Latin-1, and JSON text is UTF-8.
  object["name"] = Utf8FromLatin1(facts.Name);
  object["quality"] = QualityText(facts);
  object["itemLevel"] = facts.ItemLevel;
  object["size"] = {facts.Width, facts.Height};
  object["flags"] = {{"identified", facts.Identified()}, {"ethereal", facts.Ethereal()},
                     {"socketed", facts.Socketed()}, {"personalised", facts.Personalised()},
                     {"runeword", facts.Runeword()}};
  if (!facts.PersonalName.empty()) object["personalName"] = Utf8FromLatin1(facts.PersonalName);
  object["sockets"] = facts.SocketCount;
  object["socketsFilled"] = facts.SocketsFilled;
  // These keys are present for every item, with null for a value the item lacks. personalName and
  // runewordId are instead left out when absent, so a reader of the JSON must allow for both.
  const auto optional = [&](const char* key, const std::optional<int>& value) {
    object[key] = value ? Json(*value) : Json(nullptr);
  };
  optional("defence", facts.Defence);
  optional("durability", facts.Durability);
  optional("maxDurability", facts.MaxDurability);
  optional("quantity", facts.Quantity);
  if (facts.RunewordId) object["runewordId"] = *facts.RunewordId;
  Json properties = Json::array();
  for (const items::Property& property : facts.Properties) {
    Json entry = {{"id", property.Id}, {"name", property.Name}, {"value", property.Value},
                  {"list", ListWord(property.List)}};
    // A zero Param is left out, and setBonus appears only on properties of the set list.
    if (property.Param != 0) entry["param"] = property.Param;
    if (property.List == items::PropertyList::SetBonus) entry["setBonus"] = property.SetBonus;
    properties.push_back(std::move(entry));
  }
  object["properties"] = std::move(properties);
  object["bytes"] = ToHex(item.Bytes);
  return object;
}

}  // namespace

void ListItems(const items::ItemLists& lists, std::ostream& out) {
  EachRecord(lists, [&](const ListPlace& place, const items::Item& item) {
    out << ListPlaceText(place) << "\t" << item.Facts.Code << "\t" << Utf8FromLatin1(item.Facts.Name) << "\t"
        << QualityText(item.Facts) << "\n";
  });
}

Json ItemsDocument(const items::ItemLists& lists) {
  Json all = Json::array();
  EachRecord(lists, [&](const ListPlace& place, const items::Item& item) { all.push_back(Facts(place, item)); });
  return all;
}

std::string CountsByPlace(const items::ItemLists& lists) {
  // Ranked so that the places come in the same order for every file.
  std::map<std::pair<int, std::string>, int> counts;
  EachRecord(lists, [&](const ListPlace& place, const items::Item&) {
    // Index counts from 0 and people count from 1: the corpse with Index 0 becomes "corpse 1" with
    // rank 201.
    const int index = place.Index + 1;
    std::pair<int, std::string> where;
    switch (place.List) {
      case items::ListKind::Player:
        where = {static_cast<int>(place.At.Where), std::string(items::AreaName(place.At.Where))};
        break;
      case items::ListKind::Mercenary: where = {100, "mercenary"}; break;
      case items::ListKind::Corpse: where = {200 + index, "corpse " + std::to_string(index)}; break;
      case items::ListKind::Golem: where = {300, "golem"}; break;
      case items::ListKind::StashTab: where = {400 + index, "stash tab " + std::to_string(index)}; break;
    }
    // Comes after the switch to override it, so socketed items from every list are counted
    // together under "socket".
    if (place.Socket) where = {static_cast<int>(items::Area::Socket), "socket"};
    ++counts[where];
  });
  std::string text;
  // Two items on the first corpse and a golem's item give "corpse 1 2, golem 1".
  for (const auto& [where, count] : counts) text += (text.empty() ? "" : ", ") + where.second + " " + std::to_string(count);
  return text.empty() ? "none" : text;
}

}  // namespace cli
