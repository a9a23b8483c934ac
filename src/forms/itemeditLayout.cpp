// The item editor window as it was designed: every control with its name,
// kind, text, limit, hint and place (left, top, width, height in its parent;
// the shapes in their group box). A label given only a left and top sizes
// itself to its caption.
#include "itemedit.h"
#include "ui/Hint.h"

using ui::ShapeKind;

// Gives every control pointer of the class its value. The pointers have none before, so nothing
// may use one until its line here has run.
void TItemEditForm::CreateControls() {
  // Stands only until FormCreate calls ShowCaption, which puts the file's name in front.
  SetCaption(DesignedCaption);
  SetDesignSize(594, 434);

  // clang-format off
  Label4                = new ui::Label(this, {"Label4", {311, 11, 0, 0}}, "Belt:");
  // The last two numbers are columns, then rows; the cube grid below, with 3 and 4, is narrower
  // than it is high.
  BeltGrid              = new ui::DrawGrid(this, {"BeltGrid", {307, 28, 107, 107}}, 4, 4);
  Label3                = new ui::Label(this, {"Label3", {319, 138, 0, 0}}, "Horadric Cube:");
  CubeGrid              = new ui::DrawGrid(this, {"CubeGrid", {316, 154, 83, 107}}, 3, 4);
  Label2                = new ui::Label(this, {"Label2", {10, 255, 0, 0}}, "Stash:");
  StashGrid             = new ui::DrawGrid(this, {"StashGrid", {7, 272, 159, 107}}, 6, 4);
  Label1                = new ui::Label(this, {"Label1", {177, 255, 0, 0}}, "Inventory:");
  InventoryGrid         = new ui::DrawGrid(this, {"InventoryGrid", {174, 271, 264, 107}}, 10, 4);

  // Created before the shapes because it is their parent, and their places count from its corner:
  // HeadShape at 109, 14 lies at 127, 25 in the window.
  EquippedGroupBox      = new ui::ShapeGroup(this, {"EquippedGroupBox", {18, 11, 286, 214}}, "Equipped Items");
  HeadShape             = new ui::Shape(EquippedGroupBox, {"HeadShape", {109, 14, 47, 47}}, ShapeKind::Circle);
  AmuletShape           = new ui::Shape(EquippedGroupBox, {"AmuletShape", {155, 49, 24, 23}}, ShapeKind::Rectangle);
  ChestShape            = new ui::Shape(EquippedGroupBox, {"ChestShape", {103, 76, 64, 88}}, ShapeKind::RoundRect);
  WeaponShape           = new ui::Shape(EquippedGroupBox, {"WeaponShape", {59, 66, 36, 97}}, ShapeKind::Rectangle);
  ShieldShape           = new ui::Shape(EquippedGroupBox, {"ShieldShape", {183, 64, 35, 98}}, ShapeKind::Rectangle);
  RingShape1            = new ui::Shape(EquippedGroupBox, {"RingShape1", {66, 166, 24, 23}}, ShapeKind::Rectangle);
  RingShape2            = new ui::Shape(EquippedGroupBox, {"RingShape2", {190, 168, 24, 23}}, ShapeKind::Rectangle);
  FeetShape             = new ui::Shape(EquippedGroupBox, {"FeetShape", {220, 163, 41, 45}}, ShapeKind::Rectangle);
  HandShape             = new ui::Shape(EquippedGroupBox, {"HandShape", {14, 159, 41, 45}}, ShapeKind::Rectangle);
  BeltShape             = new ui::Shape(EquippedGroupBox, {"BeltShape", {104, 170, 65, 24}}, ShapeKind::Rectangle);

  Label5                = new ui::Label(this, {"Label5", {427, 11, 0, 0}}, "Durability:");
  // The limit of 3 characters still lets 256 to 999 be typed, so the 8-bit bound has to be checked
  // when the value is committed.
  CurrentDurabilityEdit = new ui::Edit(this, {"CurrentDurabilityEdit", {475, 6, 34, 21}}, 3);
  Label6                = new ui::Label(this, {"Label6", {509, 11, 0, 0}}, " / ");
  MaxDurabilityEdit     = new ui::Edit(this, {"MaxDurabilityEdit", {521, 6, 32, 21}}, 3);
  Label7                = new ui::Label(this, {"Label7", {427, 39, 0, 0}}, "Quantity:");
  QuantityEdit          = new ui::Edit(this, {"QuantityEdit", {473, 34, 27, 21}}, 3);
  // The object name, not the caption, is what StepNames.cpp looks up. Another name here would
  // leave this box's changes without their words in Undo and Redo.
  SocketedCheckBox      = new ui::CheckBox(this, {"SocketedCheckBox", {428, 65, 73, 17}}, "Socketed");
  IdentifiedCheckBox    = new ui::CheckBox(this, {"IdentifiedCheckBox", {428, 82, 73, 17}}, "Identified");
  Label9                = new ui::Label(this, {"Label9", {418, 120, 0, 0}}, "Space taken by item (0=unknown):");
  Label10               = new ui::Label(this, {"Label10", {419, 138, 0, 0}}, "Rows:");
  // One character is the limit, so a single digit, 0 to 9, is the largest size that can be typed.
  RowsEdit              = new ui::Edit(this, {"RowsEdit", {451, 135, 20, 21}}, 1);
  Label11               = new ui::Label(this, {"Label11", {475, 139, 0, 0}}, "Columns:");
  ColumnsEdit           = new ui::Edit(this, {"ColumnsEdit", {521, 135, 20, 21}}, 1);
  LoadButton            = new ui::Button(this, {"LoadButton", {426, 172, 151, 35}}, "Load item into selected slot");
  // Has no entry in StepNames.cpp, unlike LoadButton: saving writes a file and leaves the
  // character as it was.
  SaveButton            = new ui::Button(this, {"SaveButton", {426, 219, 152, 34}}, "Save selected item");
  Label8                = new ui::Label(this, {"Label8", {10, 385, 0, 0}}, "Item Description:");
  // Passes no limit, unlike the number edits above.
  ItemDescriptionEdit   = new ui::Edit(this, {"ItemDescriptionEdit", {92, 381, 435, 21}});

  ui::SetHint(BeltGrid,      "Belt slots",          true);
  ui::SetHint(CubeGrid,      "Horadric cube slots", true);
  ui::SetHint(StashGrid,     "Stash slots",         true);
  ui::SetHint(InventoryGrid, "Inventory slots",     true);
  ui::SetHint(HeadShape,     "Head slot",           true);
  ui::SetHint(AmuletShape,   "Amulet slot",         true);
  ui::SetHint(ChestShape,    "Chest slot",          true);
  ui::SetHint(WeaponShape,   "Weapon slot",         false);
  ui::SetHint(ShieldShape,   "Shield Slot",         false);
  ui::SetHint(RingShape1,    "Ring Slot",           true);
  ui::SetHint(RingShape2,    "Ring slot",           true);
  ui::SetHint(FeetShape,     "Feet Slot",           false);
  ui::SetHint(HandShape,     "Hand slot",           false);
  ui::SetHint(BeltShape,     "Belt slot",           false);
  // clang-format on

  for (ui::Shape* shape : SlotShapes()) shape->SetBrushColor(itemplaces::Silver);
  // Needs all ten shapes to exist. The position of a shape in this list comes back as the index in
  // OnSelectShape, so it must be the same list that UpdateSlotColors walks.
  EquippedGroupBox->SetShapes(SlotShapes());
  // ShowItem enables these three once an item is chosen, and disables them again for an empty
  // place.
  RowsEdit->setEnabled(false);
  ColumnsEdit->setEnabled(false);
  ItemDescriptionEdit->setEnabled(false);
}

// Runs after CreateControls, as it reads the pointers. EquippedGroupBox stands for its ten shapes,
// which the keyboard chooses inside it. Qt passes over a disabled control, so the details of an
// empty place are skipped.
void TItemEditForm::SetTabOrder() {
  ui::SetTabOrder({InventoryGrid, StashGrid, CubeGrid, EquippedGroupBox, BeltGrid, CurrentDurabilityEdit,
                   MaxDurabilityEdit, QuantityEdit, SaveButton, LoadButton, SocketedCheckBox, IdentifiedCheckBox,
                   ItemDescriptionEdit, RowsEdit, ColumnsEdit});
}

// Static because the constructor calls it while initializing members, before any control exists.
ui::FileDialog TItemEditForm::DesignedOpenDialog() {
  ui::FileDialogOptions options;
  options.Title = "Choose an item file to put in the selected slot";
  options.Filter = "item files (*.item)|*.item|All files (*.*)|*.*";
  options.DefaultExt = "item";
  options.PathMustExist = true;
  // Lets the dialog turn down a missing file before LoadButtonClick tries to read it.
  options.FileMustExist = true;
  options.ReadOnlyBoxChecked = true;
  return ui::FileDialog(ui::DialogKind::Open, options, "ItemLoad");
}

ui::FileDialog TItemEditForm::DesignedSaveDialog() {
  ui::FileDialogOptions options;
  options.Title = "Save item as...";
  options.Filter = "Item files (*.item)|*.item|All files (*.*)|*.*";
  options.DefaultExt = "item";
  options.PathMustExist = true;
  // The one question asked about an existing file: SaveButtonClick asks nothing itself before it
  // writes to the chosen path, replacing what is there.
  options.OverwritePrompt = true;
  return ui::FileDialog(ui::DialogKind::Save, options, "ItemSave");
}

// Slot order, not the order of creation: BeltShape is created last but stands eighth, because
// BeltShapeMouseDown selects slot 8. The colours, the keyboard's index and the fixed numbers in
// the mouse handlers all have to agree with this order. Swapping two entries would colour one
// shape with another's state, and make the keyboard choose a different slot than a click does.
std::vector<ui::Shape*> TItemEditForm::SlotShapes() const {
  return {HeadShape,  AmuletShape, ChestShape, WeaponShape, ShieldShape,
          RingShape1, RingShape2,  BeltShape,  FeetShape,   HandShape};
}
