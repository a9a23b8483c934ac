// The item lists of the version-96 saves the game wrote: every list read to
// its tag with its counts, every byte written back, and each edit touching
// only its own bits.
#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "RealSaves.h"
#include "V96RecordIo.h"
#include "model/items/ItemEdits.h"
#include "model/items/ItemFiles.h"
#include "model/items/V96Items.h"

namespace {

using namespace model::items;
using fixture::Bytes;

// Expected counts for one save. PlayerItems counts the top-level items, PlayerRecords also the
// records in their sockets.
struct Walked {
  const char* File;
  std::size_t PlayerItems;
  std::size_t PlayerRecords;
  int GolemItems;  // -1: a classic character, with no golem section
};

// The counts the brief gives for each save.
const Walked Saves[] = {
    {"classic.d2s", 7, 7, -1}, {"d2v110f.d2s", 8, 8, 0}, {"d2v111b.d2s", 8, 8, 0}, {"d2v112a.d2s", 8, 8, 0},
    {"d2v113c.d2s", 4, 4, 0},  {"ear.d2s", 9, 9, 0},     {"golem.d2s", 7, 7, 1},   {"nomerc.d2s", 2, 2, 0},
    {"sets.d2s", 11, 11, 0},
};

// Keeps a save's record with the lists read from it, because Saved needs both: edits are made in
// Lists and reach Record only through StoreItems.
struct Opened {
  model::V96Record Record;
  ItemLists Lists;
};

// Throws instead of asserting, since gtest's ASSERT macros need a function returning void. The
// exception still fails the calling test and carries the reader's reason.
Opened Open(const std::string& name) {
  model::V96Record record = fixture::v96::ReadAccepted(fixture::RealSave(name));
  ItemListsRead read = ReadItems(record);
  if (!read.Lists) throw std::runtime_error(name + ": " + read.Reason);
  return {std::move(record), std::move(*read.Lists)};
}

// Returns the first list of that kind, or null if there is none, which is how a classic save shows
// its lack of a golem section. The pointer leads into `lists`, so it must not outlive them.
const ItemList* Find(const ItemLists& lists, ListKind kind) {
  for (const ItemList& list : lists.Lists)
    if (list.Kind == kind) return &list;
  return nullptr;
}

// A template so that both const and editable lists can be searched. It looks at top-level items
// only, not inside sockets, and the first match in list order wins.
template <typename Lists>
auto& ItemCoded(Lists& lists, const std::string& code) {
  for (auto& list : lists.Lists)
    for (auto& item : list.Items)
      if (item->Facts.Code == code) return *item;
  throw std::runtime_error("no " + code);
}

// The bytes a saved edit gives, read back as a record and its lists.
Opened Saved(Opened& opened) {
  // The lists must be stored before encoding, or the file would be built without the edits. This
  // works on the caller's own record, so a test that needs a value from before the edit has to
  // take it before calling Saved.
  StoreItems(opened.Record, opened.Lists);
  const Bytes file = model::EncodeEditedV96Record(opened.Record);
  // The header must follow the new contents: the checksum is the four bytes at offset 12, the file
  // size the four at offset 8, both little-endian.
  EXPECT_EQ(model::V96Checksum(file), fixture::LoadLE(file, 12, 4));
  EXPECT_EQ(file.size(), fixture::LoadLE(file, 8, 4));
  model::V96Record record = fixture::v96::ReadAccepted(file);
  ItemListsRead read = ReadItems(record);
  if (!read.Lists) throw std::runtime_error("the edited save does not read: " + read.Reason);
  return {std::move(record), std::move(*read.Lists)};
}

// Bit offsets at which two equally long byte runs differ.
std::vector<std::size_t> DifferingBits(const Bytes& a, const Bytes& b) {
  // Bits are numbered from the lowest bit of byte 0, the numbering the tests compare with
  // PlaceBitsAt and DurabilityAt. If byte 2 is 0x01 in one run and 0x05 in the other, the XOR is
  // 0x04 and the offset is 2 * 8 + 2 = 18. The loop runs over the length of `a`, so `b` must not
  // be shorter.
  std::vector<std::size_t> bits;
  for (std::size_t i = 0; i < a.size() * 8; ++i)
    if (((a[i / 8] ^ b[i / 8]) >> (i % 8)) & 1) bits.push_back(i);
  return bits;
}

TEST(V96RealItems, EveryListEndsOnItsTagAndWritesBackByteForByte) {
  REQUIRE_REAL_SAVES();
  for (const Walked& save : Saves) {
    SCOPED_TRACE(save.File);
    const Opened opened = Open(save.File);
    const ItemList& player = *Find(opened.Lists, ListKind::Player);
    EXPECT_EQ(player.Items.size(), save.PlayerItems);
    EXPECT_EQ(RecordCount(player), save.PlayerRecords);
    EXPECT_EQ(player.Items.size(), model::V96ItemCount(opened.Record));
    const ItemList* golem = Find(opened.Lists, ListKind::Golem);
    // Missing and empty differ: -1 stands for no golem section at all, 0 for a section without an
    // item.
    EXPECT_EQ(golem ? static_cast<int>(golem->Items.size()) : -1, save.GolemItems);
    // With nothing left in After, the comparison below shows that the lists alone account for the
    // whole tail.
    EXPECT_TRUE(opened.Lists.After.empty());
    EXPECT_EQ(EncodeItemLists(opened.Lists), opened.Record.Tail);
  }
}

TEST(V96RealItems, FactsReadFromTheBits) {
  REQUIRE_REAL_SAVES();
  Opened sets = Open("sets.d2s");
  const Item& ear = *Find(sets.Lists, ListKind::Player)->Items.front();
  EXPECT_TRUE(ear.Facts.Ear());
  EXPECT_EQ(ear.Bytes.size(), 25u);
  const Item& mail = ItemCoded(sets.Lists, "chn");
  EXPECT_EQ(mail.Facts.Name, "Chain Mail");
  EXPECT_EQ(mail.Facts.ItemQuality, Quality::Set);
  EXPECT_EQ(mail.Facts.At, (Place{Area::Body, 3, 0}));
  // Checks both sizes in one number: 2 wide and 3 high gives 2 * 10 + 3 = 23.
  EXPECT_EQ(mail.Facts.Width * 10 + mail.Facts.Height, 23);
  EXPECT_TRUE(mail.Facts.Defence && mail.Facts.Durability && mail.Facts.MaxDurability);
  EXPECT_FALSE(mail.Facts.Properties.empty());

  Opened golem = Open("golem.d2s");
  const Item& potion = ItemCoded(golem.Lists, "hp1");
  EXPECT_TRUE(potion.Facts.Simple);
  EXPECT_EQ(potion.Bytes.size(), 14u);
  EXPECT_EQ(potion.Facts.At, (Place{Area::Belt, 0, 0}));
  EXPECT_EQ(Find(golem.Lists, ListKind::Golem)->Items.front()->Facts.Code, "7ls");
}

TEST(V96RealItems, SingleItemFilesReadAndWriteBackByteForByte) {
  REQUIRE_REAL_SAVES();
  const std::pair<const char*, std::size_t> files[] = {{"ear.d2i", 0}, {"properties_test1.d2i", 0}, {"runeword.d2i", 3}};
  for (const auto& [name, socketed] : files) {
    SCOPED_TRACE(name);
    const Bytes bytes = fixture::RealSave(name);
    const ItemFileRead read = ReadItemFile(bytes);
    ASSERT_TRUE(read.Read) << read.Reason;
    EXPECT_EQ(read.Read->Socketed.size(), socketed);
    // The format is looked up from the version the reader found in the file, because
    // EncodeItemFile has to be told which layout to write.
    EXPECT_EQ(EncodeItemFile(*read.Read, *ItemFormatFor(read.FileVersion)), bytes);
  }
}

TEST(V96RealItems, BrokenSavesAreRefusedNamingWhereAndWhy) {
  REQUIRE_REAL_SAVES();
  struct Broken {
    const char* File;
    const char* Says;
    std::size_t At;
  };
  for (const Broken& broken : {Broken{"badcorpseheader.d2s", "the corpse list should open with JM at byte 896", 896},
                               Broken{"err-eof.d2s", "item 1 of the iron golem, starting at byte 958", 958}}) {
    SCOPED_TRACE(broken.File);
    model::V96Read record = model::ReadV96Record(fixture::RealSave(broken.File));
    // The record itself must still read, so that the refusal below comes from the item lists and
    // not from an earlier part of the save.
    ASSERT_TRUE(record.Record);
    const ItemListsRead read = ReadItems(*record.Record);
    EXPECT_FALSE(read.Lists);
    EXPECT_NE(read.Reason.find(broken.Says), std::string::npos) << read.Reason;
    // The offset is also given as a number, and must be the same byte the message names.
    EXPECT_EQ(read.StoppedAt, broken.At);
  }
}

TEST(V96RealItems, AMoveRewritesOnlyThePlaceBits) {
  REQUIRE_REAL_SAVES();
  Opened sets = Open("sets.d2s");
  Item& armour = ItemCoded(sets.Lists, "lea");
  // A copy, because the move rewrites the bytes of this same item in place.
  const Bytes before = armour.Bytes;
  ItemList& player = ListOf(sets.Lists, armour);
  Item& moved = MoveItem(sets.Lists, armour, player, {Area::Stash, 0, 0});
  // Within one list the item object stays the same, so references to it remain good after the
  // move.
  EXPECT_EQ(&moved, &armour);
  // The allowed range is half-open, from PlaceBitsAt up to but not including PlaceBitsAt +
  // PlaceBitsWidth. An empty difference would pass this loop, so the place is checked again after
  // saving.
  for (const std::size_t bit : DifferingBits(before, armour.Bytes)) {
    EXPECT_GE(bit, armour.Facts.PlaceBitsAt);
    EXPECT_LT(bit, armour.Facts.PlaceBitsAt + PlaceBitsWidth);
  }
  const Opened again = Saved(sets);
  const Item& read = ItemCoded(again.Lists, "lea");
  EXPECT_EQ(read.Facts.At, (Place{Area::Stash, 0, 0}));
  EXPECT_EQ(read.Bytes, armour.Bytes);
  EXPECT_EQ(again.Record.Tail.size(), sets.Record.Tail.size());
}

TEST(V96RealItems, AMoveOntoATakenOrTooSmallPlaceIsRefusedAndChangesNothing) {
  REQUIRE_REAL_SAVES();
  Opened sets = Open("sets.d2s");
  Item& armour = ItemCoded(sets.Lists, "lea");  // 2 by 3, at inventory 3,1
  ItemList& player = ListOf(sets.Lists, armour);
  // All lists are encoded before and after, so a refused move that disturbed some other item would
  // show as well.
  const Bytes tail = EncodeItemLists(sets.Lists);
  // The armour covers 2 columns and 3 rows. At 4,0 it would lie on the amulet, at 9,0 it would
  // need column 10, and at 0,2 it would reach row 4. Body place 3 holds the chain mail, and column
  // 2 of the cube leaves room for one column only.
  for (const Place place : {Place{Area::Inventory, 4, 0}, Place{Area::Inventory, 9, 0}, Place{Area::Inventory, 0, 2},
                            Place{Area::Body, 3, 0}, Place{Area::Body, 13, 0}, Place{Area::Cube, 2, 0},
                            Place{Area::Socket, 0, 0}}) {
    SCOPED_TRACE(std::string(AreaName(place.Where)) + " " + std::to_string(place.X) + "," + std::to_string(place.Y));
    EXPECT_THROW(MoveItem(sets.Lists, armour, player, place), ItemEditError);
  }
  EXPECT_EQ(EncodeItemLists(sets.Lists), tail);
  // Its own place, and one overlapping only itself, are free to it.
  EXPECT_TRUE(PlaceIsFree(sets.Lists, player, armour, {Area::Inventory, 3, 1}));
  // At 2,1 the armour would cover columns 2 and 3, and column 3 is taken only by the armour
  // itself.
  EXPECT_TRUE(PlaceIsFree(sets.Lists, player, armour, {Area::Inventory, 2, 1}));
}

TEST(V96RealItems, RemovingTakesTheRecordAndTheCountFollows) {
  REQUIRE_REAL_SAVES();
  Opened sets = Open("sets.d2s");
  Item& amulet = *ItemAt(*Find(sets.Lists, ListKind::Player), {Area::Inventory, 4, 0});
  // Both sizes are taken before the removal and before Saved stores the shortened lists in the
  // record.
  const std::size_t size = amulet.Bytes.size();
  const std::size_t tail = sets.Record.Tail.size();
  // Ownership passes to the caller, and it is still the same object, so `amulet` stays valid as
  // long as `removed` lives.
  std::unique_ptr<Item> removed = RemoveItem(sets.Lists, amulet);
  EXPECT_EQ(removed.get(), &amulet);
  const Opened again = Saved(sets);
  EXPECT_EQ(model::V96ItemCount(again.Record), 10);
  // The tail shrinks by exactly the removed record's bytes; the count changes in value, not in
  // size.
  EXPECT_EQ(again.Record.Tail.size(), tail - size);
  EXPECT_EQ(ItemAt(*Find(again.Lists, ListKind::Player), {Area::Inventory, 4, 0}), nullptr);
}

TEST(V96RealItems, DurabilityAndQuantityChangeOnlyTheirNineBits) {
  REQUIRE_REAL_SAVES();
  Opened sets = Open("sets.d2s");
  Item& mail = ItemCoded(sets.Lists, "chn");
  const Bytes before = mail.Bytes;
  // 511 is 2^9 - 1, the largest value nine bits can hold.
  EXPECT_EQ(SetDurability(sets.Lists, mail, 511), 511);
  EXPECT_EQ(mail.Facts.Durability, 511);
  for (const std::size_t bit : DifferingBits(before, mail.Bytes)) {
    EXPECT_GE(bit, *mail.Facts.DurabilityAt);
    EXPECT_LT(bit, *mail.Facts.DurabilityAt + DurabilityBits);
  }
  // 512 would need a tenth bit. It must be refused, not cut down to nine bits, which would leave
  // 0. The read-back at the end shows that the refused calls left 511 in place.
  EXPECT_THROW(SetDurability(sets.Lists, mail, 512), ItemEditError);
  EXPECT_THROW(SetDurability(sets.Lists, mail, -1), ItemEditError);
  EXPECT_THROW(SetQuantity(sets.Lists, mail, 3), ItemEditError);  // no quantity field
  const Opened again = Saved(sets);
  EXPECT_EQ(ItemCoded(again.Lists, "chn").Facts.Durability, 511);
}

TEST(V96RealItems, AnItemFileInsertsWithItsSocketsAndExportsBack) {
  REQUIRE_REAL_SAVES();
  Opened golem = Open("golem.d2s");
  const Bytes file = fixture::RealSave("runeword.d2i");
  ItemFileRead read = ReadItemFile(file);
  ASSERT_TRUE(read.Read);
  ItemList& player = golem.Lists.Lists.front();
  // The item is moved out of `read`, so read.Read must not be used afterwards. The file's version
  // goes along with it.
  Item& inserted = InsertItem(golem.Lists, player, std::move(read.Read), read.FileVersion, {Area::Inventory, 0, 0});
  EXPECT_EQ(inserted.Facts.At, (Place{Area::Inventory, 0, 0}));
  const Opened again = Saved(golem);
  EXPECT_EQ(model::V96ItemCount(again.Record), 8);
  // The seven items already there, the new one and its three socketed records make 7 + 1 + 3 = 11
  // records, while the count above rises only to 8.
  EXPECT_EQ(RecordCount(again.Lists.Lists.front()), 11u);
  const Item& back = *again.Lists.Lists.front().Items.back();
  EXPECT_EQ(back.Socketed.size(), 3u);
  // The same records as the file, the place bits aside.
  const Bytes exported = EncodeItemFile(back, *again.Lists.Format);
  // Must hold before DifferingBits runs, which indexes both runs by the length of the first.
  ASSERT_EQ(exported.size(), file.size());
  // Everything behind the item's place bits has to match the file, the three socketed records
  // included.
  for (const std::size_t bit : DifferingBits(file, exported)) EXPECT_LT(bit, back.Facts.PlaceBitsAt + PlaceBitsWidth);
}

TEST(V96RealItems, AMoveBetweenFilesOfDifferentVersionsIsRefused) {
  REQUIRE_REAL_SAVES();
  Opened golem = Open("golem.d2s");
  ItemLists other;
  other.Format = ItemFormatFor(99);
  other.Expansion = true;
  // One empty list gives the item a target with nothing in its way, so the differing versions are
  // left as the reason to refuse.
  other.Lists.emplace_back();
  Item& wand = ItemCoded(golem.Lists, "wnd");
  // Caught by hand because the message is checked too: it must name both versions.
  try {
    MoveItemAcross(golem.Lists, wand, other, other.Lists.front(), {Area::Inventory, 0, 0});
    FAIL() << "moved";
  } catch (const ItemEditError& error) {
    EXPECT_NE(std::string(error.what()).find("file version 96, the target of 99"), std::string::npos) << error.what();
  }
  // The refusal must come before the item leaves its list, so the wand is still owned by the
  // source.
  EXPECT_EQ(&ListOf(golem.Lists, wand), &golem.Lists.Lists.front());
}

}  // namespace
