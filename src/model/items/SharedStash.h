#pragma once
// What a Resurrected shared stash has beside its tabs' lists: the tell-tale
// start of the file, and each tab's gold.
#include <cstdint>
#include <span>

#include "ItemLists.h"

namespace model::items {

// A stash opens with 55 AA 55 AA and a Resurrected file version at 8, where
// a character save holds its size, which is never that small.
bool LooksLikeSharedStash(std::span<const std::uint8_t> bytes);

// A tab's gold, a u32 at 12 of its header.
std::uint32_t StashGold(const ItemList& tab);
// Returns the value read back.
std::uint32_t SetStashGold(ItemList& tab, std::uint32_t gold);

}  // namespace model::items
