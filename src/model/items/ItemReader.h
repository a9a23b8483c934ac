#pragma once
// Measuring item records: each record's length is found by reading its
// fields in order, as the format and the game's tables say. A record that
// cannot be measured is refused with the reason, never guessed past.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Item.h"
#include "ItemFormat.h"

namespace model::items {

// The reason given for a record that runs past the bytes it may take.
inline constexpr std::string_view PastTheEnd = "it runs past the end of the file";

struct RecordRead {
  std::optional<ItemFacts> Facts;
  std::size_t Size = 0;  // bytes, padding included
  std::string Reason;    // why it cannot be measured, when Facts is empty
};

// The record that starts at the first byte of `bytes`.
RecordRead ReadRecord(std::span<const std::uint8_t> bytes, const ItemFormat& format);

struct ItemRead {
  std::unique_ptr<Item> Read;
  std::size_t Size = 0;      // the item and its socketed records
  std::string Reason;        // when Read is empty
  std::size_t FailedAt = 0;  // where the record that failed starts, from the first byte
};

// An item and the records socketed in it, which follow it at once.
ItemRead ReadItem(std::span<const std::uint8_t> bytes, const ItemFormat& format);

}  // namespace model::items
