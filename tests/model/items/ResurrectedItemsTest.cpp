// Item records and lists of Resurrected saves (file versions 97, 98, 99) and
// of the shared stash, built field by field from the brief: every kind read
// with its facts, written back byte for byte, and refused where its layout is
// not known.
#include <gtest/gtest.h>

#include "ItemBitsBuilder.h"
#include "model/items/ItemEdits.h"
#include "model/items/ItemFiles.h"
#include "model/items/ItemReader.h"
#include "model/items/SharedStash.h"

namespace {

using namespace model::items;
using namespace fixture::items;
using fixture::Bytes;
using fixture::ByteList;

// Values of two different record fields: this row is the location, the next one the store. The
// store is set for items that are Stored; those worn, in the belt or in a socket are built here
// with store 0.
constexpr int Stored = 0, Equipped = 1, Belt = 2, Socketed = 6;
constexpr int Inventory = 1, Cube = 4, Stash = 5;

// The result is dereferenced unchecked, so the version must be one that has a format; the callers
// pass 97, 98 or 99.
const ItemFormat& Format(std::uint32_t version) { return *ItemFormatFor(version); }

// A helm with defence and durability, and the fire resistance it carries
// written in the width of the file version: 8 bits + 50 in 97 and 98, 9 + 200 in 99.
RecordFields Helm(std::uint32_t version, int x, int y, int store, int fireResist = 30) {
  RecordFields helm;
  helm.Code = "cap";
  helm.X = x;
  helm.Y = y;
  helm.Store = store;
  helm.Quality = 4;
  // Each pair is a value and its width in bits. Quality 4 is followed by two 11-bit numbers; other
  // qualities carry other fields, such as the single 3-bit one of the low-quality helm further
  // down.
  helm.QualityBits = {{17, 11}, {0, 11}};
  // Stored 10 higher than the real value: this 13 is read back as a defence of 3.
  helm.StoredDefence = 13;
  helm.MaxDurability = 12;
  helm.Durability = 9;
  const bool widened = version == 99;
  // Property id 39 in 9 bits, then its value with the offset added. A resistance of 45 is stored
  // as 95 in 8 bits for 97 and 98, and as 245 in 9 bits for 99.
  helm.Properties = {{{39, 9}, {static_cast<std::uint32_t>(fireResist + (widened ? 200 : 50)), widened ? 9 : 8}}};
  return helm;
}

RecordFields Weapon(int location, int slot, int x) {
  RecordFields axe;
  axe.Code = "hax";
  axe.Location = location;
  axe.Slot = slot;
  axe.X = x;
  axe.Store = 0;
  axe.MaxDurability = 28;
  axe.Durability = 28;
  return axe;
}

RecordFields Key(int x, int y, int quantity) {
  RecordFields key;
  key.Code = "key";
  key.X = x;
  key.Y = y;
  key.Quantity = quantity;
  key.ItemVersion = 4;
  return key;
}

// A socketed shield and the two runes in it.
std::vector<Bytes> ShieldWithRunes(int x, int y, int store) {
  RecordFields shield;
  shield.Code = "buc";
  shield.Flags |= SocketedFlag;
  shield.X = x;
  shield.Y = y;
  shield.Store = store;
  // The number of records right behind this one that belong to it. It has to agree with the two
  // runes appended below, or the reader would take the wrong records for socketed ones.
  shield.Filled = 2;
  shield.StoredDefence = 14;
  shield.MaxDurability = 12;
  shield.Durability = 12;
  shield.Sockets = 2;
  // The shield must come first, followed directly by its runes in socket order: r27 in socket 0,
  // r04 in socket 1. A rune's x holds its socket number.
  std::vector<Bytes> records{BuildRecord(shield)};
  for (int socket = 0; socket < 2; ++socket)
    records.push_back(BuildRecord(Simple(Layout::Resurrected, socket ? "r04" : "r27", Socketed, socket, 0, 0)));
  return records;
}

// Nothing is put between the parts, which works for records because each fills whole bytes. A
// shield joined with its runes also goes to ListBytes as one part.
Bytes Joined(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A character run with an item in every place: belt, inventory, cube, the
// 10 by 10 stash to its last cell, both weapon sets, a socketed shield, a
// stack, and a mercenary wearing a helm.
Bytes EveryPlace(std::uint32_t version) {
  // The count of 9 leaves out the two runes, as the list's count covers top-level items only. The
  // list holds 11 records in all.
  const Bytes player = ListBytes(
      {BuildRecord(Simple(Layout::Resurrected, "hp1", Belt, 0, 0, 0)),
       BuildRecord(Simple(Layout::Resurrected, "hp2", Belt, 5, 0, 0)),
       BuildRecord(Helm(version, 0, 0, Inventory)), BuildRecord(Key(9, 3, 12)),
       BuildRecord(Simple(Layout::Resurrected, "tsc", Stored, 2, 3, Cube)),
       BuildRecord(Simple(Layout::Resurrected, "isc", Stored, 9, 9, Stash)), BuildRecord(Weapon(Equipped, 4, 4)),
       BuildRecord(Weapon(Equipped, 11, 11)), Joined(ShieldWithRunes(4, 0, Inventory))},
      9);
  RecordFields mercenaryHelm = Helm(version, 1, 0, 0);
  mercenaryHelm.Location = Equipped;
  mercenaryHelm.Slot = 1;
  mercenaryHelm.Store = 0;
  return BuildRun(CharacterRun().WithPlayer(player).WithMercenary(ListBytes({BuildRecord(mercenaryHelm)})));
}

ItemLists Read(const Bytes& run, std::uint32_t version, bool mercenary = true) {
  // The 1000 is the offset the run is said to have in its file. It serves to give byte positions
  // in messages, so a run can be tested without the file around it.
  ItemListsRead read = ReadCharacterItems(run, Format(version), {true, mercenary, 1000});
  if (!read.Lists) throw std::runtime_error(read.Reason);
  return std::move(*read.Lists);
}

// The mercenary is off by default here but on in Read. The flag has to match the run, or the
// reader stops at the wrong section tag, as one of the tests below shows on purpose.
std::string Refusal(const Bytes& run, std::uint32_t version, bool mercenary = false) {
  ItemListsRead read = ReadCharacterItems(run, Format(version), {true, mercenary, 1000});
  EXPECT_FALSE(read.Lists);
  return read.Reason;
}

// Bits are numbered from the lowest bit of the first byte, as record offsets such as PlaceBitsAt
// are: bit 35 is bit 3 of byte 4. The loop goes by the size of a, so b must be at least as long.
std::vector<std::size_t> DifferingBits(const Bytes& a, const Bytes& b) {
  std::vector<std::size_t> bits;
  for (std::size_t i = 0; i < a.size() * 8; ++i)
    if (((a[i / 8] ^ b[i / 8]) >> (i % 8)) & 1) bits.push_back(i);
  return bits;
}

TEST(ResurrectedRecords, TheBeltPotionOfTheBriefReadsAsPrinted) {
  const Bytes potion = ByteList({0x10, 0x20, 0xA2, 0x00, 0x15, 0x00, 0x00, 0xCF, 0x4F, 0x00});
  RecordFields fields = Simple(Layout::Resurrected, "hp1", Belt, 0, 0, 0);
  fields.Flags |= FlagBit(13) | FlagBit(17);  // new, starter
  // Checks the builder against known bytes before the reader. The other tests build their records
  // with it, so a mistake shared by builder and reader could otherwise go unnoticed.
  EXPECT_EQ(BuildRecord(fields), potion);
  const RecordRead read = ReadRecord(potion, Format(97));
  ASSERT_TRUE(read.Facts) << read.Reason;
  EXPECT_EQ(read.Size, 10u);
  EXPECT_EQ(read.Facts->Code, "hp1");
  EXPECT_EQ(read.Facts->ItemVersion, 5);
  EXPECT_EQ(read.Facts->At, (Place{Area::Belt, 0, 0}));
  // The place starts after 32 flag bits and the 3 bits of the item version.
  EXPECT_EQ(read.Facts->PlaceBitsAt, 35u);
}

TEST(ResurrectedRecords, ASimpleRecordEndingOnAByteHasNoPadding) {
  // 53 + 18 + 1 bits: the next record starts at byte 9.
  for (const char* code : {"hp2", "isc", "r27", "rvs"}) {
    SCOPED_TRACE(code);
    const Bytes record = BuildRecord(Simple(Layout::Resurrected, code, Stored, 1, 1, Inventory));
    // The 72 bits fill 9 bytes exactly; a tenth byte of padding would shift the start of the next
    // record. A code's length in bits varies with its letters, which is why the hp1 potion above
    // takes 10 bytes.
    ASSERT_EQ(record.size(), 9u);
    const RecordRead read = ReadRecord(record, Format(98));
    ASSERT_TRUE(read.Facts) << read.Reason;
    EXPECT_EQ(read.Size, 9u);
  }
}

TEST(ResurrectedRecords, PropertyWidthsFollowTheFileVersion) {
  for (const std::uint32_t version : {97u, 98u, 99u}) {
    SCOPED_TRACE(version);
    const RecordRead read = ReadRecord(BuildRecord(Helm(version, 0, 0, Inventory, 45)), Format(version));
    ASSERT_TRUE(read.Facts) << read.Reason;
    ASSERT_EQ(read.Facts->Properties.size(), 1u);
    EXPECT_EQ(read.Facts->Properties[0].Name, "fireresist");
    EXPECT_EQ(read.Facts->Properties[0].Value, 45);
    EXPECT_EQ(read.Facts->Defence, 3);
    EXPECT_EQ(read.Facts->Durability, 9);
  }
  // A 99 record read with the widths of 98 goes astray.
  const RecordRead astray = ReadRecord(BuildRecord(Helm(99, 0, 0, Inventory, 45)), Format(98));
  // Eight of the nine bits give 245 - 50 = 195, and the bit left over shifts the properties that
  // follow. The outcome may be a refusal or wrong facts, so the test only rules out the right
  // value.
  EXPECT_FALSE(astray.Facts && astray.Facts->Properties.size() == 1 && astray.Facts->Properties[0].Value == 45);
}

TEST(ResurrectedRecords, WhatTheBriefLeavesOpenIsRefusedWithItsReason) {
  RecordFields named = Helm(98, 0, 0, Inventory);
  named.Flags |= PersonalisedFlag;
  named.Name = "Tal";
  RecordFields ear = Simple(Layout::Resurrected, "", Stored, 0, 0, Inventory);
  ear.Flags |= EarFlag;
  ear.Name = "Tal";
  RecordFields realm = Helm(98, 0, 0, Inventory);
  realm.Realm = 1;
  RecordFields oneBit = Simple(Layout::Resurrected, "hp1", Belt, 0, 0, 0);
  oneBit.OneBit = 1;
  RecordFields noWidth = Helm(98, 0, 0, Inventory);
  // Properties follow one another without a length, so one of unknown width hides where the next
  // begins and the whole record has to be refused. In 99 this id does have a width, and the same
  // fields are read at the end of the test.
  noWidth.Properties = {{{200, 9}, {3, 7}}};
  RecordFields quality = Helm(98, 0, 0, Inventory);
  quality.Quality = 9;
  // The reason shows the code as four characters, hence the space in the expected "zzz ".
  RecordFields unknownCode = Simple(Layout::Resurrected, "zzz", Stored, 0, 0, Inventory);
  struct Case {
    const char* What;
    RecordFields Fields;
    std::uint32_t Version;
    const char* Says;
  };
  for (const Case& c : {Case{"a personalised item of 97", named, 97, "personalised"},
                        Case{"an ear", ear, 99, "ear"},
                        Case{"realm data", realm, 98, "realm"},
                        Case{"the one bit set", oneBit, 97, "bit after its code"},
                        Case{"property 200 before 99", noWidth, 98, "property 200 has no width in file version 98"},
                        Case{"quality 9", quality, 99, "quality 9"},
                        Case{"a code in no table", unknownCode, 99, "\"zzz \""}}) {
    SCOPED_TRACE(c.What);
    const RecordRead read = ReadRecord(BuildRecord(c.Fields), Format(c.Version));
    EXPECT_FALSE(read.Facts);
    // Only a part of the reason is compared, so the rest of its wording may change. The part still
    // proves the record was refused for the intended cause and not for some earlier one.
    EXPECT_NE(read.Reason.find(c.Says), std::string::npos) << read.Reason;
  }
  // The same name in 98 and 99 reads, in 8-bit characters.
  const RecordRead read = ReadRecord(BuildRecord(named), Format(98));
  ASSERT_TRUE(read.Facts) << read.Reason;
  EXPECT_EQ(read.Facts->PersonalName, "Tal");
  noWidth.Properties = {{{200, 9}, {3, 7}}};
  EXPECT_TRUE(ReadRecord(BuildRecord(noWidth), Format(99)).Facts);
}

TEST(ResurrectedLists, ASaveWithItemsInEveryPlaceReadsAndWritesBackForEachVersion) {
  for (const std::uint32_t version : {97u, 98u, 99u}) {
    SCOPED_TRACE(version);
    const Bytes run = EveryPlace(version);
    const ItemLists lists = Read(run, version);
    EXPECT_TRUE(lists.EditRefusal.empty()) << lists.EditRefusal;
    EXPECT_EQ(EncodeItemLists(lists), run);
    const ItemList& player = lists.Lists[0];
    // Nine top-level items; RecordCount also counts the two runes inside the shield.
    EXPECT_EQ(player.Items.size(), 9u);
    EXPECT_EQ(RecordCount(player), 11u);
    EXPECT_EQ(ItemAt(player, {Area::Stash, 9, 9})->Facts.Code, "isc");
    EXPECT_EQ(ItemAt(player, {Area::Body, 11, 0})->Facts.Code, "hax");
    EXPECT_EQ(ItemAt(player, {Area::Cube, 2, 3})->Facts.Code, "tsc");
    EXPECT_EQ(ItemAt(player, {Area::Belt, 5, 0})->Facts.Code, "hp2");
    // ItemAt finds an item by a cell it covers, not just by its corner: the 2 by 2 helm placed at
    // 0,0 also answers at 1,1, and the shield at 4,0 answers at 5,1 below.
    EXPECT_EQ(ItemAt(player, {Area::Inventory, 1, 1})->Facts.Code, "cap");
    EXPECT_EQ(ItemAt(player, {Area::Inventory, 9, 3})->Facts.Quantity, 12);
    const Item& shield = *ItemAt(player, {Area::Inventory, 5, 1});
    ASSERT_EQ(shield.Socketed.size(), 2u);
    EXPECT_EQ(shield.Socketed[1]->Facts.Code, "r04");
    EXPECT_EQ(shield.Socketed[1]->Facts.At, (Place{Area::Socket, 1, 0}));
    EXPECT_EQ(lists.Lists[1].Kind, ListKind::Mercenary);
    EXPECT_EQ(ItemAt(lists.Lists[1], {Area::Body, 1, 0})->Facts.Code, "cap");
    // The golem's list is there even though this run has no golem item, so the indexes 0, 1 and 2
    // can be relied on.
    EXPECT_EQ(lists.Lists[2].Kind, ListKind::Golem);
  }
}

TEST(ResurrectedLists, ListsThatDoNotEndOnTheirTagsAreRefused) {
  const Bytes run = EveryPlace(99);
  Bytes longer = run;
  longer.push_back(0);
  EXPECT_NE(Refusal(longer, 99, true).find("goes on for 1 bytes"), std::string::npos);
  // Without its mercenary the walk meets the mercenary's JM where kf must be.
  EXPECT_NE(Refusal(run, 99, false).find("iron golem section should open with kf"), std::string::npos);
  // A corpse section that announces one corpse, where the reader goes no further.
  Bytes corpse = BuildRun(CharacterRun().WithCorpses(ByteList({'J', 'M', 1, 0})));
  EXPECT_NE(Refusal(corpse, 98).find("corpse"), std::string::npos);
  // A count larger than the records: the item that is not there is named.
  const Bytes counted = BuildRun(CharacterRun().WithPlayer(ListBytes({BuildRecord(Simple(Layout::Resurrected, "hp1", Belt, 0, 0, 0))}, 2)));
  const std::string reason = Refusal(counted, 97);
  // 1000 for the start of the run, 4 for the list's tag and count, and 10 for the potion give byte
  // 1014, where the second record should begin.
  EXPECT_NE(reason.find("item 2 of the player's list, starting at byte 1014"), std::string::npos) << reason;
}

TEST(ResurrectedLists, KindsNoRealSaveHasShownReadButAreNotEdited) {
  RecordFields gold = Simple(Layout::Resurrected, "gld", Stored, 0, 0, Inventory);
  // A 1-bit field of 0, then the amount of 500 in 12 bits.
  gold.SimpleBits = {{0, 1}, {500, 12}};
  RecordFields low = Helm(98, 0, 0, Inventory);
  low.Quality = 1;
  low.QualityBits = {{2, 3}};
  const Bytes golem = BuildRecord(Weapon(Equipped, 4, 4));
  struct Case {
    const char* What;
    Bytes Run;
    const char* Says;
  };
  for (const Case& c : {Case{"gold", BuildRun(CharacterRun().WithPlayer(ListBytes({BuildRecord(gold)}))), "a gold item"},
                        Case{"low quality", BuildRun(CharacterRun().WithPlayer(ListBytes({BuildRecord(low)}))), "a low-quality item"},
                        Case{"a golem item", BuildRun(CharacterRun().WithGolem(golem)), "an iron golem item"}}) {
    SCOPED_TRACE(c.What);
    ItemLists lists = Read(c.Run, 98, false);
    EXPECT_EQ(EncodeItemLists(lists), c.Run);
    // The refusal belongs to the whole set of lists: one such item anywhere bars edits to the
    // others too, even though reading and writing back still work.
    EXPECT_NE(lists.EditRefusal.find(c.Says), std::string::npos) << lists.EditRefusal;
    ItemList& player = lists.Lists[0];
    // The golem run sets no player items, so there may be nothing to try an edit on; its
    // EditRefusal has been checked above.
    if (!player.Items.empty()) {
      EXPECT_THROW(MoveItem(lists, *player.Items[0], player, {Area::Inventory, 5, 0}), ItemEditError);
      EXPECT_THROW(RemoveItem(lists, *player.Items[0]), ItemEditError);
    }
    // The refused edits must have left no trace, so the check has to come before the first change
    // to the lists.
    EXPECT_EQ(EncodeItemLists(lists), c.Run);
  }
}

TEST(ResurrectedEdits, EachEditChangesOnlyItsBitsAndTheListReadsAgain) {
  ItemLists lists = Read(EveryPlace(98), 98);
  ItemList& player = lists.Lists[0];
  ItemList& mercenary = lists.Lists[1];

  Item& helm = *ItemAt(player, {Area::Inventory, 0, 0});
  // Must be a copy, as the move rewrites the item's bytes in place.
  const Bytes before = helm.Bytes;
  MoveItem(lists, helm, player, {Area::Stash, 7, 7});
  for (const std::size_t bit : DifferingBits(before, helm.Bytes)) {
    // Bits 35 to 52 are the 18 bits of the place. A changed bit elsewhere would mean the move had
    // altered the item itself.
    EXPECT_GE(bit, 35u);
    EXPECT_LT(bit, 53u);
  }
  // The helm is two cells wide, so x = 9 would also need column 10, while columns run from 0 to 9.
  // The reference is still used here, so a move must keep the same Item object alive.
  EXPECT_THROW(MoveItem(lists, helm, player, {Area::Stash, 9, 7}), ItemEditError);  // past the 10th column
  EXPECT_THROW(MoveItem(lists, helm, player, {Area::Stash, 8, 8}), ItemEditError);  // over the scroll at 9,9
  Item& axe = *ItemAt(player, {Area::Body, 11, 0});
  MoveItem(lists, axe, mercenary, {Area::Body, 4, 0});
  // A mercenary's list has places on the body but no inventory.
  EXPECT_THROW(MoveItem(lists, *ItemAt(player, {Area::Belt, 0, 0}), mercenary, {Area::Inventory, 0, 0}),
               ItemEditError);
  Item& key = *ItemAt(player, {Area::Inventory, 9, 3});
  EXPECT_EQ(SetQuantity(lists, key, 40), 40);
  // The shield leaves together with its runes, and the caller now owns them all.
  std::unique_ptr<Item> shield = RemoveItem(lists, *ItemAt(player, {Area::Inventory, 4, 0}));

  const Bytes written = EncodeItemLists(lists);
  const ItemLists again = Read(written, 98);
  EXPECT_EQ(EncodeItemLists(again), written);
  // Of the 9 items the axe went to the mercenary and the shield was removed. Of the 11 records
  // that takes away one and three, so 7 remain, none of them socketed.
  EXPECT_EQ(again.Lists[0].Items.size(), 7u);
  EXPECT_EQ(RecordCount(again.Lists[0]), 7u);
  // The helm's corner is at 7,7; cell 8,8 is its opposite corner.
  EXPECT_EQ(ItemAt(again.Lists[0], {Area::Stash, 8, 8})->Facts.Code, "cap");
  EXPECT_EQ(ItemAt(again.Lists[1], {Area::Body, 4, 0})->Facts.Code, "hax");
  EXPECT_EQ(ItemAt(again.Lists[0], {Area::Inventory, 9, 3})->Facts.Quantity, 40);
  EXPECT_EQ(ItemAt(again.Lists[0], {Area::Inventory, 4, 0}), nullptr);

  // The removed shield goes out as a file of its version and comes back with its runes.
  const Bytes file = EncodeItemFile(*shield, *lists.Format);
  EXPECT_EQ(ItemFileExtension(*lists.Format), ".d2ritem");
  ItemFileRead read = ReadItemFile(file);
  ASSERT_TRUE(read.Read) << read.Reason;
  EXPECT_EQ(read.FileVersion, 98u);
  EXPECT_EQ(EncodeItemFile(*read.Read, Format(98)), file);
  ItemLists other = Read(EveryPlace(99), 99);
  // Property widths differ between versions, so the bits of a 98 item would be misread in a 99
  // list. The item is handed over by move even when the insertion throws, which is why the file is
  // read again below.
  EXPECT_THROW(InsertItem(other, other.Lists[0], std::move(read.Read), 98, {Area::Stash, 0, 0}), ItemEditError);
  read = ReadItemFile(file);
  Item& back = InsertItem(lists, lists.Lists[0], std::move(read.Read), 98, {Area::Stash, 0, 0});
  EXPECT_EQ(back.Socketed.size(), 2u);
  // The 7 records left after the edits, plus the shield and its two runes.
  EXPECT_EQ(RecordCount(Read(EncodeItemLists(lists), 98).Lists[0]), 10u);
}

Bytes ThreeTabs(std::uint32_t version) {
  // The first tab has gold and four records, two of them runes in the shield; the second is empty;
  // the third has one rune in the last cell of the grid.
  return Joined({StashTab(version, 1500, ListBytes({BuildRecord(Helm(version, 0, 0, Stash)), Joined(ShieldWithRunes(4, 4, Stash))})),
                 StashTab(version, 0, ListBytes({})),
                 StashTab(version, 0, ListBytes({BuildRecord(Simple(Layout::Resurrected, "r27", Stored, 9, 9, Stash))}))});
}

TEST(SharedStash, TabsReadToTheEndAndWriteBack) {
  for (const std::uint32_t version : {97u, 98u, 99u}) {
    SCOPED_TRACE(version);
    const Bytes file = ThreeTabs(version);
    // No version is passed in: the reader takes it from the tabs' own headers.
    ItemListsRead read = ReadSharedStash(file);
    ASSERT_TRUE(read.Lists) << read.Reason;
    EXPECT_EQ(read.Lists->Kind, ItemFileKind::SharedStash);
    EXPECT_EQ(read.Lists->Format->FileVersion, version);
    ASSERT_EQ(read.Lists->Lists.size(), 3u);
    EXPECT_EQ(RecordCount(read.Lists->Lists[0]), 4u);
    EXPECT_EQ(ItemAt(read.Lists->Lists[2], {Area::Stash, 9, 9})->Facts.Code, "r27");
    EXPECT_EQ(EncodeItemLists(*read.Lists), file);
  }
}

TEST(SharedStash, MovesBetweenTabsAndACharacterResizeTheTabs) {
  const Bytes file = ThreeTabs(99);
  ItemLists stash = std::move(*ReadSharedStash(file).Lists);
  ItemLists character = Read(EveryPlace(99), 99);
  Item& helm = *ItemAt(stash.Lists[0], {Area::Stash, 0, 0});
  // Taken before the moves, since the size fields of two tabs are later expected to differ from
  // the original by this much.
  const std::size_t helmSize = helm.Bytes.size();
  MoveItem(stash, helm, stash.Lists[1], {Area::Stash, 3, 3});
  // A stash tab has stash cells only, so a place in the inventory is refused.
  EXPECT_THROW(MoveItem(stash, helm, stash.Lists[1], {Area::Inventory, 0, 0}), ItemEditError);
  Item& potion = *ItemAt(character.Lists[0], {Area::Belt, 0, 0});
  MoveItemAcross(character, potion, stash, stash.Lists[2], {Area::Stash, 0, 0});
  EXPECT_EQ(SetStashGold(stash.Lists[0], 2500000), 2500000u);

  const Bytes written = EncodeItemLists(stash);
  ItemListsRead again = ReadSharedStash(written);
  ASSERT_TRUE(again.Lists) << again.Reason;
  // The four bytes at offset 16 of a tab's header hold the size of the whole tab. They have to
  // follow when items move, or the next tab would be looked for at the wrong byte.
  const auto tabSize = [&](const ItemList& tab) { return fixture::LoadLE(tab.Head, 16, 4); };
  const ItemListsRead original = ReadSharedStash(file);
  EXPECT_EQ(tabSize(again.Lists->Lists[0]), tabSize(original.Lists->Lists[0]) - helmSize);
  EXPECT_EQ(tabSize(again.Lists->Lists[1]), tabSize(original.Lists->Lists[1]) + helmSize);
  // The belt potion's record is 10 bytes long.
  EXPECT_EQ(tabSize(again.Lists->Lists[2]), tabSize(original.Lists->Lists[2]) + 10);
  EXPECT_EQ(StashGold(again.Lists->Lists[0]), 2500000u);
  EXPECT_EQ(ItemAt(again.Lists->Lists[1], {Area::Stash, 3, 3})->Facts.Code, "cap");
  EXPECT_EQ(ItemAt(again.Lists->Lists[2], {Area::Stash, 0, 0})->Facts.Code, "hp1");
  EXPECT_EQ(Read(EncodeItemLists(character), 99).Lists[0].Items.size(), 8u);

  ItemLists older = std::move(*ReadSharedStash(ThreeTabs(98)).Lists);
  // The target cells are free, as the helm moved into that tab starts at 3,3. That leaves the
  // difference between versions 98 and 99 as the cause.
  EXPECT_THROW(MoveItemAcross(older, *older.Lists[0].Items[0], stash, stash.Lists[1], {Area::Stash, 0, 0}),
               ItemEditError);
}

TEST(SharedStash, BrokenTabsAreRefusedAtTheirByte) {
  const Bytes good = ThreeTabs(98);
  // Tabs stand back to back, so the size of the first is also the offset of the second.
  const std::size_t second = fixture::LoadLE(good, 16, 4);
  // Works on a fresh copy each time, so each row below differs from the good file in one field.
  // Within a tab, offset 0 is the signature, 8 the version and 16 the size.
  auto changed = [&](std::size_t at, std::uint32_t value, int width) {
    Bytes bytes = good;
    fixture::StoreLE(bytes, at, value, width);
    return bytes;
  };
  Bytes cut = good;
  cut.resize(good.size() - 1);
  struct Case {
    const char* What;
    Bytes File;
    const char* Says;
  };
  // The sizes fail in different ways: 100000 reaches past the file, 70 ends the tab while its
  // items are still being read, and second + 1 leaves one byte between the end of the list and the
  // end of the tab.
  for (const Case& c : {Case{"a wrong signature", changed(second, 0x12345678, 4), "stash tab 2 should open with 55 AA 55 AA"},
                        Case{"a size past the end", changed(16, 100000, 4), "does not fit the file"},
                        Case{"a size inside the list", changed(16, 70, 4), "runs past the end of its tab"},
                        Case{"a size past the list", changed(16, second + 1, 4), "not at the tab's end"},
                        Case{"tabs of two versions", changed(second + 8, 99, 4), "stash tab 2 is of file version 99"},
                        Case{"a version without a stash", changed(8, 96, 4), "whose stash is not known"},
                        Case{"the file cut short", cut, "stash tab 3"}}) {
    SCOPED_TRACE(c.What);
    const ItemListsRead read = ReadSharedStash(c.File);
    EXPECT_FALSE(read.Lists);
    EXPECT_NE(read.Reason.find(c.Says), std::string::npos) << read.Reason;
  }
  EXPECT_TRUE(LooksLikeSharedStash(good));
  // A bare item list also starts with a tag, but not with that of a stash tab.
  EXPECT_FALSE(LooksLikeSharedStash(ByteList({'J', 'M', 0, 0})));
}

}  // namespace
