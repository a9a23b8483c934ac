/*
 * Converts item places between text and cells, and finds the item lying at one. ParsePlace and
 * TablePlace apply the same grid and body slot limits, the first throwing PlaceError and the
 * second returning nothing, so a place from either lies within the tables. LocationText uses
 * PlaceText where TablePlace succeeds and describes the raw numbers where it does not. ItemIndexAt
 * compares TablePlace's result for each record with the place asked for.
 */
#include "Places.h"

#include <array>
#include <charconv>

#include "Names.h"

namespace cli {
namespace {

using model::ItemLocation;

struct PlaceName {
  ItemLocation Location;
  std::string_view Name;
};

constexpr std::array<PlaceName, 5> PlaceNames = {{
    {ItemLocation::Stash, "stash"},
    {ItemLocation::Inventory, "inventory"},
    {ItemLocation::Belt, "belt"},
    {ItemLocation::Cube, "cube"},
    {ItemLocation::Equipped, "equipped"},
}};

// A location missing from PlaceNames falls through to "socket", so a new grid needs an entry there
// as well.
std::string_view NameOf(ItemLocation location) {
  for (const PlaceName& place : PlaceNames)
    if (place.Location == location) return place.Name;
  return "socket";
}

bool InGrid(ItemLocation location, int column, int row) {
  const model::GridSize size = model::GridSizeOf(location);
  return column >= 0 && row >= 0 && column < size.Columns && row < size.Rows;
}

// The whole text must be one number: "", "3x", " 3" and "+3" give nothing. "-1" is accepted here
// and turned down later by InGrid.
std::optional<int> NumberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string SlotNames() {
  std::string names;
  for (int slot = 0; slot < BodySlotCount; ++slot) names += (slot ? ", " : "") + std::string(SlotName(slot));
  return names;
}

}  // namespace

// An equipped item keeps its body slot in Row; its Column plays no part in the text.
std::string PlaceText(const Place& place) {
  const std::string name(NameOf(place.Location));
  if (place.Location == ItemLocation::Equipped) return name + ":" + std::string(SlotName(place.Row));
  return name + ":" + std::to_string(place.Column) + "," + std::to_string(place.Row);
}

Place ParsePlace(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  const PlaceName* known = nullptr;
  for (const PlaceName& place : PlaceNames)
    if (place.Name == name) known = &place;
  // Without a colon, name is the whole text, so "stash" alone matches a known place; the separate
  // test for the colon refuses it.
  if (!known || colon == std::string_view::npos)
    throw PlaceError("'" + std::string(text) +
                     "' is not a place: write inventory:3,1, stash:C,R, cube:C,R, belt:C,R or equipped:SLOT");
  const std::string_view rest = text.substr(colon + 1);

  if (known->Location == ItemLocation::Equipped) {
    const auto slot = SlotByName(rest);
    if (!slot) throw PlaceError("'" + std::string(rest) + "' is not a body slot: " + SlotNames());
    return {ItemLocation::Equipped, 0, *slot};
  }
  const std::size_t comma = rest.find(',');
  const auto column = NumberIn(rest.substr(0, comma));
  // Only the first comma splits the cell, so "3,1,2" fails because "1,2" is not a number.
  const auto row = comma == std::string_view::npos ? std::nullopt : NumberIn(rest.substr(comma + 1));
  if (!column || !row)
    throw PlaceError("'" + std::string(text) + "' needs a cell as COLUMN,ROW, like " + std::string(name) + ":0,0");
  const model::GridSize size = model::GridSizeOf(known->Location);
  if (!InGrid(known->Location, *column, *row))
    throw PlaceError(std::string(name) + " cell " + std::to_string(*column) + "," + std::to_string(*row) +
                     " is outside its grid of " + std::to_string(size.Columns) + " columns and " +
                     std::to_string(size.Rows) + " rows");
  return {known->Location, *column, *row};
}

// Numbers in a file can lie outside the tables, so they are tested before they become a Place;
// slot 0, "none", passes.
std::optional<Place> TablePlace(const model::DecodedLocation& location) {
  if (location.Location == ItemLocation::InSocket) return std::nullopt;
  if (location.Location == ItemLocation::Equipped) {
    if (location.Row < 0 || location.Row >= BodySlotCount) return std::nullopt;
    return Place{ItemLocation::Equipped, 0, location.Row};
  }
  if (!InGrid(location.Location, location.Column, location.Row)) return std::nullopt;
  return Place{location.Location, location.Column, location.Row};
}

// The fallback wording has no colon form, so ParsePlace does not accept it: an equipped row of 12
// reads "equipped slot 12".
std::string LocationText(const model::DecodedLocation& location) {
  if (const auto place = TablePlace(location)) return PlaceText(*place);
  const std::string name(NameOf(location.Location));
  if (location.Location == ItemLocation::InSocket) return name;
  if (location.Location == ItemLocation::Equipped) return name + " slot " + std::to_string(location.Row);
  return name + " cell " + std::to_string(location.Column) + "," + std::to_string(location.Row);
}

// The loop runs to the end on purpose: a later match replaces an earlier one. Records for which
// TablePlace gives nothing never equal a place.
std::optional<std::size_t> ItemIndexAt(const model::CharacterRecord& record, const Place& place) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < record.Items().size(); ++i)
    if (TablePlace(model::DecodeLocation(*record.Items()[i])) == place) found = i;
  return found;
}

}  // namespace cli
