// The item editor from the keyboard alone: the first focus, the focus frame
// in a grid's current cell, Tab past the places, Space and Return choosing,
// the body slots, and a button pressed by Return.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "ItemEditorFixture.h"

using fixture::Item;
using fixture::Place;

namespace {

// With no focus widget this gives a word instead of reading through a null pointer, so a failed
// comparison still prints something useful.
QString Focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing"; }

void PressBacktab() { uitest::PressKey(Qt::Key_Tab, Qt::ShiftModifier); }

}  // namespace

TEST_F(ItemEditorTest, OpensWithTheFocusOnTheInventoryGridAndNothingSelected) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0), Item(2).At(Place::Belt, 0, 0)});
  EXPECT_EQ(Focused(), "InventoryGrid");
  EXPECT_TRUE(ShowsFocusFrame(editor_->InventoryGrid, 0, 0));
  // Navy, not Yellow: the cell is current and focused, but being current does not make it
  // selected.
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Navy);
  EXPECT_FALSE(ShowsFocusFrame(editor_->BeltGrid, 0, 0));
  EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::None);
}

// The steps run on one open editor and each starts from the state the last one left, so their
// order matters. Together they show the frame over an occupied and an empty cell, both selected
// and not.
TEST_F(ItemEditorTest, TheFocusedGridShowsItsCurrentCellOnEveryFill) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  struct Step {
    const char* name;
    std::function<void()> act;
    int col;
    QColor fill;
  };
  // A click on a body slot takes the selection but leaves the focus and the current cell in the
  // grid. So the framed cell only loses its selected fill: the empty cell goes from Gray to
  // Silver, the occupied one from Yellow to Navy.
  const Step steps[] = {
      {"opened", [] {}, 0, Navy},
      {"Right to an empty cell", [] { uitest::PressKey(Qt::Key_Right); }, 1, Gray},
      {"a body slot chosen by mouse", [this] { uitest::Click(editor_->HeadShape); }, 1, Silver},
      {"Left to the occupied cell", [] { uitest::PressKey(Qt::Key_Left); }, 0, Yellow},
      {"a body slot chosen again", [this] { uitest::Click(editor_->HeadShape); }, 0, Navy},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ASSERT_EQ(Focused(), "InventoryGrid");
    EXPECT_EQ(CellColor(editor_->InventoryGrid, step.col, 0), step.fill);
    EXPECT_TRUE(ShowsFocusFrame(editor_->InventoryGrid, step.col, 0));
    // 1 - col is the other of the two columns used here, so the frame must have left the cell it
    // came from.
    EXPECT_FALSE(ShowsFocusFrame(editor_->InventoryGrid, 1 - step.col, 0));
  }
  ClickCell(editor_->StashGrid, 0, 0);
  EXPECT_FALSE(ShowsFocusFrame(editor_->InventoryGrid, 0, 0)) << "no frame once the grid has lost the focus";
}

TEST_F(ItemEditorTest, TabAndShiftTabPassThePlacesWithoutChoosingAndSpaceOrReturnChooses) {
  OpenEditorFor({Item(1).At(Place::Inventory, 2, 1).Durability(21), Item(2).At(Place::Stash, 0, 0).Durability(12),
                 Item(3).At(Place::Belt, 0, 0).Durability(33)});
  ClickCell(editor_->InventoryGrid, 2, 1);
  ASSERT_EQ(editor_->CurrentDurabilityEdit->Text(), "21");

  // From the chosen inventory item, Tab passes the other places to its durability.
  const std::vector<QString> passed{"StashGrid", "CubeGrid", "EquippedGroupBox", "BeltGrid", "CurrentDurabilityEdit"};
  // The selected location is checked at each stop, since a grid that selected its current cell on
  // gaining the focus would replace the details on the way to them.
  for (const QString& control : passed) {
    uitest::PressKey(Qt::Key_Tab);
    EXPECT_EQ(Focused(), control);
    EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::Inventory) << control.toStdString();
  }
  // Both cells are occupied and current in their grids, yet stay Navy because Tab only passed
  // through.
  EXPECT_EQ(CellColor(editor_->StashGrid, 0, 0), Navy);
  EXPECT_EQ(CellColor(editor_->BeltGrid, 0, 0), Navy);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 2, 1), Yellow);

  // Tab selected the text: typing replaces it. Back over the places, the
  // durability committed stays with the inventory item.
  QTest::keyClicks(editor_->CurrentDurabilityEdit, "44");
  // Four steps back from the durability edit go over BeltGrid, EquippedGroupBox and CubeGrid to
  // StashGrid. The first of them leaves the edit, which commits the 44.
  for (int press = 0; press < 4; ++press) PressBacktab();
  ASSERT_EQ(Focused(), "StashGrid");
  // Record 0 is the inventory item, the first in the list given to OpenEditorFor.
  EXPECT_EQ(fixture::DurabilityOf(ItemRecord(0)), 44);
  EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::Inventory);

  struct Step {
    const char* name;
    Qt::Key key;
    model::ItemLocation chosen;
    const char* durability;
  };
  // The focus is on the stash, whose current cell 0,0 holds the item with durability 12. Space
  // selects it, Right moves to the empty cell 1,0 and blanks the text, and Left moves back and
  // shows 12 again. The location stays Stash on the empty cell too, because an empty place can be
  // selected.
  const Step steps[] = {
      {"Space chooses the stash's current cell", Qt::Key_Space, model::ItemLocation::Stash, "12"},
      {"an arrow chooses as it moves, an empty cell clears", Qt::Key_Right, model::ItemLocation::Stash, ""},
      {"Return chooses again", Qt::Key_Left, model::ItemLocation::Stash, "12"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    uitest::PressKey(step.key);
    EXPECT_EQ(editor_->Places.SelectedLocation, step.chosen);
    EXPECT_EQ(editor_->CurrentDurabilityEdit->Text(), step.durability);
  }
  // Three Tabs lead from the stash over the cube and the body slots to the belt.
  uitest::PressKey(Qt::Key_Tab);
  uitest::PressKey(Qt::Key_Tab);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_EQ(Focused(), "BeltGrid");
  uitest::PressKey(Qt::Key_Return);
  EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::Belt);
  EXPECT_EQ(editor_->CurrentDurabilityEdit->Text(), "33");
  // The stash cell was Yellow until Return chose the belt; only one place is selected at a time.
  EXPECT_EQ(CellColor(editor_->StashGrid, 0, 0), Navy);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ItemEditorTest, ReturnOnAFocusedButtonPressesIt) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  ClickCell(editor_->InventoryGrid, 0, 0);
  // The focus is set directly, without a click, so that Return is the only thing that can press
  // the button.
  editor_->SaveButton->setFocus(Qt::TabFocusReason);
  Prompts().AnswerNextDialog(PathOf("out.item"));
  uitest::PressKey(Qt::Key_Return);
  ASSERT_EQ(Prompts().Dialogs.size(), 1u);
  EXPECT_EQ(Prompts().Dialogs[0].Options.Title, "Save item as...");
  EXPECT_TRUE(QFile::exists(PathOf("out.item")));
}

TEST_F(ItemEditorTest, TheArrowKeysWalkTheBodySlotsInSlotOrderChoosingEach) {
  // Slots 1, 3, 6 and 10 hold records whose quantity is ten times the slot.
  OpenEditorFor({Item(1).At(Place::Equipped, 0, 1).Quantity(10), Item(2).At(Place::Equipped, 0, 3).Quantity(30),
                 Item(3).At(Place::Equipped, 0, 6).Quantity(60), Item(4).At(Place::Equipped, 0, 10).Quantity(100)});
  const std::vector<ui::Shape*> shapes = editor_->SlotShapes();
  // Checks everything a choice must change: focus, selected slot, a frame on that shape and no
  // other, its fill, and the quantity. Slots count from 1 and the vector from 0, so slot 3 is
  // shapes[2]. Slot 3 is occupied and must be Yellow with quantity 30; slot 4 is empty and must be
  // Gray with the quantity disabled.
  auto expectChosen = [&](int slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(Focused(), "EquippedGroupBox");
    EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::Equipped);
    EXPECT_EQ(editor_->Places.SelectedRow, slot);
    const bool occupied = slot == 1 || slot == 3 || slot == 6 || slot == 10;
    for (int other = 1; other <= 10; ++other) {
      ui::Shape* shape = shapes[static_cast<std::size_t>(other - 1)];
      EXPECT_EQ(ShowsFocusFrame(shape), other == slot) << shape->objectName().toStdString();
    }
    EXPECT_EQ(shapes[static_cast<std::size_t>(slot - 1)]->BrushColor(), occupied ? Yellow : Gray);
    EXPECT_EQ(editor_->QuantityEdit->isEnabled(), occupied);
    if (occupied) {
      EXPECT_EQ(editor_->QuantityEdit->Text(), QString::number(slot * 10));
    }
  };

  // The cube is the stop just before the body slots, so a single Tab reaches them while the
  // selection is still in the cube.
  ClickCell(editor_->CubeGrid, 0, 0);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_EQ(Focused(), "EquippedGroupBox");
  // Slot 1 is framed as the current shape before any slot has been chosen.
  EXPECT_TRUE(ShowsFocusFrame(editor_->HeadShape));
  EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::Cube) << "Tab chooses no slot";
  uitest::PressKey(Qt::Key_Space);
  expectChosen(1);
  for (int slot = 2; slot <= 10; ++slot) {
    uitest::PressKey(Qt::Key_Right);
    expectChosen(slot);
  }
  // The walk stops at the last slot: Right on 10 stays on 10 and does not wrap round to 1.
  uitest::PressKey(Qt::Key_Right);
  expectChosen(10);
  // Up steps back by one slot, as Left does, and Down steps forward, as Right does; neither
  // follows the layout of the shapes.
  uitest::PressKey(Qt::Key_Up);
  expectChosen(9);

  uitest::PressKey(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "BeltGrid");
  for (ui::Shape* shape : shapes) EXPECT_FALSE(ShowsFocusFrame(shape)) << shape->objectName().toStdString();
  // Selecting the belt's cell moves the selection away, so the checks after Shift+Tab can tell the
  // remembered current slot, 9, from a selected one.
  uitest::PressKey(Qt::Key_Space);
  PressBacktab();
  EXPECT_EQ(Focused(), "EquippedGroupBox");
  EXPECT_TRUE(ShowsFocusFrame(editor_->FeetShape));
  EXPECT_EQ(editor_->Places.SelectedLocation, model::ItemLocation::Belt) << "Shift+Tab passes over the slots";
  uitest::PressKey(Qt::Key_Return);
  expectChosen(9);

  uitest::Click(editor_->ChestShape);  // a click makes its shape the current one
  expectChosen(3);
  uitest::PressKey(Qt::Key_Down);
  expectChosen(4);
  uitest::PressKey(Qt::Key_Left);
  expectChosen(3);

  // The keyboard alone goes on from a chosen body slot to its details.
  for (int press = 0; press < 4; ++press) uitest::PressKey(Qt::Key_Tab);
  // Four Tabs from the body slots pass the belt and both durability edits.
  ASSERT_EQ(Focused(), "QuantityEdit");
  QTest::keyClicks(editor_->QuantityEdit, "77");
  PressBacktab();
  // The chest item in slot 3 was given second, hence index 1. Leaving the edit by Shift+Tab
  // committed the 77.
  EXPECT_EQ(fixture::QuantityOf(ItemRecord(1)), 77);
  EXPECT_TRUE(Messages().empty());
}
