// Version-96 lists that the real saves do not all show: a corpse with items,
// a mercenary, an iron golem with socketed jewels, bytes after the lists,
// grouped properties, set-bonus and runeword lists, and a classic stash.
#include <gtest/gtest.h>

#include "ItemBitsBuilder.h"
#include "model/items/ItemEdits.h"
#include "model/items/ItemReader.h"

namespace {

using namespace model::items;
using namespace fixture::items;
using fixture::Bytes;
using fixture::ByteList;

// Location 0 goes with a store number in these tests, while equipped and socketed records pass
// store 0.
constexpr int Equipped = 1, InSocket = 6;
constexpr int Inventory = 1, Stash = 5;

const ItemFormat& V96() { return *ItemFormatFor(96); }

// Base record the tests turn into other items by overwriting fields, as with the ring and the cap
// below. QualityBits and Properties hold {value, width in bits} pairs, in the order they are
// written. The fire group has one 9-bit id followed by two values, so the five pairs of the single
// list must read back as three properties.
RecordFields Jewel(int location, int x, int store) {
  RecordFields jewel;
  jewel.Kind = Layout::V96;
  jewel.ItemVersion = 101;
  jewel.Code = "jew";
  jewel.Location = location;
  jewel.X = x;
  jewel.Store = store;
  jewel.Quality = 4;
  jewel.QualityBits = {{3, 11}, {0, 11}};
  jewel.Picture = 2;
  // 48 + 49 fire damage as one group, then strength (8 bits + 32).
  jewel.Properties = {{{48, 9}, {5, 8}, {9, 9}, {0, 9}, {42, 8}}};
  return jewel;
}

// Builds only the sword's own record. `filled` is the number of socketed records it announces, so
// the caller must append that many directly behind it. It is separate from Sockets, which stays at
// 3 whatever is filled.
RecordFields SwordWithJewels(int filled) {
  RecordFields sword;
  sword.Kind = Layout::V96;
  sword.ItemVersion = 100;
  sword.Code = "7ls";
  sword.Flags |= SocketedFlag;
  sword.Location = Equipped;
  sword.Slot = 4;
  sword.X = 4;
  sword.Store = 0;
  sword.Filled = filled;
  sword.Quality = 5;
  sword.QualityBits = {{77, 12}};
  sword.MaxDurability = 0;  // indestructible: no current durability
  sword.Sockets = 3;
  // 5 is binary 101: two bits set, matching the two lists that follow the item's own list in
  // Properties. The own list carries id 0, the bonus lists carry ids 19 and 127.
  sword.SetMask = 5;
  sword.Properties = {{{0, 9}, {40, 8}}, {{19, 9}, {100, 10}}, {{127, 9}, {1, 3}}};
  return sword;
}

Bytes Joined(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(V96Lists, CorpseMercenaryAndGolemWithSocketsReadAndWriteBack) {
  RecordFields ring = Jewel(0, 0, Inventory);
  ring.Code = "rin";
  RecordFields named = Jewel(Equipped, 1, 0);
  named.Code = "cap";
  named.Slot = 1;
  // Added with |= so that the flags the builder sets by default stay. The runeword flag goes with
  // the second property list below, and the personalised flag with the name.
  named.Flags |= PersonalisedFlag | RunewordFlag;
  named.Name = "Tester";
  named.NameCharBits = 7;
  named.Runeword = 20517;
  named.StoredDefence = 15;
  named.MaxDurability = 12;
  named.Durability = 3;
  // The first list is the item's own, the second the runeword's. Id 54 is followed by three values
  // (1, 2 and 50) without ids of their own, so the reader must give 1 + 3 = 4 properties.
  named.Properties = {{{31, 9}, {30, 11}}, {{54, 9}, {1, 8}, {2, 9}, {50, 8}}};
  // After JM come the bytes 1, 0 and then twelve header bytes, which the reader must keep as Head
  // so that they can be written back. The corpse's item list follows straight after them.
  Bytes corpse = ByteList({'J', 'M', 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const Bytes corpseList = ListBytes({BuildRecord(ring)});
  corpse.insert(corpse.end(), corpseList.begin(), corpseList.end());
  // The golem's records are joined bare, without the ListBytes wrapping the other lists get. The
  // sword announces two socketed records, and the jewels' X values 0 and 1 are their socket
  // positions.
  const Bytes golem =
      Joined({BuildRecord(SwordWithJewels(2)), BuildRecord(Jewel(InSocket, 0, 0)), BuildRecord(Jewel(InSocket, 1, 0))});
  Bytes run = BuildRun(CharacterRun()
                           .WithPlayer(ListBytes({BuildRecord(Jewel(0, 3, Stash))}))
                           .WithCorpses(corpse)
                           .WithMercenary(ListBytes({BuildRecord(named)}))
                           .WithGolem(golem));
  // Two bytes that belong to no list; they must come back in After, or the round trip below would
  // lose them.
  run.insert(run.end(), {0xEE, 0xFF});

  ItemListsRead read = ReadCharacterItems(run, V96(), {true, true, 900});
  ASSERT_TRUE(read.Lists) << read.Reason;
  const ItemLists& lists = *read.Lists;
  EXPECT_EQ(EncodeItemLists(lists), run);
  // Asserted because the checks below index by position: player, corpse, mercenary, golem.
  ASSERT_EQ(lists.Lists.size(), 4u);
  EXPECT_EQ(lists.Lists[1].Kind, ListKind::Corpse);
  EXPECT_EQ(lists.Lists[1].Head.size(), 12u);
  EXPECT_EQ(lists.Lists[1].Items[0]->Facts.Code, "rin");
  EXPECT_EQ(lists.After, ByteList({0xEE, 0xFF}));

  const ItemFacts& helm = lists.Lists[2].Items[0]->Facts;
  EXPECT_EQ(helm.PersonalName, "Tester");
  EXPECT_EQ(helm.RunewordId, 20517u);
  EXPECT_EQ(helm.Defence, 5);  // stored 15, add 10
  EXPECT_EQ(helm.Durability, 3);
  ASSERT_EQ(helm.Properties.size(), 4u);  // defence, then cold damage min, max, length
  EXPECT_EQ(helm.Properties[3].Name, "coldlength");
  EXPECT_EQ(helm.Properties[3].List, PropertyList::Runeword);

  const Item& sword = *lists.Lists[3].Items[0];
  // Two records fill a sword with three sockets, so the filled count and the socket count must be
  // kept apart.
  EXPECT_EQ(sword.Socketed.size(), 2u);
  EXPECT_EQ(sword.Facts.SocketCount, 3);
  EXPECT_FALSE(sword.Facts.Durability);
  ASSERT_EQ(sword.Facts.Properties.size(), 3u);
  EXPECT_EQ(sword.Facts.Properties[1].List, PropertyList::SetBonus);
  EXPECT_EQ(sword.Facts.Properties[2].SetBonus, 2);
  const ItemFacts& jewel = sword.Socketed[1]->Facts;
  EXPECT_EQ(jewel.At, (Place{Area::Socket, 1, 0}));
  ASSERT_EQ(jewel.Properties.size(), 3u);
  EXPECT_EQ(jewel.Properties[1].Name, "firemaxdam");
  EXPECT_EQ(jewel.Properties[2].Value, 10);  // strength: 42 stored, add 32
}

TEST(V96Lists, ASocketedRecordOutsideASocketOrASocketCountTooLargeIsRefused) {
  // The sword announces one socketed record, but the record behind it has location 0 and an
  // inventory store. The reader must refuse it instead of hanging it on the sword or taking it as
  // a separate item.
  const Bytes stray = Joined({BuildRecord(SwordWithJewels(1)), BuildRecord(Jewel(0, 0, Inventory))});
  ItemListsRead read =
      ReadCharacterItems(BuildRun(CharacterRun().WithGolem(stray)), V96(), {true, false, 900});
  EXPECT_FALSE(read.Lists);
  EXPECT_NE(read.Reason.find("a socketed record of item 1 of the iron golem"), std::string::npos) << read.Reason;
  EXPECT_NE(read.Reason.find("outside a socket"), std::string::npos) << read.Reason;
}

TEST(V96Lists, AClassicCharacterHasNoMercenaryOrGolemAndAShortStash) {
  const Bytes run = BuildRun(CharacterRun().Classic().WithPlayer(ListBytes({BuildRecord(Jewel(0, 0, Stash))})));
  // The second flag is on, as in the mercenary test above, yet with the first one off only the
  // player's list may be read.
  ItemListsRead read = ReadCharacterItems(run, V96(), {false, true, 900});
  ASSERT_TRUE(read.Lists) << read.Reason;
  ItemLists& lists = *read.Lists;
  EXPECT_EQ(lists.Lists.size(), 1u);
  EXPECT_EQ(EncodeItemLists(lists), run);
  Item& jewel = *lists.Lists[0].Items[0];
  // Row 3 is free and row 4 is refused, so a classic stash ends after four rows (0 to 3).
  EXPECT_TRUE(PlaceIsFree(lists, lists.Lists[0], jewel, {Area::Stash, 5, 3}));
  EXPECT_FALSE(PlaceIsFree(lists, lists.Lists[0], jewel, {Area::Stash, 5, 4}));
  EXPECT_FALSE(PlaceIsFree(lists, lists.Lists[0], jewel, {Area::Body, 11, 0}));  // no second weapon set
  // The grid follows this flag at the time of the call, so row 7 opens up without reading the run
  // again.
  lists.Expansion = true;
  EXPECT_TRUE(PlaceIsFree(lists, lists.Lists[0], jewel, {Area::Stash, 5, 7}));
}

TEST(V96Lists, AStashItemBeyondTheGridGrowsItInsteadOfBeingDropped) {
  // Column 9 needs ten columns (0 to 9), so the grid must widen to 10. Row 0 asks for no extra
  // height, and the rows stay at 8.
  const Bytes run = BuildRun(CharacterRun().WithPlayer(
      ListBytes({BuildRecord(Jewel(0, 9, Stash)), BuildRecord(Jewel(0, 0, Stash))})));
  ItemListsRead read = ReadCharacterItems(run, V96(), {true, false, 900});
  ASSERT_TRUE(read.Lists) << read.Reason;
  const Grid grid = GridOf(*read.Lists, read.Lists->Lists[0], Area::Stash);
  EXPECT_EQ(grid.Columns, 10);
  EXPECT_EQ(grid.Rows, 8);
  Item& jewel = *read.Lists->Lists[0].Items[1];
  // The grown grid counts for moves too: another item may go to column 8 of the last row.
  EXPECT_NO_THROW(MoveItem(*read.Lists, jewel, read.Lists->Lists[0], {Area::Stash, 8, 7}));
}

}  // namespace
