// The item editor of a 1.10-1.14d character, on saves the game wrote: where
// each item lies and what it is, and every change as one step of the
// character: moves by drop and by Cut and Paste, delete, item files, numbers.
#include <QFile>
#include <QMimeData>
#include <QTest>

#include <sstream>

#include "Cli.h"
#include "LaterItemEditorFixture.h"
#include "model/items/ItemFiles.h"

using model::items::Area;
using model::items::Place;

namespace {

const Place LeatherArmour{Area::Inventory, 3, 1};  // 2 x 3 in sets.d2s
const Place FreeForArmour{Area::Inventory, 0, 1};

}  // namespace

// The colours tell a cell's state: Navy is taken, Silver free, Yellow the chosen item and Gray a
// chosen cell that holds nothing. The tests below read them the same way.
TEST_F(LaterItemEditorTest, EachItemCoversItsCellsAndTellsWhatItIs) {
  REQUIRE_REAL_SAVES();
  Open("sets.d2s");
  EXPECT_EQ(editor_->Caption(),
            "sets.d2s: Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST");
  ui::DrawGrid* inventory = editor_->InventoryGrid;
  EXPECT_EQ(inventory->ColCount(), 10);
  EXPECT_EQ(inventory->RowCount(), 4);
  EXPECT_EQ(editor_->StashGrid->ColCount(), 6);
  EXPECT_EQ(editor_->StashGrid->RowCount(), 8) << "an expansion character's stash";
  EXPECT_EQ(editor_->CubeGrid->ColCount(), 3);
  // An item is coloured over its whole footprint: from 3,1 a 2 x 3 item reaches column 3 + 2 - 1 =
  // 4 and row 1 + 3 - 1 = 3. The free cell at 5,1 shows that the colour stops at the edge.
  for (int col = 3; col <= 4; ++col)
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(CellColor(inventory, col, row), Navy) << col << "," << row;
  EXPECT_EQ(CellColor(inventory, 5, 1), Silver);
  EXPECT_EQ(ShapeNamed("ChestShape")->BrushColor(), Navy);
  EXPECT_EQ(ShapeNamed("SecondWeaponShape")->BrushColor(), Silver);
  EXPECT_FALSE(editor_->MercenaryGroupBox->isVisible()) << "sets.d2s has no mercenary";

  ClickCell(inventory, 4, 3);  // the armour's last cell chooses the armour
  for (int col = 3; col <= 4; ++col)
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(CellColor(inventory, col, row), Yellow) << col << "," << row;
  EXPECT_EQ(editor_->NameText->Caption(), "Leather Armor");
  EXPECT_FALSE(editor_->QualityText->Caption().isEmpty());
  EXPECT_FALSE(editor_->FlagsText->Caption().isEmpty());
  EXPECT_FALSE(editor_->DefenceText->Caption().isEmpty());
  EXPECT_TRUE(editor_->DurabilityEdit->isEnabled());
  EXPECT_FALSE(editor_->QuantityEdit->isEnabled());
  EXPECT_TRUE(editor_->DeleteButton->isEnabled());

  ClickCell(inventory, 5, 1);
  EXPECT_EQ(CellColor(inventory, 5, 1), Gray);
  EXPECT_EQ(CellColor(inventory, 3, 1), Navy);
  EXPECT_EQ(editor_->NameText->Caption(), "") << "an empty place clears the details";
  EXPECT_EQ(editor_->DurabilityEdit->Text(), "");
  EXPECT_TRUE(editor_->PropertiesList->Lines().isEmpty());
  EXPECT_FALSE(editor_->DeleteButton->isEnabled());
  EXPECT_EQ(StepCount(), 0u) << "choosing changes nothing";
  EXPECT_FALSE(character_->Modified());
}

// A classic save gets four stash rows where sets.d2s gets eight. The second weapon slot is not
// merely hidden: no shape of that name exists.
TEST_F(LaterItemEditorTest, AClassicCharacterHasTenBodySlotsAndTheShorterStash) {
  REQUIRE_REAL_SAVES();
  Open("classic.d2s");
  EXPECT_EQ(editor_->StashGrid->RowCount(), 4);
  EXPECT_EQ(editor_->Shapes().size(), 10u);
  EXPECT_EQ(ShapeNamed("SecondWeaponShape"), nullptr);
}

TEST_F(LaterItemEditorTest, ADropMovesTheItemByTheCellPressedAndRefusesATakenPlace) {
  REQUIRE_REAL_SAVES();
  Open("sets.d2s");
  ui::DrawGrid* inventory = editor_->InventoryGrid;
  // Pressed on the armour's bottom-right cell: that cell lands where it is let go.
  const auto taken = [&] {
    const TLaterItemEditForm::Choice pressed{0, {Area::Inventory, 4, 3}};
    std::unique_ptr<QMimeData> data(editor_->DragDataOf(pressed));
    return uitest::DragOnto(inventory, *data, CellCentre(inventory, 4, 1));  // over the amulets at 3,0 and 4,0
  };
  // No value means that the drop was refused. It is tried before the good drop, so the single step
  // counted below also shows that a refusal records nothing.
  EXPECT_FALSE(taken().has_value());
  // The pressed cell 4,3 lies one column and two rows into the armour, whose corner is 3,1.
  // Letting go at 1,3 therefore puts the corner at 1 - 1 = 0 and 3 - 2 = 1, which is
  // FreeForArmour.
  DropCell(inventory, {4, 3}, inventory, {1, 3});

  EXPECT_EQ(StepCount(), 1u);
  EXPECT_EQ(LastStep(), "Move item");
  EXPECT_TRUE(character_->Modified());
  ASSERT_NE(PlayerItemAt(FreeForArmour), nullptr);
  EXPECT_EQ(PlayerItemAt(FreeForArmour)->Facts.Code, "lea");
  EXPECT_EQ(PlayerItemAt(LeatherArmour), nullptr);
  EXPECT_EQ(CellColor(inventory, 0, 1), Yellow) << "the moved item stays chosen";
  EXPECT_EQ(CellColor(inventory, 4, 3), Silver);

  // Onto a body slot: a chest takes the armour only while it is free.
  std::unique_ptr<QMimeData> data(editor_->DragDataOf({0, FreeForArmour}));
  // The drag starts from the armour's new place, as the old one is empty by now. The chest slot is
  // taken in this save, so the count stays at 1.
  EXPECT_FALSE(uitest::DragOnto(ShapeNamed("ChestShape"), *data).has_value());
  EXPECT_EQ(StepCount(), 1u);
}

TEST_F(LaterItemEditorTest, CutAndPasteMoveTheChosenItemFromTheKeyboard) {
  REQUIRE_REAL_SAVES();
  Open("sets.d2s");
  // Nothing has been cut yet, so Paste only gives a message. The count is checked again at the end
  // and must still be 1: the real paste adds none.
  uitest::PressKey(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Caption, "Paste item");

  ClickCell(editor_->InventoryGrid, 4, 0);  // an amulet
  uitest::PressKey(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(StepCount(), 0u) << "Cut alone changes nothing";
  // Cut only remembers the item, and the record changes when Paste moves it. That is why cutting
  // and pasting together make one step.
  EXPECT_EQ(editor_->CutItem()->Facts.Code, "amu");
  uitest::PressKey(Qt::Key_Tab);  // to the stash, choosing nothing
  uitest::PressKey(Qt::Key_Down);  // chooses 0,1
  uitest::PressKey(Qt::Key_V, Qt::ControlModifier);

  EXPECT_EQ(StepCount(), 1u);
  EXPECT_EQ(LastStep(), "Move item");
  ASSERT_NE(PlayerItemAt({Area::Stash, 0, 1}), nullptr);
  EXPECT_EQ(PlayerItemAt({Area::Stash, 0, 1})->Facts.Code, "amu");
  EXPECT_EQ(PlayerItemAt({Area::Inventory, 4, 0}), nullptr);
  EXPECT_EQ(editor_->CutItem(), nullptr);
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(LaterItemEditorTest, DeleteAsksNamingTheItemAndNoKeepsIt) {
  REQUIRE_REAL_SAVES();
  Open("sets.d2s");
  // Row 2 is the middle of the armour. The question still names the item's corner, 3,1, while the
  // choice stays on the cell clicked, so after the delete 3,2 turns Gray.
  ClickCell(editor_->InventoryGrid, 3, 2);
  // No comes first: the armour has to survive it, still chosen, for the second press to ask again.
  // Two questions but one step show that only Yes deleted.
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    Prompts().AnswerNextQuestion(answer);
    uitest::PressKey(Qt::Key_Delete);
  }
  ASSERT_EQ(Prompts().Questions.size(), 2u);
  EXPECT_EQ(Prompts().Questions[0].Text, "Delete the Leather Armor (lea) from the inventory at 3,1?");
  EXPECT_EQ(Prompts().Questions[0].Caption, "Delete item");
  EXPECT_EQ(Prompts().Questions[0].Default, ui::Answer::No);
  EXPECT_EQ(StepCount(), 1u);
  EXPECT_EQ(LastStep(), "Delete item");
  EXPECT_EQ(PlayerItemAt(LeatherArmour), nullptr);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 3, 2), Gray);
  EXPECT_EQ(editor_->NameText->Caption(), "");
}

TEST_F(LaterItemEditorTest, AnItemSavedDeletedAndLoadedBackIsTheSameRecordAndUndoRestoresEachStep) {
  REQUIRE_REAL_SAVES();
  Open("sets.d2s");
  // Copied before the armour is deleted. The item file must hold exactly these bytes, with nothing
  // added around them.
  const std::vector<std::uint8_t> armour = PlayerItemAt(LeatherArmour)->Bytes;
  ClickCell(editor_->InventoryGrid, 3, 1);
  Prompts().AnswerNextDialog(PathOf("armour.d2i"));
  uitest::Click(editor_->SaveButton);
  EXPECT_EQ(Prompts().Dialogs[0].Options.Filter, "Item files (*.d2i)|*.d2i|All files (*.*)|*.*");
  EXPECT_EQ(ReadFile(PathOf("armour.d2i")), armour);

  Prompts().AnswerNextQuestion(ui::Answer::Yes);
  uitest::Click(editor_->DeleteButton);
  // The load goes to the chosen cell, so this click decides the place. The two steps counted next
  // are the delete and the load; saving to a file is none.
  ClickCell(editor_->InventoryGrid, 0, 1);
  Prompts().AnswerNextDialog(PathOf("armour.d2i"));
  uitest::Click(editor_->LoadButton);
  EXPECT_EQ(StepCount(), 2u);
  EXPECT_EQ(LastStep(), "Load item");
  ASSERT_NE(PlayerItemAt(FreeForArmour), nullptr);
  EXPECT_EQ(PlayerItemAt(FreeForArmour)->Facts.Code, "lea");
  EXPECT_EQ(editor_->NameText->Caption(), "Leather Armor") << "the loaded item shows at once";

  // Into an occupied place nothing loads, and no dialog shows.
  Prompts().Messages.clear();
  // The loaded armour is still chosen, so its own place is the occupied one. The two dialogs
  // counted are the earlier save and load, as the refusal comes first.
  uitest::Click(editor_->LoadButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "The chosen place holds the Leather Armor (lea). Choose a free place for the item, or "
                                "delete this one first; nothing was loaded.");
  EXPECT_EQ(Prompts().Dialogs.size(), 2u);

  // The first undo takes back the load, the second the delete. The choice does not return to the
  // armour, so its cells come back Navy and not Yellow.
  uitest::PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PlayerItemAt(FreeForArmour), nullptr);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 1), Gray) << "the window follows the undo";
  uitest::PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(character_->Modified());
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 3, 1), Navy);
}

TEST_F(LaterItemEditorTest, DurabilityIsOneStepWithinItsWidthAndAnUnchangedValueIsNone) {
  REQUIRE_REAL_SAVES();
  Open("sets.d2s");
  ClickCell(editor_->InventoryGrid, 3, 1);
  const QString before = editor_->DurabilityEdit->Text();
  // Committing the text already shown must not fill the history with steps that change nothing.
  uitest::CommitText(editor_->DurabilityEdit, before);
  EXPECT_EQ(StepCount(), 0u);
  uitest::CommitText(editor_->DurabilityEdit, "7");
  EXPECT_EQ(StepCount(), 1u);
  EXPECT_EQ(LastStep(), "Durability");
  EXPECT_EQ(PlayerItemAt(LeatherArmour)->Facts.Durability, 7);
  EXPECT_EQ(editor_->DurabilityEdit->Text(), "7");
}

TEST_F(LaterItemEditorTest, GivesTheBytesOfTheSameEditsThroughTheCommandLineAndUndoGivesTheSaveBack) {
  REQUIRE_REAL_SAVES();
  const fixture::Bytes original = fixture::RealSave("sets.d2s");
  Open("sets.d2s");
  DropCell(editor_->InventoryGrid, {3, 1}, editor_->InventoryGrid, {0, 1});  // the armour, moved
  ClickCell(editor_->InventoryGrid, 4, 0);                                  // an amulet, exported and deleted
  Prompts().AnswerNextDialog(PathOf("window.d2i"));
  uitest::Click(editor_->SaveButton);
  Prompts().AnswerNextQuestion(ui::Answer::Yes);
  uitest::PressKey(Qt::Key_Delete);
  ClickCell(editor_->StashGrid, 0, 0);  // and loaded back into the stash
  Prompts().AnswerNextDialog(PathOf("window.d2i"));
  uitest::Click(editor_->LoadButton);
  // Move, delete and load make three steps; the export makes none. The number matters further
  // down, where three undos have to lead back to the save as opened.
  ASSERT_EQ(StepCount(), 3u);
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(character_->ItemCountCaption->Caption(), "Number of items: 11");
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  // Read at once, since the save at the end writes over the same file.
  const fixture::Bytes edited = ReadFile(character_->FileName);

  const std::string save = WriteFile("cli.d2s", original).toStdString();
  const std::string item = PathOf("cli.d2i").toStdString();
  // The same edits in the same order as in the window, applied in place to a copy of the unedited
  // save. The export has to precede the delete, which empties the cell, and the import needs the
  // exported file.
  const std::vector<std::vector<std::string>> commands{
      {"item", "move", save, "inventory:3,1", "inventory:0,1"},
      {"item", "export", save, "inventory:4,0", "-o", item},
      {"item", "delete", save, "inventory:4,0"},
      {"item", "import", save, "stash:0,0", item},
  };
  for (const std::vector<std::string>& command : commands) {
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli(command, {in, out, err}), 0) << command[1] << ": " << err.str();
  }
  EXPECT_EQ(ReadFile(PathOf("window.d2i")), ReadFile(PathOf("cli.d2i")));
  EXPECT_EQ(edited, ReadFile(PathOf("cli.d2s")));

  for (int step = 0; step < 3; ++step) uitest::PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 3, 1), Navy);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 4, 0), Navy);
  EXPECT_EQ(CellColor(editor_->StashGrid, 0, 0), Gray) << "still chosen, and empty again";
  EXPECT_TRUE(character_->Modified()) << "the file holds the edits now";
  // Saving the undone character must give the opened bytes exactly, so neither the edits nor the
  // undos may leave a trace in the record.
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadFile(character_->FileName), original);
  EXPECT_FALSE(character_->Modified());
  EXPECT_TRUE(Messages().empty());
}
