// The item editor inside the main window: File > Save, Save As and Close while
// it is active, closing its character window, and a save-and-reopen of a
// character after item edits and loads.
#include "ItemEditorFixture.h"

using fixture::Item;
using fixture::Place;
using uitest::ExpectConversionReport;

// The active child is the editor, not the character window, so the save has to find its way from
// the editor to the character it belongs to.
TEST_F(ItemEditorTest, FileSaveWhileTheEditorIsActiveWritesItsCharacter) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0).Quantity(1)});
  ClickCell(editor_->InventoryGrid, 0, 0);
  uitest::CommitText(editor_->QuantityEdit, "99");
  EXPECT_TRUE(character_->Modified());  // the editor's changes count for its character
  // The entry still being typed is committed first, and saved with the rest.
  uitest::TypeInto(editor_->MaxDurabilityEdit, "5");
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), editor_);

  uitest::Trigger(main_->FileSaveItem->Action());

  // The file on disk is read here, since the record in memory would hold the values even if
  // nothing had been saved.
  const fixture::Bytes saved = ReadFile(character_->FileName);
  EXPECT_EQ(fixture::QuantityOf(fixture::RecordIn(saved, 0)), 99);
  EXPECT_EQ(fixture::MaxDurabilityOf(fixture::RecordIn(saved, 0)), 5);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(character_->Modified());
  EXPECT_EQ(main_->MdiFrame->ActiveChild(), editor_);
}

// The save tool button too; a value the editor refuses stops the save.
TEST_F(ItemEditorTest, ATypedValueTheEditorRefusesStopsTheSave) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0).Durability(20)});
  // Kept for comparison: a save that is stopped must leave the file exactly as it was.
  const fixture::Bytes original = ReadFile(character_->FileName);
  ClickCell(editor_->InventoryGrid, 0, 0);
  // This change is accepted before the bad text is typed. It makes the character modified and
  // shows that a stopped save holds back the good changes as well.
  uitest::Click(editor_->IdentifiedCheckBox);
  uitest::TypeInto(editor_->CurrentDurabilityEdit, "abc");

  uitest::Click(main_->SaveBtn);

  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'abc' is not a valid integer value.");
  EXPECT_EQ(ReadFile(character_->FileName), original);
  EXPECT_TRUE(character_->Modified());
  // The focus stays on the refused text, ready to be corrected.
  EXPECT_TRUE(editor_->CurrentDurabilityEdit->hasFocus());

  uitest::TypeInto(editor_->CurrentDurabilityEdit, "30");
  uitest::Click(main_->SaveBtn);
  EXPECT_EQ(fixture::DurabilityOf(fixture::RecordIn(ReadFile(character_->FileName), 0)), 30);
  // Still only the report from the first attempt; the corrected value is saved without another.
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ItemEditorTest, FileSaveAsWhileTheEditorIsActiveRenamesItsCharacter) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  ClickCell(editor_->InventoryGrid, 0, 0);
  uitest::Click(editor_->IdentifiedCheckBox);
  const QString path = PathOf("renamed.d2s");
  Prompts().AnswerNextDialog(path);

  uitest::Trigger(main_->FileSaveAsItem->Action());

  // The character window takes over the new path, and the editor's caption follows with the bare
  // file name.
  EXPECT_EQ(character_->FileName, path);
  EXPECT_EQ(character_->Caption(), path);
  EXPECT_EQ(ReadFile(path), Image());
  EXPECT_EQ(editor_->Caption(),
            "renamed.d2s: Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST");
}

// Close acts on the active child, which is the editor, so the two children become one. The
// character's pointer to its editor must be null afterwards, as it would otherwise point to a
// closed window.
TEST_F(ItemEditorTest, FileCloseWhileTheEditorIsActiveClosesOnlyTheEditor) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  uitest::Trigger(main_->FileCloseItem->Action());
  uitest::ProcessEvents();
  EXPECT_EQ(main_->MdiFrame->ChildCount(), 1);
  EXPECT_EQ(main_->MdiFrame->Child(0), character_);
  EXPECT_EQ(character_->ItemEditWindow, nullptr);
}

TEST_F(ItemEditorTest, ClosingTheCharacterClosesItsEditorToo) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  ClickCell(editor_->InventoryGrid, 0, 0);
  // Clicking into the character window makes it the active child, so Close now acts on it and the
  // count goes from two straight to zero.
  uitest::ClickInto(character_->CharNameEdit);
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), character_);
  uitest::Trigger(main_->FileCloseItem->Action());
  uitest::ProcessEvents();
  EXPECT_EQ(main_->MdiFrame->ChildCount(), 0);
}

TEST_F(ItemEditorTest, ASavedCharacterReopensWithEveryItemWhereItWasPut) {
  // The four records cover a plain edit, a replacement, one left alone in the stash, and one in a
  // socket, which has no place in the editor but must still be written back.
  const fixture::Bytes file = fixture::SaveWithItems(
      {Item(1).At(Place::Inventory, 9, 3), Item(2).At(Place::Equipped, 0, 3).Quantity(3),
       Item(3).At(Place::Stash, 0, 0), Item(4).At(Place::InSocket, 0, 0)});
  OpenCharacter(file);
  OpenEditor();

  uitest::Click(editor_->HeadShape);  // empty: a load fills it
  // The loaded records each carry a place of their own, here inventory 1,1, which differs from the
  // selected one. The selected place must win; the Silver checks after reopening show that the
  // carried places stayed empty.
  LoadItem(fixture::ItemFile(Item(10).At(Place::Inventory, 1, 1).Record(), 0, 0, ""), "head.item");
  uitest::Click(editor_->ChestShape);  // occupied: a load replaces it
  LoadItem(fixture::ItemFile(Item(11).At(Place::Belt, 0, 0).Record(), 0, 0, ""), "chest.item");
  ClickCell(editor_->BeltGrid, 3, 1);
  LoadItem(fixture::ItemFile(Item(12).At(Place::Equipped, 0, 9).Record(), 0, 0, ""), "belt.item");
  ClickCell(editor_->CubeGrid, 2, 0);
  LoadItem(fixture::ItemFile(Item(13).At(Place::Stash, 4, 2).Record(), 0, 0, ""), "cube.item");
  ClickCell(editor_->InventoryGrid, 9, 3);
  uitest::CommitText(editor_->QuantityEdit, "42");
  Prompts().AnswerNextDialog(PathOf("after.d2s"));
  uitest::Trigger(main_->FileSaveAsItem->Action());
  ASSERT_TRUE(Messages().empty());

  const fixture::Bytes saved = ReadFile(PathOf("after.d2s"));
  // Four items are loaded but only three add a record, as the chest's load replaces one. The file
  // grows by 3 * 27 = 81 bytes and the count goes from 4 to 7.
  ASSERT_EQ(saved.size(), file.size() + 3 * 27);
  // Everything ahead of the item count must be untouched, byte for byte.
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + fixture::ItemCountOffset, saved.begin()));
  EXPECT_EQ(fixture::ItemCountIn(saved), 7);
  // The replaced chest record, index 1, is gone from its position, so the stash record moves from
  // 2 to 1 and the socketed one from 3 to 2. The loaded records come after these.
  EXPECT_EQ(fixture::RecordIn(saved, 1), fixture::RecordIn(file, 2));
  EXPECT_EQ(fixture::RecordIn(saved, 2), fixture::RecordIn(file, 3));
  EXPECT_EQ(fixture::RecordIn(saved, 0), Item(1).At(Place::Inventory, 9, 3).Quantity(42).Record());

  // From here on character_ and editor_ point to the windows of the reopened file.
  OpenCharacter(saved, "reopened.d2s");
  OpenEditor();
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 9, 3), Navy);
  EXPECT_EQ(CellColor(editor_->StashGrid, 0, 0), Navy);
  EXPECT_EQ(CellColor(editor_->BeltGrid, 3, 1), Navy);
  EXPECT_EQ(CellColor(editor_->CubeGrid, 2, 0), Navy);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 1, 1), Silver);
  EXPECT_EQ(CellColor(editor_->StashGrid, 4, 2), Silver);
  EXPECT_EQ(editor_->HeadShape->BrushColor(), Navy);
  EXPECT_EQ(editor_->ChestShape->BrushColor(), Navy);
  EXPECT_EQ(editor_->FeetShape->BrushColor(), Silver);
  ClickCell(editor_->InventoryGrid, 9, 3);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "42");
}
