// The later release's item editor as laid out: the first release's places
// and details, grown by the second weapon set, the mercenary, and grids sized
// to the lists they show (a stash grows to hold every item the save places).
#include <algorithm>
#include <span>

#include "ItemPlaces.h"
#include "LaterItemEdit.h"
#include "itemedit.h"
#include "model/items/ItemFiles.h"
#include "model/items/ItemPlaces.h"
#include "ui/Hint.h"

using model::items::Area;
using model::items::ListKind;
using ui::ShapeKind;

namespace {

// One row describes one body slot. Slot is the number stored in shapes_ beside the list index, so
// a shape can be traced back to its place; the position is relative because the shape is created
// as a child of its group box.
struct SlotShape {
  int Slot;
  const char* Name;
  QRect Place;  // in its group box
  ShapeKind Kind;
  const char* Hint;
};

// Slots 1 to 10 where the first release has them; 11 and 12, the second weapon set, at the sides.
constexpr SlotShape PlayerSlots[] = {
    {1, "HeadShape", {109, 14, 47, 47}, ShapeKind::Circle, "Head slot"},
    {2, "AmuletShape", {155, 49, 24, 23}, ShapeKind::Rectangle, "Amulet slot"},
    {3, "ChestShape", {103, 76, 64, 88}, ShapeKind::RoundRect, "Chest slot"},
    {4, "WeaponShape", {59, 66, 36, 97}, ShapeKind::Rectangle, "Weapon slot"},
    {5, "ShieldShape", {183, 64, 35, 98}, ShapeKind::Rectangle, "Shield slot"},
    {6, "RingShape1", {66, 166, 24, 23}, ShapeKind::Rectangle, "Ring slot"},
    {7, "RingShape2", {190, 168, 24, 23}, ShapeKind::Rectangle, "Ring slot"},
    {8, "BeltShape", {104, 170, 65, 24}, ShapeKind::Rectangle, "Belt slot"},
    {9, "FeetShape", {220, 163, 41, 45}, ShapeKind::Rectangle, "Feet slot"},
    {10, "HandShape", {14, 159, 41, 45}, ShapeKind::Rectangle, "Hand slot"},
    {11, "SecondWeaponShape", {14, 20, 36, 97}, ShapeKind::Rectangle, "Second weapon set: weapon slot"},
    {12, "SecondShieldShape", {230, 20, 35, 98}, ShapeKind::Rectangle, "Second weapon set: shield slot"},
};

// A mercenary wears a helm, armour, a weapon and, for some, a shield.
constexpr SlotShape MercenarySlots[] = {
    {1, "MercenaryHeadShape", {52, 14, 47, 47}, ShapeKind::Circle, "Mercenary's head slot"},
    {3, "MercenaryChestShape", {43, 66, 64, 88}, ShapeKind::RoundRect, "Mercenary's chest slot"},
    {4, "MercenaryWeaponShape", {6, 60, 32, 97}, ShapeKind::Rectangle, "Mercenary's weapon slot"},
    {5, "MercenaryShieldShape", {112, 60, 32, 97}, ShapeKind::Rectangle, "Mercenary's shield slot"},
};

// The pitch counts one line per cell, so the line after the last cell is already included;
// GridFrame adds only what is left of the edge.
constexpr int CellPitch = 26;  // 25-pixel cells and the line after each
constexpr int GridFrame = 3;   // the sunken edge, less the line after the last cell

// A grid of 4 by 4 cells gives 4 * 26 + 3 = 107 pixels each way.
QSize GridSize(model::items::Grid grid) {
  return {grid.Columns * CellPitch + GridFrame, grid.Rows * CellPitch + GridFrame};
}

// Finds the first list of the given kind by position rather than by pointer, since grids_ and
// shapes_ store list indexes. The result is -1 when there is no such list, which
// CreateCharacterPlaces takes to mean that there is no mercenary.
int ListIndex(const model::items::ItemLists& lists, ListKind kind) {
  const auto found = std::ranges::find(lists.Lists, kind, &model::items::ItemList::Kind);
  return found == lists.Lists.end() ? -1 : static_cast<int>(found - lists.Lists.begin());
}

}  // namespace

// The steps depend on each other: the places come first because their right edge decides where the
// details start, and the details must exist before the lowest control can be found. The window
// size therefore follows the size of the grids.
void TLaterItemEditForm::CreatePlaces() {
  if (lists_->Kind == model::items::ItemFileKind::SharedStash)
    CreateStashPlaces();
  else
    CreateCharacterPlaces();
  int right = 0, bottom = 0;
  // Stash grids sit on tab pages, so their own x is relative to the page; mapTo turns the right
  // edge into form coordinates, which suits the character's grids as well.
  for (const PlaceGrid& grid : grids_) right = std::max(right, grid.Grid->mapTo(this, QPoint(grid.Grid->width(), 0)).x());
  // The gap of 16 pixels is repeated to the right of the details: they are 280 wide, and 280 + 16
  // makes the 296 added for the window width below.
  const int detailsLeft = right + 16;
  CreateDetails(detailsLeft);
  // Only direct children are measured, because geometry() is relative to the parent and deeper
  // controls would give positions in another coordinate system. A group box or tab control stands
  // for everything inside it.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, control->geometry().bottom());
  // The design size is the outer one, the window's title bar and frame included.
  SetDesignSize(detailsLeft + 296, bottom + 40);
  // The extension depends on the format of the loaded lists, so the dialogs are made here and not
  // with fixed options. It comes with its leading dot.
  const QString extension = QString::fromLatin1(model::items::ItemFileExtension(*lists_->Format).data());
  OpenDialog1 = DesignedOpenDialog(extension);
  SaveDialog1 = DesignedSaveDialog(extension);
}

// Makes one tab page for each list, with its gold edit and its grid. TabGrids, GoldEdits and the
// list indexes in grids_ are filled in the same order, so one tab number serves for all of them;
// keep the three pushes together.
void TLaterItemEditForm::CreateStashPlaces() {
  QStringList captions;
  // The ampersand goes before the number, so the first tab reads "Tab &1" and has 1 as its access
  // key.
  for (std::size_t tab = 0; tab < lists_->Lists.size(); ++tab) captions << QString("Tab &%1").arg(tab + 1);
  // The first list's grid sets the size of the whole tab control, so there must be at least one
  // list. With 10 by 10 cells the grid is 263 pixels square and the control 283 by 333, which
  // leaves room for the tabs and the gold row.
  const model::items::Grid cells = model::items::GridOf(*lists_, lists_->Lists.front(), Area::Stash);
  const QSize gridSize = GridSize(cells);
  StashTabs = new ui::PageControl(this, {"StashTabs", {8, 8, gridSize.width() + 20, gridSize.height() + 70}}, captions);
  for (int tab = 0; tab < static_cast<int>(lists_->Lists.size()); ++tab) {
    QWidget* page = StashTabs->Page(tab);
    const model::items::ItemList& list = lists_->Lists[static_cast<std::size_t>(tab)];
    const model::items::Grid tabCells = model::items::GridOf(*lists_, list, Area::Stash);
    // Control names count from 1 like the captions, while grids_ keeps the index from 0: TabGrid1
    // shows list 0.
    const QByteArray number = QByteArray::number(tab + 1);
    new ui::Label(page, {"GoldLabel" + number, {8, 12, 0, 0}}, "Gold:");
    auto* gold = new ui::Edit(page, {"GoldEdit" + number, {48, 8, 80, 21}}, 10);
    auto* grid = new ui::DrawGrid(page, {"TabGrid" + number, QRect({8, 36}, GridSize(tabCells))}, tabCells.Columns,
                                  tabCells.Rows);
    ui::SetHint(grid, "Stash slots", true);
    grids_.push_back({grid, tab, Area::Stash});
    TabGrids.push_back(grid);
    GoldEdits.push_back(gold);
  }
}

// Lays out one character's places. The grids and the equipped slots all belong to the player's
// list, while the mercenary's slots belong to a list of their own that may be absent.
void TLaterItemEditForm::CreateCharacterPlaces() {
  const model::items::ItemLists& lists = *lists_;
  const int player = ListIndex(lists, ListKind::Player);
  const model::items::ItemList& playerList = lists.Lists[static_cast<std::size_t>(player)];
  // Creates a grid sized to its area and records it in grids_ with the player's list and that
  // area. A grid made without this helper would be missing from grids_, and so from the search for
  // the right edge in CreatePlaces.
  auto grid = [&](const char* name, QPoint at, Area where, const char* hint) {
    // The belt is drawn as 4 by 4 whatever the lists say. Its 107 pixels from y 28 end at 135,
    // just above the cube's label at 138.
    const model::items::Grid cells = where == Area::Belt ? model::items::Grid{4, 4}
                                                         : model::items::GridOf(lists, playerList, where);
    auto* control = new ui::DrawGrid(this, {name, QRect(at, GridSize(cells))}, cells.Columns, cells.Rows);
    ui::SetHint(control, hint, true);
    grids_.push_back({control, player, where});
    return control;
  };
  // Creates the shapes of one table inside a group box and records each in shapes_. The group gets
  // its shapes in a single call at the end, in table order and without the skipped ones.
  auto shapes = [&](ui::ShapeGroup* group, int list, std::span<const SlotShape> table, int slotCount) {
    std::vector<ui::Shape*> shown;
    for (const SlotShape& slot : table) {
      // Slots beyond the count of this save are left out: with a count of 10 the second weapon
      // set, slots 11 and 12, is not created at all.
      if (slot.Slot > slotCount) continue;
      auto* shape = new ui::Shape(group, {slot.Name, slot.Place}, slot.Kind);
      ui::SetHint(shape, slot.Hint, true);
      shapes_.push_back({shape, list, slot.Slot});
      shown.push_back(shape);
    }
    group->SetShapes(shown);
  };

  // clang-format off
  EquippedGroupBox = new ui::ShapeGroup(this, {"EquippedGroupBox", {8, 8, 286, 214}}, "Equipped Items");
  MercenaryGroupBox = new ui::ShapeGroup(this, {"MercenaryGroupBox", {302, 8, 150, 214}}, "Mercenary");
  BeltLabel      = new ui::Label(this, {"BeltLabel", {464, 11, 0, 0}}, "Belt:");
  BeltGrid       = grid("BeltGrid", {460, 28}, Area::Belt, "Belt slots");
  CubeLabel      = new ui::Label(this, {"CubeLabel", {464, 138, 0, 0}}, "Horadric Cube:");
  CubeGrid       = grid("CubeGrid", {460, 154}, Area::Cube, "Horadric cube slots");
  StashLabel     = new ui::Label(this, {"StashLabel", {10, 255, 0, 0}}, "Stash:");
  StashGrid      = grid("StashGrid", {8, 272}, Area::Stash, "Stash slots");
  // The inventory moves right as the stash gets wider. A stash of 6 columns is 6 * 26 + 3 = 159
  // wide; from x 8 its right() is 166, as QRect counts the last pixel, so the inventory starts at
  // 178.
  const int inventoryLeft = StashGrid->geometry().right() + 12;
  InventoryLabel = new ui::Label(this, {"InventoryLabel", {inventoryLeft + 2, 255, 0, 0}}, "Inventory:");
  InventoryGrid  = grid("InventoryGrid", {inventoryLeft, 272}, Area::Inventory, "Inventory slots");
  // clang-format on

  shapes(EquippedGroupBox, player, PlayerSlots, model::items::BodySlotCount(lists));
  // The group box is created even without a mercenary and merely hidden, because SetTabOrder names
  // it for every character.
  const int mercenary = ListIndex(lists, ListKind::Mercenary);
  if (mercenary >= 0)
    shapes(MercenaryGroupBox, mercenary, MercenarySlots, model::items::BodySlotCount(lists));
  else
    MercenaryGroupBox->setVisible(false);
  // Runs after both groups are filled, so player and mercenary slots start in the same colour.
  for (const PlaceShape& shape : shapes_) shape.Shape->SetBrushColor(itemplaces::Silver);
}

// Labels start at left and values 72 pixels further on. Every row fits a width of 280: 72 + 208
// for the texts, and 136 + 8 + 136 for the two buttons side by side. CreatePlaces relies on that
// width for the window size.
void TLaterItemEditForm::CreateDetails(int left) {
  const int value = left + 72;
  // clang-format off
  NameLabel         = new ui::Label(this, {"NameLabel", {left, 11, 0, 0}}, "Name:");
  NameText          = new ui::Label(this, {"NameText", {value, 11, 208, 15}}, "");
  QualityLabel      = new ui::Label(this, {"QualityLabel", {left, 31, 0, 0}}, "Quality:");
  QualityText       = new ui::Label(this, {"QualityText", {value, 31, 208, 15}}, "");
  ItemLevelLabel    = new ui::Label(this, {"ItemLevelLabel", {left, 51, 0, 0}}, "Item level:");
  ItemLevelText     = new ui::Label(this, {"ItemLevelText", {value, 51, 208, 15}}, "");
  FlagsLabel        = new ui::Label(this, {"FlagsLabel", {left, 71, 0, 0}}, "Flags:");
  FlagsText         = new ui::Label(this, {"FlagsText", {value, 71, 208, 30}}, "");
  SocketsLabel      = new ui::Label(this, {"SocketsLabel", {left, 105, 0, 0}}, "Sockets:");
  SocketsText       = new ui::Label(this, {"SocketsText", {value, 105, 208, 30}}, "");
  DefenceLabel      = new ui::Label(this, {"DefenceLabel", {left, 139, 0, 0}}, "Defence:");
  DefenceText       = new ui::Label(this, {"DefenceText", {value, 139, 208, 15}}, "");
  DurabilityLabel   = new ui::Label(this, {"DurabilityLabel", {left, 162, 0, 0}}, "Durability:");
  DurabilityEdit    = new ui::Edit(this, {"DurabilityEdit", {value, 158, 40, 21}}, 3);
  // Starts 2 pixels after the 40 pixel wide edit, so the maximum reads as the second half of the
  // durability entry.
  MaxDurabilityText = new ui::Label(this, {"MaxDurabilityText", {value + 42, 162, 100, 15}}, "");
  QuantityLabel     = new ui::Label(this, {"QuantityLabel", {left, 189, 0, 0}}, "Quantity:");
  QuantityEdit      = new ui::Edit(this, {"QuantityEdit", {value, 185, 40, 21}}, 3);
  PropertiesLabel   = new ui::Label(this, {"PropertiesLabel", {left, 214, 0, 0}}, "Properties:");
  PropertiesList    = new ui::ListBox(this, {"PropertiesList", {left, 231, 280, 150}});
  LoadButton        = new ui::Button(this, {"LoadButton", {left, 389, 280, 28}}, "&Load item into selected slot");
  SaveButton        = new ui::Button(this, {"SaveButton", {left, 423, 136, 28}}, "&Save selected item");
  DeleteButton      = new ui::Button(this, {"DeleteButton", {left + 144, 423, 136, 28}}, "&Delete selected item");
  // clang-format on
  for (ui::Label* text : {FlagsText, SocketsText}) text->SetWordWrap(true);
  ui::SetHint(LoadButton, "Load an item file into the chosen free place", true);
  ui::SetHint(SaveButton, "Save the chosen item, with what sits in its sockets, to an item file", true);
  ui::SetHint(DeleteButton, "Delete the chosen item (Del); Ctrl+X and Ctrl+V move it to another place", true);
}

// StashTabs is set only for a shared stash, so it decides which set of places exists. The details
// and buttons come last in both cases.
void TLaterItemEditForm::SetTabOrder() {
  std::vector<QWidget*> order;
  if (StashTabs) {
    order.push_back(StashTabs);
    // Each gold edit goes before the grid of its own tab, matching their order on the page. Both
    // vectors have one entry per tab, so one index is valid for both.
    for (std::size_t tab = 0; tab < TabGrids.size(); ++tab) order.insert(order.end(), {GoldEdits[tab], TabGrids[tab]});
  } else {
    order = {InventoryGrid, StashGrid, CubeGrid, EquippedGroupBox, MercenaryGroupBox, BeltGrid};
  }
  order.insert(order.end(), {DurabilityEdit, QuantityEdit, PropertiesList, LoadButton, SaveButton, DeleteButton});
  ui::SetTabOrder(order);
}

// arg() replaces both %1 marks, in the shown text and in the pattern, and mid(1) drops the dot for
// the default extension. An extension of ".abc" gives the pattern "*.abc" and the default "abc".
ui::FileDialog TLaterItemEditForm::DesignedOpenDialog(const QString& extension) {
  ui::FileDialogOptions options;
  options.Title = "Choose an item file to put in the selected slot";
  options.Filter = QString("Item files (*%1)|*%1|All files (*.*)|*.*").arg(extension);
  options.DefaultExt = extension.mid(1);
  options.PathMustExist = true;
  options.FileMustExist = true;
  return ui::FileDialog(ui::DialogKind::Open, options, "LaterItemLoad");
}

// Unlike the open dialog, this one does not require the file to exist; it asks before overwriting
// one that does.
ui::FileDialog TLaterItemEditForm::DesignedSaveDialog(const QString& extension) {
  ui::FileDialogOptions options;
  options.Title = "Save item as...";
  options.Filter = QString("Item files (*%1)|*%1|All files (*.*)|*.*").arg(extension);
  options.DefaultExt = extension.mid(1);
  options.PathMustExist = true;
  options.OverwritePrompt = true;
  return ui::FileDialog(ui::DialogKind::Save, options, "LaterItemSave");
}
