// A Resurrected shared stash from File > Open, in a window of its own: its
// tabs and their gold, an item moved and its gold changed as steps of the
// stash alone, saved with a backup, and asked about when the program closes.
#include <QDir>
#include <QMimeData>
#include <sstream>

#include "Cli.h"
#include "ItemBitsBuilder.h"
#include "ItemEditorFixture.h"
#include "forms/StashWin.h"
#include "model/items/ItemLists.h"
#include "model/items/SharedStash.h"
#include "ui/MdiFrame.h"

using namespace fixture::items;

namespace {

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
  stash.insert(stash.end(), second.begin(), second.end());
  return stash;
}

class StashWindowTest : public ItemEditorTest {
 protected:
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
  EXPECT_EQ(stash->History.UndoCount(), 2u);
  EXPECT_EQ(stash->History.UndoName(), "Gold in stash tab 1");
  EXPECT_TRUE(stash->Modified());
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Gold in stash tab 1");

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
  ASSERT_EQ(cli::RunCli({"item", "move", copy, "stash-tab:1:0,0", "stash-tab:1:5,5"}, {in, out, err}), 0) << err.str();
  EXPECT_EQ(ReadFile(PathOf("shared.d2i")), ReadFile(PathOf("cli.d2i")));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StashWindowTest, ClosingTheProgramAsksAboutAModifiedStash) {
  TStashForm* stash = OpenStash(BuiltStash());
  ASSERT_NE(stash, nullptr);
  uitest::CommitText(stash->GoldEdits[1], "77");
  Prompts().AnswerNextQuestion(ui::Answer::Cancel);
  EXPECT_FALSE(main_->FormCloseQuery());
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(Prompts().Questions[0].Text, "Save changes to shared.d2i?");
  EXPECT_EQ(Prompts().Questions[0].Caption, "Unsaved changes");

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  EXPECT_TRUE(main_->FormCloseQuery());
  const model::items::ItemListsRead saved = model::items::ReadSharedStash(ReadFile(PathOf("shared.d2i")));
  ASSERT_TRUE(saved.Lists);
  EXPECT_EQ(model::items::StashGold(saved.Lists->Lists[1]), 77u);
}
