/*
 * Opens the item editor on a real save, drops items in it and reads the outcome back from the
 * character's record; Open must come first, since the other helpers use the windows it sets up.
 */
#include "LaterItemEditorFixture.h"

#include <QMimeData>

#include "model/items/ItemPlaces.h"
#include "model/items/V96Items.h"

TLaterItemEditForm* LaterItemEditorTest::Open(const std::string& save) {
  OpenCharacter(fixture::RealSave(save), QString::fromStdString(save));
  uitest::Click(character_->ItemEditButton);
  uitest::ProcessEvents();
  editor_ = qobject_cast<TLaterItemEditForm*>(character_->ItemEditWindow);
  EXPECT_NE(editor_, nullptr);
  return editor_;
}

const model::items::Item* LaterItemEditorTest::PlayerItemAt(model::items::Place place) {
  // Kept in read_ so that the item returned outlives the call; the next call replaces it.
  read_ = model::items::ReadItems(std::get<model::V96Record>(character_->Image));
  return model::items::ItemAt(read_.Lists->Lists[0], place);
}

void LaterItemEditorTest::DropCell(ui::DrawGrid* from, QPoint fromCell, ui::DrawGrid* to, QPoint toCell) {
  // The grid widget leads to the item list and area it shows.
  const auto found = std::ranges::find(editor_->Grids(), from, &TLaterItemEditForm::PlaceGrid::Grid);
  const TLaterItemEditForm::Choice pressed{found->List, {found->Where, fromCell.x(), fromCell.y()}};
  std::unique_ptr<QMimeData> data(editor_->DragDataOf(pressed));
  uitest::DropOnto(to, *data, CellCentre(to, toCell.x(), toCell.y()));
}

ui::Shape* LaterItemEditorTest::ShapeNamed(const QString& name) const { return editor_->findChild<ui::Shape*>(name); }
