/*
 * Recognises a shared stash by its first twelve bytes, and reads or overwrites the gold in a tab's
 * header.
 */
#include "SharedStash.h"

#include "ItemFormat.h"
#include "model/ByteOrder.h"

namespace model::items {
namespace {

constexpr std::size_t VersionAt = 8;
constexpr std::size_t GoldAt = 12;
constexpr std::uint32_t Signature = 0xAA55AA55;  // the bytes 55 AA 55 AA

}  // namespace

bool LooksLikeSharedStash(std::span<const std::uint8_t> bytes) {
  // The size test must come first: the load at 8 takes 4 bytes, so 12 have to be there.
  if (bytes.size() < VersionAt + 4 || LoadLE<std::uint32_t>(bytes, 0) != Signature) return false;
  const ItemFormat* format = ItemFormatFor(LoadLE<std::uint32_t>(bytes, VersionAt));
  return format && !format->RecordTag;
}

std::uint32_t StashGold(const ItemList& tab) { return LoadLE<std::uint32_t>(tab.Head, GoldAt); }

std::uint32_t SetStashGold(ItemList& tab, std::uint32_t gold) {
  StoreLE<std::uint32_t>(tab.Head, GoldAt, gold);
  return StashGold(tab);
}

}  // namespace model::items
