#pragma once
// The later release's item editor of a character window opened on a real
// save, as a person opens it: File > Open, then "Edit Items".
#include <string>

#include "ItemEditorFixture.h"
#include "RealSaves.h"
#include "forms/LaterItemEdit.h"

// The first release's item editor test lends its main window, clicks and colours.
class LaterItemEditorTest : public ItemEditorTest {
 protected:
  TLaterItemEditForm* Open(const std::string& save);

  // The top-level item of the player's list at a place, as the record holds it now.
  const model::items::Item* PlayerItemAt(model::items::Place place);
  // The steps the character's history holds, and the newest one's name.
  std::size_t StepCount() const { return character_->History.UndoCount(); }
  std::string LastStep() const { return character_->History.UndoName(); }
  static QPoint CellCentre(ui::DrawGrid* grid, int col, int row) { return grid->CellRect(col, row).center(); }
  // The drag of the item at a cell of a grid, dropped onto a cell of another (or the same).
  void DropCell(ui::DrawGrid* from, QPoint fromCell, ui::DrawGrid* to, QPoint toCell);
  ui::Shape* ShapeNamed(const QString& name) const;

  TLaterItemEditForm* editor_ = nullptr;  // hides the first release's

 private:
  model::items::ItemListsRead read_;  // the items PlayerItemAt gave, alive for the test's checks
};
