#pragma once
// The later release's item editor over a character read from a real save,
// through a document that keeps each step's item lists, as a character
// window's undo keeps its images.
#include <QString>
#include <vector>

#include "ItemEditorFixture.h"
#include "RealSaves.h"
#include "forms/ItemDocument.h"
#include "forms/LaterItemEdit.h"
#include "model/V96Record.h"

class SaveItems : public forms::ItemDocument {
 public:
  SaveItems(const QString& name, std::vector<std::uint8_t> file);
  QString ItemFileName() const override { return name_; }
  model::items::ItemListsRead ReadItemLists() const override;
  void StoreItemLists(const model::items::ItemLists& lists, const QString& step) override;

  // Goes back one step, as Edit > Undo does; the window follows.
  void Undo(TLaterItemEditForm& window);

  model::V96Record Record;
  std::vector<QString> Steps;
  std::vector<std::vector<std::uint8_t>> Tails;  // before each step

 private:
  QString name_;
};

// The first release's item editor test lends its main window, clicks and colours.
class LaterItemEditorTest : public ItemEditorTest {
 protected:
  // Opens the item editor on a real save, a child of the main window.
  TLaterItemEditForm* Open(const std::string& save);

  // The top-level item of the player's list at a place, as the record holds it now.
  const model::items::Item* PlayerItemAt(model::items::Place place) const;
  // The centre of a cell, in its grid.
  static QPoint CellCentre(ui::DrawGrid* grid, int col, int row) { return grid->CellRect(col, row).center(); }
  // The drag of the item at a cell of a grid, dropped onto a cell of another (or the same).
  void DropCell(ui::DrawGrid* from, QPoint fromCell, ui::DrawGrid* to, QPoint toCell);
  ui::Shape* ShapeNamed(const QString& name) const;

  std::unique_ptr<SaveItems> document_;
  TLaterItemEditForm* editor_ = nullptr;  // hides the first release's
};
