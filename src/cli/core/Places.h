#pragma once
// The places of the item editor written as text: "inventory:3,1" (column 3,
// row 1), "stash:0,0", "cube:2,3", "belt:0,2" and "equipped:head".
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/CharacterRecord.h"
#include "model/ItemLocation.h"

namespace cli {

struct Place {
  model::ItemLocation Location;  // a grid or Equipped
  int Column;                    // 0 for Equipped
  int Row;                       // the body slot for Equipped
  bool operator==(const Place&) const = default;
};

class PlaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string PlaceText(const Place& place);
// Throws PlaceError saying what is wrong, a cell outside its grid included.
Place ParsePlace(std::string_view text);

// The decoded location as a place of the item editor's tables; nothing for a
// record in a socket or outside every grid and body slot.
std::optional<Place> TablePlace(const model::DecodedLocation& location);
// The decoded location in words, also when it lies outside the tables.
std::string LocationText(const model::DecodedLocation& location);

// The record the item editor shows at `place`: the last one in file order
// that lies there.
std::optional<std::size_t> ItemIndexAt(const model::CharacterRecord& record, const Place& place);

}  // namespace cli
