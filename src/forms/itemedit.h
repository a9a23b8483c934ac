#pragma once
// The item editor window of one character window: where the character's items
// lie, the values of the selected one, and item files in and out.
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "ItemPlaces.h"
#include "ItemWindow.h"
#include "model/DiabloItem.h"
#include "model/ItemRecords.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/DrawGrid.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Shape.h"
#include "ui/ShapeGroup.h"

class TMDIChild;

class TItemEditForm : public TItemWindow {
  Q_OBJECT
 public:
  // `characterWindow` is set before FormCreate, which reaches its items.
  explicit TItemEditForm(TMDIChild* characterWindow);

  // The character's records, read from the record's bytes when first asked for.
  model::ItemRecords::Records& Items() const;
  // The place tables and the selection.
  ItemPlaces Places;

  ui::Label* Label4;
  ui::DrawGrid* BeltGrid;
  ui::Label* Label3;
  ui::DrawGrid* CubeGrid;
  ui::Label* Label2;
  ui::DrawGrid* StashGrid;
  ui::Label* Label1;
  ui::DrawGrid* InventoryGrid;

  ui::ShapeGroup* EquippedGroupBox;
  ui::Shape* HeadShape;
  ui::Shape* AmuletShape;
  ui::Shape* ChestShape;
  ui::Shape* WeaponShape;
  ui::Shape* ShieldShape;
  ui::Shape* RingShape1;
  ui::Shape* RingShape2;
  ui::Shape* FeetShape;
  ui::Shape* HandShape;
  ui::Shape* BeltShape;

  ui::Label* Label5;
  ui::Edit* CurrentDurabilityEdit;
  ui::Label* Label6;
  ui::Edit* MaxDurabilityEdit;
  ui::Label* Label7;
  ui::Edit* QuantityEdit;
  ui::CheckBox* SocketedCheckBox;
  ui::CheckBox* IdentifiedCheckBox;
  ui::Label* Label9;
  ui::Label* Label10;
  ui::Edit* RowsEdit;
  ui::Label* Label11;
  ui::Edit* ColumnsEdit;
  ui::Button* LoadButton;
  ui::Button* SaveButton;
  ui::Label* Label8;
  ui::Edit* ItemDescriptionEdit;

  ui::FileDialog OpenDialog1;
  ui::FileDialog SaveDialog1;

  // The window's designed caption; the open window puts its file's name first.
  static constexpr const char* DesignedCaption =
      "Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST";

  // The shape of each body slot that has one, slot 1 first.
  std::vector<ui::Shape*> SlotShapes() const;

  // Handlers, named after control and event. The grids' and the shapes'
  // handlers only name their grid, place or slot for one shared implementation.
  void FormClose();

  void InventoryGridDrawCell(int col, int row, QRect rect, bool isCurrent) {
    GridDrawCell(InventoryGrid, model::ItemLocation::Inventory, col, row, rect, isCurrent);
  }
  void StashGridDrawCell(int col, int row, QRect rect, bool isCurrent) {
    GridDrawCell(StashGrid, model::ItemLocation::Stash, col, row, rect, isCurrent);
  }
  void CubeGridDrawCell(int col, int row, QRect rect, bool isCurrent) {
    GridDrawCell(CubeGrid, model::ItemLocation::Cube, col, row, rect, isCurrent);
  }
  void BeltGridDrawCell(int col, int row, QRect rect, bool isCurrent) {
    GridDrawCell(BeltGrid, model::ItemLocation::Belt, col, row, rect, isCurrent);
  }

  void InventoryGridSelectCell(int col, int row) { GridSelectCell(model::ItemLocation::Inventory, col, row); }
  void StashGridSelectCell(int col, int row) { GridSelectCell(model::ItemLocation::Stash, col, row); }
  void CubeGridSelectCell(int col, int row) { GridSelectCell(model::ItemLocation::Cube, col, row); }
  void BeltGridSelectCell(int col, int row) { GridSelectCell(model::ItemLocation::Belt, col, row); }

  void HeadShapeMouseDown() { SlotShapeMouseDown(1); }
  void AmuletShapeMouseDown() { SlotShapeMouseDown(2); }
  void ChestShapeMouseDown() { SlotShapeMouseDown(3); }
  void WeaponShapeMouseDown() { SlotShapeMouseDown(4); }
  void ShieldShapeMouseDown() { SlotShapeMouseDown(5); }
  void RingShape1MouseDown() { SlotShapeMouseDown(6); }
  void RingShape2MouseDown() { SlotShapeMouseDown(7); }
  void BeltShapeMouseDown() { SlotShapeMouseDown(8); }
  void FeetShapeMouseDown() { SlotShapeMouseDown(9); }
  void HandShapeMouseDown() { SlotShapeMouseDown(10); }
  // The keyboard chose the shape at `index` of SlotShapes(): as a click on it.
  void EquippedGroupBoxSelectShape(int index) { SlotShapeMouseDown(itemplaces::FirstShapeSlot + index); }

  void SocketedCheckBoxClick();
  void IdentifiedCheckBoxClick();
  void QuantityEditExit();
  void CurrentDurabilityEditExit();
  void MaxDurabilityEditExit();
  void RowsEditExit();
  void ColumnsEditExit();
  void ItemDescriptionEditExit();
  void SaveButtonClick();
  void LoadButtonClick();

  // Makes `item` (or nothing) the selected item and shows it in the details.
  void ShowItem(model::DiabloItem* item);
  // The character's records were replaced (a reload, a restored backup): the
  // tables are built again, and the selected place shows what lies there now.
  void ItemsReplaced() override;
  void UpdateSlotColors();
  // The caption names the character's file, so that two item editors can be
  // told apart in the Window menu; it follows a save under another name.
  void ShowCaption();

 protected:
  void FormCreate() override;

 private:
  // The designed layout (itemeditLayout.cpp).
  static ui::FileDialog DesignedOpenDialog();
  static ui::FileDialog DesignedSaveDialog();
  void CreateControls();
  void SetTabOrder();
  void WireEvents();

  // One implementation for the four grids and the ten shapes.
  void GridDrawCell(ui::DrawGrid* grid, model::ItemLocation place, int col, int row, QRect rect, bool isCurrent);
  void GridSelectCell(model::ItemLocation place, int col, int row);
  void SlotShapeMouseDown(int slot);

  // The three 8-bit values: refuse above 255, store the low eight bits, show back.
  void CommitSmallNumber(ui::Edit* edit, int (model::DiabloItem::*get)() const,
                         void (model::DiabloItem::*set)(int), const char* tooBigMessage);
  // Rows and Columns: stored whole.
  void CommitSize(ui::Edit* edit, std::int32_t model::DiabloItem::*field);
  // Puts a record read from a file into the selected place (the load's last steps).
  void PutInSelectedPlace(std::unique_ptr<model::DiabloItem> item);
};
