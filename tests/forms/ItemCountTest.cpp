// The character's item count as loads change it: the character window's
// caption follows it, and a full character takes no more items.
#include "ItemEditorFixture.h"

using fixture::Item;
using fixture::Place;

namespace {

constexpr int MostItems = 65535;

QString CountCaption(const TMDIChild* window) { return window->ItemCountCaption->Caption(); }

// A character holding as many records as the file's count can say: one in the
// inventory's first cell, the rest in sockets, where no grid shows them.
fixture::Bytes FullCharacter() {
  std::vector<Item> items{Item(1).At(Place::Inventory, 0, 0)};
  items.resize(MostItems, Item(2).At(Place::InSocket, 0, 0));
  return fixture::SaveWithItems(items);
}

}  // namespace

TEST_F(ItemEditorTest, TheCountCaptionFollowsLoadsIntoEmptyPlacesAndStaysOverAReplacedRecord) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  ASSERT_EQ(CountCaption(character_), "Number of items: 1");

  ClickCell(editor_->InventoryGrid, 3, 2);
  LoadItem(fixture::ItemFile(Item(50).Record(), 0, 0, ""));
  EXPECT_EQ(CountCaption(character_), "Number of items: 2");

  uitest::Click(editor_->HeadShape);
  LoadItem(fixture::ItemFile(Item(51).Record(), 0, 0, ""));
  EXPECT_EQ(CountCaption(character_), "Number of items: 3");

  ClickCell(editor_->InventoryGrid, 0, 0);
  LoadItem(fixture::ItemFile(Item(52).Record(), 0, 0, ""));
  EXPECT_EQ(CountCaption(character_), "Number of items: 3") << "a replaced record keeps the count";
  EXPECT_EQ(fixture::ItemCountIn(Image()), 3);
  EXPECT_TRUE(Messages().empty());
}

// The count says less than the records there are: the records decide, or the
// save would grow past the largest one that opens again.
TEST_F(ItemEditorTest, ACharacterFullOfRecordsRefusesAnotherWhateverItsCountSays) {
  fixture::Bytes file = FullCharacter();
  fixture::StoreLE(file, fixture::ItemCountOffset, 10, 2);
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->StashGrid, 1, 1);
  LoadItem(fixture::ItemFile(Item(90).Record(), 0, 0, ""));
  ASSERT_EQ(Messages().size(), 1u);
  uitest::ExpectMessage(Messages()[0],
                        "The character already holds 65535 items, the most a save can hold. Nothing was changed.",
                        "Too many items");
  EXPECT_EQ(Image(), file);
}

TEST_F(ItemEditorTest, AFullCharacterRefusesAnotherItemButStillTakesAReplacement) {
  const fixture::Bytes file = FullCharacter();
  OpenCharacter(file);
  OpenEditor();
  ASSERT_EQ(CountCaption(character_), "Number of items: 65535");
  const fixture::Bytes incoming = fixture::ItemFile(Item(90).Record(), 0, 0, "");

  struct Case {
    const char* name;
    std::function<void()> select;  // an empty place, or none at all
  };
  const Case refused[] = {
      {"nothing selected", [] {}},
      {"an empty cell", [this] { ClickCell(editor_->StashGrid, 1, 1); }},
      {"an empty body slot", [this] { uitest::Click(editor_->ChestShape); }},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    Prompts().Messages.clear();
    c.select();
    LoadItem(incoming);
    ASSERT_EQ(Messages().size(), 1u);
    uitest::ExpectMessage(Messages()[0],
                          "The character already holds 65535 items, the most a save can hold. Nothing was changed.",
                          "Too many items");
    EXPECT_EQ(character_->Record().Items().size(), std::size_t{MostItems});
    EXPECT_EQ(CountCaption(character_), "Number of items: 65535");
  }
  EXPECT_EQ(Image(), file);

  Prompts().Messages.clear();
  ClickCell(editor_->InventoryGrid, 0, 0);
  LoadItem(incoming);
  EXPECT_TRUE(Messages().empty());
  const fixture::Bytes image = Image();
  EXPECT_EQ(fixture::ItemCountIn(image), MostItems);
  ASSERT_EQ(image.size(), file.size());
  EXPECT_EQ(fixture::QuantityOf(fixture::RecordIn(image, MostItems - 1)), fixture::QuantityOf(Item(90).Record()));
}
