// The item editor window: building the place tables, colouring cells and body
// slots, selecting a place and showing the selected item.
#include "itemedit.h"

#include "ChildWin.h"
#include "ControlText.h"

using model::DiabloItem;
using model::ItemLocation;

// CreateControls has to run first, since the other two calls use the control pointers it fills.
// The character's items are not touched until FormCreate.
TItemEditForm::TItemEditForm(TMDIChild* characterWindow)
    : TItemWindow(characterWindow), OpenDialog1(DesignedOpenDialog()), SaveDialog1(DesignedSaveDialog()) {
  CreateControls();
  SetTabOrder();
  WireEvents();
}

// Connects each control to the method named after it. The lambdas hold only `this` and reach the
// controls through its members.
void TItemEditForm::WireEvents() {
  OnClose = [this] { FormClose(); };

  InventoryGrid->OnDrawCell = [this](int col, int row, QRect rect, bool isCurrent) {
    InventoryGridDrawCell(col, row, rect, isCurrent);
  };
  StashGrid->OnDrawCell = [this](int col, int row, QRect rect, bool isCurrent) {
    StashGridDrawCell(col, row, rect, isCurrent);
  };
  CubeGrid->OnDrawCell = [this](int col, int row, QRect rect, bool isCurrent) {
    CubeGridDrawCell(col, row, rect, isCurrent);
  };
  BeltGrid->OnDrawCell = [this](int col, int row, QRect rect, bool isCurrent) {
    BeltGridDrawCell(col, row, rect, isCurrent);
  };

  InventoryGrid->OnSelectCell = [this](int col, int row) { InventoryGridSelectCell(col, row); };
  StashGrid->OnSelectCell = [this](int col, int row) { StashGridSelectCell(col, row); };
  CubeGrid->OnSelectCell = [this](int col, int row) { CubeGridSelectCell(col, row); };
  BeltGrid->OnSelectCell = [this](int col, int row) { BeltGridSelectCell(col, row); };

  HeadShape->OnMouseDown = [this](Qt::MouseButton) { HeadShapeMouseDown(); };
  AmuletShape->OnMouseDown = [this](Qt::MouseButton) { AmuletShapeMouseDown(); };
  ChestShape->OnMouseDown = [this](Qt::MouseButton) { ChestShapeMouseDown(); };
  WeaponShape->OnMouseDown = [this](Qt::MouseButton) { WeaponShapeMouseDown(); };
  ShieldShape->OnMouseDown = [this](Qt::MouseButton) { ShieldShapeMouseDown(); };
  RingShape1->OnMouseDown = [this](Qt::MouseButton) { RingShape1MouseDown(); };
  RingShape2->OnMouseDown = [this](Qt::MouseButton) { RingShape2MouseDown(); };
  BeltShape->OnMouseDown = [this](Qt::MouseButton) { BeltShapeMouseDown(); };
  FeetShape->OnMouseDown = [this](Qt::MouseButton) { FeetShapeMouseDown(); };
  HandShape->OnMouseDown = [this](Qt::MouseButton) { HandShapeMouseDown(); };
  // The index is a position in the list given to SetShapes, not a slot number; the handler adds
  // FirstShapeSlot.
  EquippedGroupBox->OnSelectShape = [this](int index) { EquippedGroupBoxSelectShape(index); };

  SocketedCheckBox->OnClick = [this] { SocketedCheckBoxClick(); };
  IdentifiedCheckBox->OnClick = [this] { IdentifiedCheckBoxClick(); };
  // The edits are handled when they are left, not at each key, so a half-typed value is not taken.
  QuantityEdit->OnExit = [this] { QuantityEditExit(); };
  CurrentDurabilityEdit->OnExit = [this] { CurrentDurabilityEditExit(); };
  MaxDurabilityEdit->OnExit = [this] { MaxDurabilityEditExit(); };
  RowsEdit->OnExit = [this] { RowsEditExit(); };
  ColumnsEdit->OnExit = [this] { ColumnsEditExit(); };
  ItemDescriptionEdit->OnExit = [this] { ItemDescriptionEditExit(); };
  SaveButton->OnClick = [this] { SaveButtonClick(); };
  LoadButton->OnClick = [this] { LoadButtonClick(); };
}

// The records belong to the character window, so this const method still hands out a list the
// caller can change.
model::ItemRecords::Records& TItemEditForm::Items() const { return CharacterWindow->Record().Items(); }

void TItemEditForm::FormCreate() {
  // The tables must be built before the slots are coloured, because SlotColor answers from them.
  Places.Build(Items());
  UpdateSlotColors();
  ShowCaption();
  // With `this` as the context object, Qt drops the connection when this window is destroyed, so a
  // later save does not call into it.
  connect(CharacterWindow, &TMDIChild::Saved, this, [this] { ShowCaption(); });
}

void TItemEditForm::ShowCaption() {
  SetCaption(CharacterWindow->ShownFileName() + ": " + DesignedCaption);
}

// Builds fresh tables and carries over only the chosen place. The old SelectedItem is left behind
// on purpose, since its record may be gone; ShowItem sets it again from what the new tables hold
// at that place.
void TItemEditForm::ItemsReplaced() {
  ItemPlaces rebuilt;
  rebuilt.SelectedLocation = Places.SelectedLocation;
  rebuilt.SelectedRow = Places.SelectedRow;
  rebuilt.SelectedColumn = Places.SelectedColumn;
  rebuilt.Build(Items());
  Places = rebuilt;
  ShowItem(Places.ItemAtSelection());
}

// Clears the character window's pointer to this editor, so that it does not go on using a closed
// window.
void TItemEditForm::FormClose() {
  if (CharacterWindow) CharacterWindow->ItemEditWindow = nullptr;
}

void TItemEditForm::GridDrawCell(ui::DrawGrid* grid, ItemLocation place, int col, int row, QRect rect,
                                 bool isCurrent) {
  // The colour is worked out at each paint, so a change in Places reaches the screen only when the
  // grid repaints; ShowItem asks for that.
  grid->Canvas().fillRect(rect, Places.CellColor(place, col, row, isCurrent));
}

// The place is selected first, because ItemAtSelection answers for the current selection. An empty
// cell gives null, which ShowItem accepts.
void TItemEditForm::GridSelectCell(ItemLocation place, int col, int row) {
  Places.SelectCell(place, col, row);
  ShowItem(Places.ItemAtSelection());
}

void TItemEditForm::SlotShapeMouseDown(int slot) {
  Places.SelectSlot(slot);
  ShowItem(Places.ItemAtSelection());
}

void TItemEditForm::UpdateSlotColors() {
  // The slot number counts up along the list, so the order of SlotShapes() alone ties a shape to
  // its slot.
  int slot = itemplaces::FirstShapeSlot;
  for (ui::Shape* shape : SlotShapes()) shape->SetBrushColor(Places.SlotColor(slot++));
}

// `item` is borrowed: Items() owns the record. SelectedItem is set before any control changes, so
// that a handler set off by the changes below finds the new item and not the one before it.
void TItemEditForm::ShowItem(DiabloItem* item) {
  Places.SelectedItem = item;
  if (item) {
    CurrentDurabilityEdit->SetText(QString::number(item->Durability()));
    MaxDurabilityEdit->SetText(QString::number(item->MaxDurability()));
    QuantityEdit->SetText(QString::number(item->Quantity()));
    RowsEdit->SetText(QString::number(item->Rows));
    ColumnsEdit->SetText(QString::number(item->Columns));
    // Each box's click handler writes back the flag just shown, so showing
    // leaves the record as it was.
    IdentifiedCheckBox->SetChecked(item->Identified());
    SocketedCheckBox->SetChecked(item->Socketed());
    ItemDescriptionEdit->SetText(forms::Latin1Text(item->Description));
  } else {
    // An empty place shows nothing of the item chosen before it.
    for (ui::Edit* edit : {CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit, RowsEdit, ColumnsEdit,
                           ItemDescriptionEdit})
      edit->SetText(QString());
    // SelectedItem is already null here, so clearing the boxes cannot alter the item shown before.
    IdentifiedCheckBox->SetChecked(false);
    SocketedCheckBox->SetChecked(false);
  }
  const bool shown = item != nullptr;
  // SocketedCheckBox is left out of this list because it has a further condition of its own.
  for (QWidget* detail : std::initializer_list<QWidget*>{CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit,
                                                         IdentifiedCheckBox, RowsEdit, ColumnsEdit,
                                                         ItemDescriptionEdit})
    detail->setEnabled(shown);
  // A gemmed item's socketed mark cannot be changed. With no item, `shown` is false and the null
  // pointer is not followed.
  SocketedCheckBox->setEnabled(shown && !item->Gemmed());
  // The highlight may have left another grid, and a load changes a cell
  // without a click: every grid repaints, not only the one clicked.
  for (ui::DrawGrid* grid : {InventoryGrid, StashGrid, CubeGrid, BeltGrid}) grid->update();
  // Shapes keep the brush colour they were given, unlike the grids, which ask for theirs when
  // painting, so the colours are set again here.
  UpdateSlotColors();
}
