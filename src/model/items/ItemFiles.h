#pragma once
// Files of one item: a version-96 ".d2i" holds the item's record and its
// socketed records and nothing else. A Resurrected record does not say
// which file version it comes from, and ".d2i" is the shared stash's name
// there, so a Resurrected item goes in a ".d2ritem" file of our own: the
// four letters "D2RI", the u32 file version, then the records.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Item.h"
#include "ItemFormat.h"

namespace model::items {

struct ItemFileRead {
  std::unique_ptr<Item> Read;
  std::uint32_t FileVersion = 0;
  std::string Reason;  // when Read is empty
};

// Reads either kind of file, refusing anything that does not hold exactly
// one item and its socketed records.
ItemFileRead ReadItemFile(std::span<const std::uint8_t> bytes);

// The file of `item` from a file of `format`'s version.
std::vector<std::uint8_t> EncodeItemFile(const Item& item, const ItemFormat& format);

// ".d2i" or ".d2ritem".
std::string_view ItemFileExtension(const ItemFormat& format);

}  // namespace model::items
