// Opening the item editor, the colours of cells and body slots, selecting a
// place and showing the selected item.
#include <QTest>
#include <set>

#include "ItemEditorFixture.h"

using fixture::Item;
using fixture::Place;

namespace {

using Cell = std::pair<int, int>;  // column, row

}  // namespace

TEST_F(ItemEditorTest, OpensOnceAndASecondPressBringsItToTheFront) {
  OpenEditorFor({});
  EXPECT_EQ(editor_->Caption(),
            "hero.d2s: Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST");
  EXPECT_EQ(editor_->CharacterWindow, character_);
  EXPECT_EQ(main_->MdiFrame->ActiveChild(), editor_);

  // The character window is brought to the front first, so that the second press has something to
  // change.
  uitest::ClickInto(character_->CharNameEdit);
  uitest::ProcessEvents();
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), character_);
  uitest::Click(character_->ItemEditButton);
  uitest::ProcessEvents();

  // Two children are the character and its one editor; a second editor would make three.
  EXPECT_EQ(main_->MdiFrame->ChildCount(), 2);
  EXPECT_EQ(character_->ItemEditWindow, editor_);
  EXPECT_EQ(main_->MdiFrame->ActiveChild(), editor_);
}

// Each grid cell and body slot is compared, not just the occupied ones, so an item painted in a
// wrong place fails too. The records in slot 0 and in a socket belong to no shown place and must
// colour nothing.
TEST_F(ItemEditorTest, OpeningColoursOccupiedPlacesNavyAndEmptyOnesSilver) {
  OpenEditorFor({Item(1).At(Place::Inventory, 3, 2), Item(2).At(Place::Inventory, 9, 3),
                 Item(3).At(Place::Stash, 5, 3), Item(4).At(Place::Cube, 1, 2), Item(5).At(Place::Belt, 2, 3),
                 Item(6).At(Place::Equipped, 0, 3), Item(7).At(Place::Equipped, 0, 7),
                 Item(8).At(Place::Equipped, 0, 0), Item(9).At(Place::InSocket, 0, 0)});

  const struct {
    ui::DrawGrid* Grid;
    std::set<Cell> Occupied;
  } grids[] = {
      {editor_->InventoryGrid, {{3, 2}, {9, 3}}},
      {editor_->StashGrid, {{5, 3}}},
      {editor_->CubeGrid, {{1, 2}}},
      {editor_->BeltGrid, {{2, 3}}},
  };
  // The set lookup gives 1 for a listed cell and 0 for another: in the stash only 5,3 is expected
  // to be Navy.
  for (const auto& grid : grids)
    for (int col = 0; col < grid.Grid->ColCount(); ++col)
      for (int row = 0; row < grid.Grid->RowCount(); ++row)
        EXPECT_EQ(CellColor(grid.Grid, col, row), grid.Occupied.count({col, row}) ? Navy : Silver)
            << grid.Grid->objectName().toStdString() << " " << col << "," << row;

  const std::vector<ui::Shape*> shapes = editor_->SlotShapes();
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(shapes[slot - 1]->BrushColor(), slot == 3 || slot == 7 ? Navy : Silver) << "slot " << slot;
  // Ties the numbers to the named shapes: slot 3 is the chest and slot 7 the second ring.
  EXPECT_EQ(editor_->ChestShape->BrushColor(), Navy);
  EXPECT_EQ(editor_->RingShape2->BrushColor(), Navy);
}

// Each position lies past the end of its table, such as slot 11 where the body slots stop at 10.
// Such a record must neither colour a wrong cell nor be dropped or moved when the character is
// written.
TEST_F(ItemEditorTest, PlacesOutsideTheTablesAreShownNowhereAndWrittenBackUnchanged) {
  const fixture::Bytes file = fixture::SaveWithItems(
      {Item(1).At(Place::Inventory, 12, 1), Item(2).At(Place::Stash, 7, 0), Item(3).At(Place::Cube, 31, 3),
       Item(4).At(Place::Equipped, 0, 11), Item(5).At(Place::Equipped, 0, 15)});
  OpenCharacter(file);
  OpenEditor();

  for (ui::DrawGrid* grid : {editor_->InventoryGrid, editor_->StashGrid, editor_->CubeGrid, editor_->BeltGrid})
    for (int col = 0; col < grid->ColCount(); ++col)
      for (int row = 0; row < grid->RowCount(); ++row) EXPECT_EQ(CellColor(grid, col, row), Silver);
  for (ui::Shape* shape : editor_->SlotShapes()) EXPECT_EQ(shape->BrushColor(), Silver);
  EXPECT_EQ(Image(), file);
}

TEST_F(ItemEditorTest, DetailsStartEnabledAndEmptyExceptSizeAndDescription) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0).Quantity(4)});
  for (ui::Edit* edit : {editor_->CurrentDurabilityEdit, editor_->MaxDurabilityEdit, editor_->QuantityEdit}) {
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->Text(), "");
  }
  for (ui::CheckBox* box : {editor_->SocketedCheckBox, editor_->IdentifiedCheckBox}) {
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->Checked());
  }
  // These three are disabled until an occupied place is selected; selecting a record enables them
  // along with the rest.
  for (ui::Edit* edit : {editor_->RowsEdit, editor_->ColumnsEdit, editor_->ItemDescriptionEdit})
    EXPECT_FALSE(edit->isEnabled());

  // With nothing selected the details change nothing, not even with a text that is no number.
  const fixture::Bytes before = Image();
  // Once a record is selected, a text that is no number is reported on commit; here there is no
  // record to write to, so no message may appear.
  uitest::CommitText(editor_->QuantityEdit, "x");
  uitest::CommitText(editor_->CurrentDurabilityEdit, "9");
  uitest::Click(editor_->IdentifiedCheckBox);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Image(), before);
}

// Goes from an occupied cell to an empty one and back, then on to an empty body slot. The details
// must follow the selection each time, and blanking them must not count as an edit of the record
// they showed before.
TEST_F(ItemEditorTest, SelectingACellShowsItsRecordAndAnEmptyCellClearsAndDisablesTheDetails) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0).Durability(20).MaxDurability(30).Quantity(7).Identified(true)
                     .Socketed(false)});
  ClickCell(editor_->InventoryGrid, 0, 0);
  EXPECT_EQ(editor_->CurrentDurabilityEdit->Text(), "20");
  EXPECT_EQ(editor_->MaxDurabilityEdit->Text(), "30");
  EXPECT_EQ(editor_->QuantityEdit->Text(), "7");
  EXPECT_EQ(editor_->RowsEdit->Text(), "0");
  EXPECT_EQ(editor_->ColumnsEdit->Text(), "0");
  EXPECT_TRUE(editor_->IdentifiedCheckBox->Checked());
  EXPECT_FALSE(editor_->SocketedCheckBox->Checked());
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Yellow);

  // The selected fills belong to the selected place alone: the empty cell turns Gray and the one
  // left behind falls back from Yellow to Navy.
  ClickCell(editor_->InventoryGrid, 1, 0);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 1, 0), Gray);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Navy);
  // The list names QWidget* because it mixes edits and check boxes, and the element type can't be
  // deduced from differing pointer types.
  for (QWidget* detail : std::initializer_list<QWidget*>{
           editor_->CurrentDurabilityEdit, editor_->MaxDurabilityEdit, editor_->QuantityEdit, editor_->RowsEdit,
           editor_->ColumnsEdit, editor_->ItemDescriptionEdit, editor_->SocketedCheckBox,
           editor_->IdentifiedCheckBox})
    EXPECT_FALSE(detail->isEnabled()) << detail->objectName().toStdString();
  for (ui::Edit* edit : {editor_->CurrentDurabilityEdit, editor_->MaxDurabilityEdit, editor_->QuantityEdit,
                         editor_->RowsEdit, editor_->ColumnsEdit, editor_->ItemDescriptionEdit})
    EXPECT_EQ(edit->Text(), "") << edit->objectName().toStdString();
  EXPECT_FALSE(editor_->IdentifiedCheckBox->Checked());
  EXPECT_FALSE(editor_->SocketedCheckBox->Checked());

  // The body slots alike; clearing wrote nothing into the record shown before.
  ClickCell(editor_->InventoryGrid, 0, 0);
  // The ticked box is cleared for the empty head slot while the inventory record is the last one
  // shown, which is when a stray write would reach it.
  uitest::Click(editor_->HeadShape);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "");
  EXPECT_FALSE(editor_->IdentifiedCheckBox->Checked());
  EXPECT_TRUE(character_->Record().Items()[0]->Identified());
  // Selecting places and clearing the details leaves the character unmodified.
  EXPECT_FALSE(character_->Modified());
}

// The socketed box still shows the record's value while it is locked; all the other details, sizes
// and description included, are enabled.
TEST_F(ItemEditorTest, AGemmedRecordLeavesOnlyTheSocketedBoxDisabled) {
  OpenEditorFor({Item(1).At(Place::Stash, 2, 1).Gemmed(true).Socketed(true)});
  ClickCell(editor_->StashGrid, 2, 1);
  EXPECT_FALSE(editor_->SocketedCheckBox->isEnabled());
  EXPECT_TRUE(editor_->SocketedCheckBox->Checked());
  for (QWidget* detail : std::initializer_list<QWidget*>{
           editor_->CurrentDurabilityEdit, editor_->MaxDurabilityEdit, editor_->QuantityEdit, editor_->RowsEdit,
           editor_->ColumnsEdit, editor_->ItemDescriptionEdit, editor_->IdentifiedCheckBox})
    EXPECT_TRUE(detail->isEnabled()) << detail->objectName().toStdString();
}

TEST_F(ItemEditorTest, ASelectedBodySlotIsYellowWhileTheOtherOccupiedOnesStayNavy) {
  OpenEditorFor({Item(1).At(Place::Equipped, 0, 3).Quantity(33), Item(2).At(Place::Equipped, 0, 1),
                 Item(3).At(Place::Inventory, 0, 0)});
  uitest::Click(editor_->ChestShape);
  EXPECT_EQ(editor_->ChestShape->BrushColor(), Yellow);
  EXPECT_EQ(editor_->HeadShape->BrushColor(), Navy);
  EXPECT_EQ(editor_->AmuletShape->BrushColor(), Silver);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "33");

  // An empty slot can be selected too and turns Gray, while the chest gives up its Yellow.
  uitest::Click(editor_->AmuletShape);
  EXPECT_EQ(editor_->AmuletShape->BrushColor(), Gray);
  EXPECT_EQ(editor_->ChestShape->BrushColor(), Navy);

  // The chest is selected again so that the move to a grid has a Yellow shape to repaint; body
  // slots and grids share one selection.
  uitest::Click(editor_->ChestShape);
  ClickCell(editor_->InventoryGrid, 0, 0);
  EXPECT_EQ(editor_->ChestShape->BrushColor(), Navy);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Yellow);
}

// Slots 6 and 10 are the first ring and the hand. Their quantities, 61 and 99, show which record
// each click brought up, so the test checks the selection and not just the colour.
TEST_F(ItemEditorTest, AShapeAnswersEveryMouseButton) {
  OpenEditorFor({Item(1).At(Place::Equipped, 0, 6).Quantity(61), Item(2).At(Place::Equipped, 0, 10).Quantity(99)});
  uitest::Click(editor_->RingShape1, Qt::RightButton);
  EXPECT_EQ(editor_->RingShape1->BrushColor(), Yellow);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "61");
  uitest::Click(editor_->HandShape, Qt::MiddleButton);
  EXPECT_EQ(editor_->HandShape->BrushColor(), Yellow);
  EXPECT_EQ(editor_->RingShape1->BrushColor(), Navy);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "99");
}

// Being current and being selected are separate: a grid remembers its current cell when the
// selection moves to another grid, but paints it as selected only while the selection is its own.
TEST_F(ItemEditorTest, EachGridKeepsItsOwnCurrentCellAndOnlyTheSelectedGridShowsIt) {
  OpenEditorFor({Item(1).At(Place::Inventory, 3, 1), Item(2).At(Place::Stash, 1, 0).Quantity(12)});
  ClickCell(editor_->InventoryGrid, 3, 1);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 3, 1), Yellow);

  ClickCell(editor_->StashGrid, 0, 0);
  EXPECT_EQ(CellColor(editor_->StashGrid, 0, 0), Gray);
  // The inventory still has column 3 as current, though the cell is back to plain Navy.
  EXPECT_EQ(editor_->InventoryGrid->Col(), 3);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 3, 1), Navy);

  // The arrow keys move the focused grid's current cell and select it.
  uitest::PressKey(Qt::Key_Right);
  uitest::ProcessEvents();
  // Right moves from the empty 0,0 to the occupied 1,0, so the new cell turns Yellow and the one
  // left behind Silver. Down then reaches the empty 1,1, which turns Gray, and 1,0 returns to
  // Navy.
  EXPECT_EQ(CellColor(editor_->StashGrid, 1, 0), Yellow);
  EXPECT_EQ(CellColor(editor_->StashGrid, 0, 0), Silver);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "12");
  uitest::PressKey(Qt::Key_Down);
  uitest::ProcessEvents();
  EXPECT_EQ(CellColor(editor_->StashGrid, 1, 1), Gray);
  EXPECT_EQ(CellColor(editor_->StashGrid, 1, 0), Navy);
}

// Both records claim belt cell 1,2. Quantity 9 instead of 5 shows that the second one is
// displayed, and comparing the whole image shows that the hidden one is neither lost nor changed.
TEST_F(ItemEditorTest, TheLaterOfTwoRecordsInOneCellIsShownAndBothAreKept) {
  const fixture::Bytes file =
      fixture::SaveWithItems({Item(1).At(Place::Belt, 1, 2).Quantity(5), Item(2).At(Place::Belt, 1, 2).Quantity(9)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->BeltGrid, 1, 2);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "9");
  EXPECT_EQ(Image(), file);
}

TEST_F(ItemEditorTest, ShowingRecordsNeverChangesThem) {
  const fixture::Bytes file = fixture::SaveWithItems(
      {Item(1).At(Place::Inventory, 0, 0).Identified(true).Socketed(true),
       Item(2).At(Place::Inventory, 1, 0).Identified(false).Socketed(false),
       Item(3).At(Place::Inventory, 2, 0).Identified(true).Socketed(false).Gemmed(true)});
  OpenCharacter(file);
  OpenEditor();
  // The order crosses between records whose boxes differ, back and forth, and passes through the
  // empty column 3. If setting a box for display counted as an edit, one record's value would end
  // up in another and the image would differ.
  for (int col : {0, 1, 2, 0, 2, 1, 3, 0}) ClickCell(editor_->InventoryGrid, col, 0);
  EXPECT_EQ(Image(), file);
}

TEST_F(ItemEditorTest, TabWalksTheControlsInTheirDesignedOrder) {
  // Tab chooses no place: the inventory record stays chosen and its details enabled.
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0), Item(2).At(Place::Stash, 0, 0), Item(3).At(Place::Cube, 0, 0),
                 Item(4).At(Place::Equipped, 0, 1), Item(5).At(Place::Belt, 0, 0)});
  // The click puts the focus on the first stop and selects an occupied cell. Without that
  // selection the description and size edits would be disabled, and Tab skips disabled controls.
  ClickCell(editor_->InventoryGrid, 0, 0);
  const std::vector<QString> order{"InventoryGrid",      "StashGrid",           "CubeGrid",
                                   "EquippedGroupBox",   "BeltGrid",            "CurrentDurabilityEdit",
                                   "MaxDurabilityEdit",  "QuantityEdit",        "SaveButton",
                                   "LoadButton",         "SocketedCheckBox",    "IdentifiedCheckBox",
                                   "ItemDescriptionEdit", "RowsEdit",           "ColumnsEdit"};
  // The list starts with the control already focused, so 14 presses are enough for the 15 names.
  std::vector<QString> visited{QApplication::focusWidget()->objectName()};
  for (std::size_t i = 1; i < order.size(); ++i) {
    uitest::PressKey(Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  // Whole lists are compared, so a failure prints the complete order that was walked.
  EXPECT_EQ(visited, order);
  // The walk leaves each number edit in turn, and leaving one with its text unchanged must raise
  // no message.
  EXPECT_TRUE(Messages().empty());
}
