#pragma once
// The item lists of a file, read into records that keep their exact bytes:
// a character's player list, corpses, mercenary and iron golem, or the tabs
// of a shared stash. The counts, the stash's tab sizes and every tag are
// derived when writing, so they follow every edit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Item.h"
#include "ItemFormat.h"

namespace model::items {

enum class ListKind : unsigned char { Player, Corpse, Mercenary, Golem, StashTab };

struct ItemList {
  ListKind Kind = ListKind::Player;
  int Index = 0;  // which corpse or tab, from 0
  // What comes before the list and is carried as read: a corpse's 12 bytes,
  // a stash tab's 64-byte header (its size field rewritten on writing).
  std::vector<std::uint8_t> Head;
  std::vector<std::unique_ptr<Item>> Items;  // top-level records; socketed ones sit in their parent
};

// "the player's list", "corpse 1", "the mercenary's list", "the iron golem", "stash tab 2".
std::string ListName(const ItemList& list);

enum class ItemFileKind : unsigned char { Character, SharedStash };

struct ItemLists {
  const ItemFormat* Format = nullptr;
  ItemFileKind Kind = ItemFileKind::Character;
  bool Expansion = false;  // a character with the jf and kf sections
  // In file order: player, corpses, mercenary (when there is one), golem
  // (expansion only, holding 0 or 1 item); or the stash's tabs.
  std::vector<ItemList> Lists;
  std::vector<std::uint8_t> After;  // bytes after the last list, carried as read
  // Why the file's items may be read but not edited; empty when they may be.
  std::string EditRefusal;
};

// What a character's lists depend on in the rest of its save.
struct CharacterContext {
  bool Expansion = false;
  bool HasMercenary = false;  // the mercenary's seed is not zero
  std::size_t RunOffset = 0;  // where the run starts in the file, for the messages
};

struct ItemListsRead {
  std::optional<ItemLists> Lists;
  // Which item or list could not be read, where it starts, and why.
  std::string Reason;
  std::size_t StoppedAt = 0;  // the byte of the file where reading stopped
};

// Reads the run from the first item-list tag to the end of a character save.
ItemListsRead ReadCharacterItems(std::span<const std::uint8_t> run, const ItemFormat& format,
                                 const CharacterContext& context);

// Reads a Resurrected shared stash: tabs to the end of the file.
ItemListsRead ReadSharedStash(std::span<const std::uint8_t> file);

// The bytes of the lists: the run of a character, or the whole stash file.
std::vector<std::uint8_t> EncodeItemLists(const ItemLists& lists);

// The records of a list, socketed ones included.
std::size_t RecordCount(const ItemList& list);

}  // namespace model::items
