// A Resurrected shared stash from File > Open, in a window of its own: its
// tabs and their gold, an item moved and its gold changed as steps of the
// stash alone, saved with a backup, and asked about when the program closes.
#include <QDir>
#include <QMimeData>
#include <sstream>

#include "Cli.h"
#include "ItemBitsBuilder.h"
#include "ItemEditorFixture.h"
#include "RealSaves.h"
#include "V96SaveBuilder.h"
#include "forms/LaterItemEdit.h"
#include "model/items/V96Items.h"
#include "forms/StashWin.h"
#include "model/items/ItemLists.h"
#include "model/items/SharedStash.h"
#include "ui/MdiFrame.h"

using namespace fixture::items;

namespace {

// Drives the shared stash window through the program's own menus, keys, drops and prompts, then
// reads the written files back to check what was stored. Tests open a built two-tab stash with
// OpenStash, change it through its grids and gold edits, and follow its undo history, which is
// separate from that of an open character. Answers to dialogs and questions are queued before the
// action that raises them. The built stash and the built character share this version, because
// items move only between files of one version.
constexpr std::uint32_t Version = 99;

// Two tabs: a key at 0,0 and a rune at the last cell of the first; nothing in the second.
fixture::Bytes BuiltStash() {
  RecordFields key;
  key.Code = "key";
  key.Store = 5;
  key.Quantity = 4;
  fixture::Bytes stash = StashTab(
      Version, 1200, ListBytes({BuildRecord(key), BuildRecord(Simple(Layout::Resurrected, "r27", 0, 9, 9, 5))}));
  const fixture::Bytes second = StashTab(Version, 0, ListBytes({}));
  // The file is its tabs back to back, so the order of appending decides the index: the tab with
  // 1200 gold is Lists[0] and TabGrids[0], the empty one is index 1.
  stash.insert(stash.end(), second.begin(), second.end());
  return stash;
}

class StashWindowTest : public ItemEditorTest {
 protected:
  // The file name is queued first because triggering the menu item raises the dialog that consumes
  // it. The result is null when the active child is not a stash window, so callers assert on it
  // before use.
  TStashForm* OpenStash(const fixture::Bytes& file) {
    Prompts().AnswerNextDialog(WriteFile("shared.d2i", file));
    uitest::Trigger(main_->FileOpenItem->Action());
    uitest::ProcessEvents();
    return qobject_cast<TStashForm*>(main_->MdiFrame->ActiveChild());
  }
};

}  // namespace

TEST_F(StashWindowTest, OpensItsTabsAndEachChangeIsAStepOfTheStashSavedWithABackup) {
  const fixture::Bytes file = BuiltStash();
  TStashForm* stash = OpenStash(file);
  ASSERT_NE(stash, nullptr);
  ASSERT_EQ(stash->TabGrids.size(), 2u);
  ui::DrawGrid* first = stash->TabGrids[0];
  EXPECT_EQ(first->ColCount(), 10);
  EXPECT_EQ(first->RowCount(), 10);
  EXPECT_EQ(stash->GoldEdits[0]->Text(), "1200");
  EXPECT_EQ(CellColor(first, 0, 0), Navy);
  EXPECT_EQ(CellColor(first, 9, 9), Navy);
  ClickCell(first, 0, 0);
  EXPECT_EQ(stash->NameText->Caption(), "Key");
  EXPECT_EQ(stash->QuantityEdit->Text(), "4");

  // The key to 5,5 by a drop; the gold typed; each one step.
  std::unique_ptr<QMimeData> data(stash->DragDataOf({0, {model::items::Area::Stash, 0, 0}}));
  uitest::DropOnto(first, *data, first->CellRect(5, 5).center());
  uitest::CommitText(stash->GoldEdits[0], "5000");
  // The drop is the first step and the committed gold the second. The name counts tabs from 1,
  // though GoldEdits counts from 0.
  EXPECT_EQ(stash->History.UndoCount(), 2u);
  EXPECT_EQ(stash->History.UndoName(), "Gold in stash tab 1");
  EXPECT_TRUE(stash->Modified());
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Gold in stash tab 1");

  // Takes back the gold only, the newer of the two steps, so the save below holds the move and the
  // old 1200.
  uitest::Trigger(main_->UndoItem->Action());
  EXPECT_EQ(stash->GoldEdits[0]->Text(), "1200");
  EXPECT_EQ(CellColor(first, 5, 5), Yellow) << "the move stays, the key chosen where it went";
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(stash->Modified());
  EXPECT_EQ(QDir(PathOf("backups")).entryList(QDir::Files).size(), 1u);

  // The same move through verdanex-cli gives the same file.
  const std::string copy = WriteFile("cli.d2i", file).toStdString();
  std::istringstream in;
  std::ostringstream out, err;
  // Starts from the original bytes, so the files match only if the undone gold left no trace in
  // the saved stash. The command line counts tabs from 1: stash-tab:1 is TabGrids[0].
  ASSERT_EQ(cli::RunCli({"item", "move", copy, "stash-tab:1:0,0", "stash-tab:1:5,5"}, {in, out, err}), 0) << err.str();
  EXPECT_EQ(ReadFile(PathOf("shared.d2i")), ReadFile(PathOf("cli.d2i")));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StashWindowTest, ClosingTheProgramAsksAboutAModifiedStash) {
  TStashForm* stash = OpenStash(BuiltStash());
  ASSERT_NE(stash, nullptr);
  uitest::CommitText(stash->GoldEdits[1], "77");
  Prompts().AnswerNextQuestion(ui::Answer::Cancel);
  // Cancel must make the query return false, which keeps the program open with the change still
  // unsaved; the second query below then has something to ask about.
  EXPECT_FALSE(main_->FormCloseQuery());
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(Prompts().Questions[0].Text, "Save changes to shared.d2i?");
  EXPECT_EQ(Prompts().Questions[0].Caption, "Unsaved changes");

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  EXPECT_TRUE(main_->FormCloseQuery());
  // Read from disk rather than from the window, so this shows that the Save answer wrote the file
  // before the query returned true.
  const model::items::ItemListsRead saved = model::items::ReadSharedStash(ReadFile(PathOf("shared.d2i")));
  ASSERT_TRUE(saved.Lists);
  EXPECT_EQ(model::items::StashGold(saved.Lists->Lists[1]), 77u);
}

// The game writes the stash while the window has changes: the save asks, and
// Cancel leaves the game's bytes; Save As writes elsewhere and the window follows.
TEST_F(StashWindowTest, ASaveAsksOverAStashTheGameWroteAndSaveAsMovesTheWindowToItsNewFile) {
  TStashForm* stash = OpenStash(BuiltStash());
  ASSERT_NE(stash, nullptr);
  uitest::CommitText(stash->GoldEdits[1], "77");
  fixture::Bytes game = BuiltStash();
  // Flipping one bit of the last byte keeps the length the same, so the difference lies in the
  // content alone.
  game.back() ^= 1;
  WriteFile("shared.d2i", game);

  Prompts().AnswerNextQuestion(ui::Answer::Cancel);
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(Prompts().Questions[0].Caption, "Stash changed on disk");
  EXPECT_EQ(ReadFile(PathOf("shared.d2i")), game);
  EXPECT_TRUE(stash->Modified());

  Prompts().AnswerNextDialog(PathOf("copy.d2i"));
  uitest::Trigger(main_->FileSaveAsItem->Action());
  EXPECT_EQ(ReadFile(PathOf("shared.d2i")), game);
  const model::items::ItemListsRead saved = model::items::ReadSharedStash(ReadFile(PathOf("copy.d2i")));
  ASSERT_TRUE(saved.Lists);
  EXPECT_EQ(model::items::StashGold(saved.Lists->Lists[1]), 77u);
  EXPECT_EQ(stash->FileName, PathOf("copy.d2i"));
  EXPECT_FALSE(stash->Modified());
  // Still the one question from the cancelled save: writing to a new name asks nothing about the
  // changed original.
  EXPECT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_TRUE(Messages().empty());
}

namespace {

// A Resurrected expansion character of the stash's file version with a key in its inventory at 0,0.
fixture::Bytes BuiltCharacter() {
  // Quantity 9 sets this key apart from the stash's own, which has 4.
  RecordFields key;
  key.Code = "key";
  key.Quantity = 9;
  return fixture::v96::V96Save()
      .Dword(4, Version)
      .Byte(fixture::v96::StatusAt, 0x20)
      .Dword(179, 0x1234)  // a mercenary, wearing nothing
      .RawTail(BuildRun(CharacterRun().WithPlayer(ListBytes({BuildRecord(key)})).WithMercenary(ListBytes({}))))
      .Build();
}

}  // namespace

TEST_F(StashWindowTest, ItemsMoveBetweenACharacterAndTheStashAsOneStepInEachWindow) {
  OpenCharacter(BuiltCharacter(), "hero.d2s");
  uitest::Click(character_->ItemEditButton);
  uitest::ProcessEvents();
  auto* items = qobject_cast<TLaterItemEditForm*>(character_->ItemEditWindow);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->StashGrid->RowCount(), 10) << "a Resurrected personal stash";
  EXPECT_TRUE(items->MercenaryGroupBox->isVisible());
  TStashForm* stash = OpenStash(BuiltStash());
  ASSERT_NE(stash, nullptr);

  // The key, dragged from the character's inventory onto the stash's first tab.
  std::unique_ptr<QMimeData> key(items->DragDataOf({0, {model::items::Area::Inventory, 0, 0}}));
  // One drop is recorded twice: the character's history gets the key leaving, the stash's gets it
  // arriving.
  uitest::DropOnto(stash->TabGrids[0], *key, stash->TabGrids[0]->CellRect(4, 4).center());
  EXPECT_EQ(CellColor(stash->TabGrids[0], 4, 4), Yellow);
  // The rune, cut in the stash and pasted into the character's inventory.
  ClickCell(stash->TabGrids[0], 9, 9);
  uitest::PressKey(Qt::Key_X, Qt::ControlModifier);
  // Keys go to the active window, so the item editor must be in front before the cell is chosen
  // and Ctrl+V pressed.
  main_->MdiFrame->BringToFront(items);
  ClickCell(items->InventoryGrid, 2, 0);
  uitest::PressKey(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(Messages().empty()) << Messages()[0].Text.toStdString();
  EXPECT_EQ(items->NameText->Caption(), "Ohm Rune");
  // For the character, the key left and the rune came; for the stash, the key came and the rune
  // left. The character's item count is thus 1 - 1 + 1 = 1.
  EXPECT_EQ(character_->History.UndoCount(), 2u);
  EXPECT_EQ(stash->History.UndoCount(), 2u);
  EXPECT_EQ(character_->ItemCountCaption->Caption(), "Number of items: 1");

  // Undo takes back the rune in the character's file only.
  uitest::PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CellColor(items->InventoryGrid, 2, 0), Gray);
  // The histories are not linked: undoing the paste does not put the rune back in the stash, so
  // once both are saved it is in neither file.
  EXPECT_EQ(stash->History.UndoCount(), 2u);
  // The item editor is still in front, so this saves the character; the stash needs its own Ctrl+S
  // after coming to the front.
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  main_->MdiFrame->BringToFront(stash);
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(character_->Modified());
  EXPECT_FALSE(stash->Modified());

  const model::items::ItemListsRead stashRead = model::items::ReadSharedStash(ReadFile(PathOf("shared.d2i")));
  ASSERT_TRUE(stashRead.Lists) << stashRead.Reason;
  const model::items::ItemList& tab = stashRead.Lists->Lists[0];
  ASSERT_EQ(tab.Items.size(), 2u) << "its own key, and the character's; the rune went";
  EXPECT_EQ(tab.Items[1]->Facts.Code, "key");
  EXPECT_EQ(tab.Items[1]->Facts.At, (model::items::Place{model::items::Area::Stash, 4, 4}));
  const fixture::Bytes hero = ReadFile(PathOf("hero.d2s"));
  const model::items::ItemListsRead heroRead = model::items::ReadItems(*model::ReadV96Record(hero).Record);
  ASSERT_TRUE(heroRead.Lists) << heroRead.Reason;
  EXPECT_TRUE(heroRead.Lists->Lists[0].Items.empty()) << "the key left, the rune's paste was undone";
  // The checksum stored at offset 12 must match one computed over the saved bytes, so the save has
  // to renew it after the items change.
  EXPECT_EQ(model::V96Checksum(hero), fixture::LoadLE(hero, 12, 4));
}

TEST_F(StashWindowTest, AnItemOfAnotherFileVersionIsRefusedAndNothingChanges) {
  REQUIRE_REAL_SAVES();
  OpenCharacter(fixture::RealSave("sets.d2s"), "sets.d2s");  // version 96
  uitest::Click(character_->ItemEditButton);
  uitest::ProcessEvents();
  auto* items = qobject_cast<TLaterItemEditForm*>(character_->ItemEditWindow);
  ASSERT_NE(items, nullptr);
  TStashForm* stash = OpenStash(BuiltStash());  // version 99
  ASSERT_NE(stash, nullptr);

  std::unique_ptr<QMimeData> armour(items->DragDataOf({0, {model::items::Area::Inventory, 3, 1}}));
  // The drag is turned down without a message; the single one counted below comes from the paste.
  EXPECT_FALSE(uitest::DragOnto(stash->TabGrids[0], *armour, stash->TabGrids[0]->CellRect(4, 4).center()));
  main_->MdiFrame->BringToFront(items);
  ClickCell(items->InventoryGrid, 3, 1);
  uitest::PressKey(Qt::Key_X, Qt::ControlModifier);
  main_->MdiFrame->BringToFront(stash);
  ClickCell(stash->TabGrids[0], 4, 4);
  uitest::PressKey(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Messages().size(), 1u) << "the paste says why";
  EXPECT_TRUE(Messages()[0].Text.startsWith("Items move only between files of one version: this item is of file "
                                            "version 96, the target of 99"))
      << Messages()[0].Text.toStdString();
  EXPECT_EQ(stash->History.UndoCount(), 0u);
  // The cut came before the refused paste, yet the character has no step and is unmodified: a cut
  // whose paste fails must not cost the character its item.
  EXPECT_EQ(character_->History.UndoCount(), 0u);
  EXPECT_FALSE(stash->Modified());
  EXPECT_FALSE(character_->Modified());
}
