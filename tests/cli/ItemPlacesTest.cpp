// Places written as text, the record the item editor shows at one, and
// putting an item into one by the item editor's rules.
#include <gtest/gtest.h>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/Field.h"
#include "core/ItemTransfer.h"
#include "core/Places.h"

namespace {

using cli::Place;
using fixture::Item;
using model::ItemLocation;

// One text and the place it stands for. Parsing and printing are tested on the same pair, so Text
// has to be the exact spelling that PlaceText gives.
struct PlaceCase {
  const char* Text;
  Place Parsed;
};

class PlaceTexts : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTexts, ParseAndPrintAlike) {
  EXPECT_EQ(cli::ParsePlace(GetParam().Text), GetParam().Parsed);
  EXPECT_EQ(cli::PlaceText(GetParam().Parsed), GetParam().Text);
}

// For the grids and the belt the two numbers are column and row, and inventory:9,3 and stash:5,3
// are last cells. An equipped place keeps 0 in the first number and its slot in the second: head
// is 1, secondRing 7, and none 0.
INSTANTIATE_TEST_SUITE_P(Places, PlaceTexts,
                         testing::Values(PlaceCase{"inventory:3,1", {ItemLocation::Inventory, 3, 1}},
                                         PlaceCase{"inventory:9,3", {ItemLocation::Inventory, 9, 3}},
                                         PlaceCase{"stash:5,3", {ItemLocation::Stash, 5, 3}},
                                         PlaceCase{"cube:2,0", {ItemLocation::Cube, 2, 0}},
                                         PlaceCase{"belt:0,2", {ItemLocation::Belt, 0, 2}},
                                         PlaceCase{"equipped:head", {ItemLocation::Equipped, 0, 1}},
                                         PlaceCase{"equipped:secondRing", {ItemLocation::Equipped, 0, 7}},
                                         PlaceCase{"equipped:none", {ItemLocation::Equipped, 0, 0}}));

class BadPlaceTexts : public testing::TestWithParam<const char*> {};

TEST_P(BadPlaceTexts, AreRefused) { EXPECT_THROW(cli::ParsePlace(GetParam()), cli::PlaceError); }

// Several of these lie just past a limit: column 10 follows the last inventory column 9, row 4 the
// last row 3. The names are matched exactly, so a capital letter, a space after the colon or a
// slot given by its number is refused too.
INSTANTIATE_TEST_SUITE_P(Places, BadPlaceTexts,
                         testing::Values("", "inventory", "inventory:", "inventory:3", "inventory:3,",
                                         "inventory:3,1,2", "inventory:-1,0", "inventory:10,0", "inventory:0,4",
                                         "cube:3,0", "stash:6,0", "belt:4,0", "equipped:", "equipped:tail",
                                         "equipped:1", "pocket:0,0", "Inventory:0,0", "inventory: 1,1"));

// Builds the bytes of a save and reads them back, so the tests edit a record such as the reader
// hands out.
model::CharacterRecord WithItems(const std::vector<Item>& items) {
  return fixture::Read(fixture::SaveFile().Items(items).Build());
}

// The raw bytes say stash 0,0. A test that later finds the item somewhere else therefore shows
// that PutItem wrote the new place into the record.
std::unique_ptr<model::DiabloItem> NewItem(std::uint8_t seed) {
  auto item = std::make_unique<model::DiabloItem>();
  item->Raw = Item(seed).At(fixture::Place::Stash, 0, 0).Record();
  return item;
}

// Later records win a shared cell, as in the item editor's tables.
TEST(ItemAt, IsTheLastRecordThere) {
  // Items 1 and 3 share inventory 2,1, and the answer is index 2, the later one. The last lookup
  // swaps column and row to 1,2, which must find nothing.
  const auto record =
      WithItems({Item(1).At(fixture::Place::Inventory, 2, 1), Item(2).At(fixture::Place::Equipped, 0, 3),
                 Item(3).At(fixture::Place::Inventory, 2, 1)});
  EXPECT_EQ(cli::ItemIndexAt(record, {ItemLocation::Inventory, 2, 1}), 2u);
  EXPECT_EQ(cli::ItemIndexAt(record, {ItemLocation::Equipped, 0, 3}), 1u);
  EXPECT_EQ(cli::ItemIndexAt(record, {ItemLocation::Inventory, 1, 2}), std::nullopt);
}

TEST(PutItem, IntoAnEmptyPlaceAppendsAndCounts) {
  auto record = WithItems({Item(1).At(fixture::Place::Inventory, 0, 0)});
  EXPECT_EQ(cli::PutItem(record, {ItemLocation::Stash, 5, 3}, NewItem(9)), cli::PutOutcome::Added);
  ASSERT_EQ(record.Items().size(), 2u);
  EXPECT_EQ(record.ItemCount, 2);
  EXPECT_EQ(cli::ItemIndexAt(record, {ItemLocation::Stash, 5, 3}), 1u);
}

TEST(PutItem, OverAnItemRemovesItAndAppendsTheNewOne) {
  auto record = WithItems({Item(1).At(fixture::Place::Inventory, 0, 0), Item(2).At(fixture::Place::Cube, 1, 1)});
  EXPECT_EQ(cli::PutItem(record, {ItemLocation::Inventory, 0, 0}, NewItem(9)), cli::PutOutcome::Replaced);
  ASSERT_EQ(record.Items().size(), 2u);
  EXPECT_EQ(record.ItemCount, 2);
  // Removing item 1 moves item 2 from index 1 down to 0, and the new item follows it at 1. The
  // count stays 2: one out, one in.
  EXPECT_EQ(record.Items()[0]->Raw, Item(2).At(fixture::Place::Cube, 1, 1).Record());
  EXPECT_EQ(cli::ItemIndexAt(record, {ItemLocation::Inventory, 0, 0}), 1u);
}

TEST(PutItem, RefusesToReplaceAGemmedItem) {
  auto record = WithItems({Item(1).At(fixture::Place::Equipped, 0, 4).Gemmed(true)});
  // Encoding the whole record before and after shows that the refusal comes before the old item is
  // touched.
  const auto before = model::EncodeCharacterRecord(record);
  EXPECT_THROW(cli::PutItem(record, {ItemLocation::Equipped, 0, 4}, NewItem(9)), cli::EditRefused);
  EXPECT_EQ(model::EncodeCharacterRecord(record), before);
}

TEST(PutItem, NeverCountsPast65535) {
  // The stored count is 65535 while the list is empty, so it is the count alone that stops the
  // item. One more would not fit in 16 bits.
  auto record = fixture::Read(fixture::SaveFile().ItemCount(65535).Build());
  EXPECT_THROW(cli::PutItem(record, {ItemLocation::Inventory, 0, 0}, NewItem(9)), cli::EditRefused);
  EXPECT_EQ(record.ItemCount, 65535);
  EXPECT_TRUE(record.Items().empty());
}

// A file whose count says less than its records: no more records than a save holds either.
TEST(PutItem, NeverAddsA65536thRecord) {
  // Here the stored count of 3 leaves room, and the 65535 records must cause the refusal.
  auto record = fixture::Read(fixture::SaveFile().Items(65535).ItemCount(3).Build());
  EXPECT_THROW(cli::PutItem(record, {ItemLocation::Inventory, 0, 0}, NewItem(9)), cli::EditRefused);
  EXPECT_EQ(record.ItemCount, 3);
  EXPECT_EQ(record.Items().size(), 65535u);
}

}  // namespace
