#include "LaterItemEditorFixture.h"

#include <QMimeData>

#include "ui/MdiFrame.h"

#include "model/items/ItemPlaces.h"
#include "model/items/V96Items.h"

SaveItems::SaveItems(const QString& name, std::vector<std::uint8_t> file)
    : Record(*model::ReadV96Record(std::move(file)).Record), name_(name) {}

model::items::ItemListsRead SaveItems::ReadItemLists() const { return model::items::ReadItems(Record); }

void SaveItems::StoreItemLists(const model::items::ItemLists& lists, const QString& step) {
  Tails.push_back(Record.Tail);
  model::items::StoreItems(Record, lists);
  Steps.push_back(step);
}

void SaveItems::Undo(TLaterItemEditForm& window) {
  Record.Tail = Tails.back();
  Tails.pop_back();
  Steps.pop_back();
  window.ItemsReplaced();
}

TLaterItemEditForm* LaterItemEditorTest::Open(const std::string& save) {
  document_ = std::make_unique<SaveItems>(QString::fromStdString(save), fixture::RealSave(save));
  editor_ = main_->MdiFrame->CreateChild<TLaterItemEditForm>(document_.get());
  uitest::ProcessEvents();
  return editor_;
}

const model::items::Item* LaterItemEditorTest::PlayerItemAt(model::items::Place place) const {
  static model::items::ItemListsRead read;  // the items stay alive for the test's checks
  read = document_->ReadItemLists();
  return model::items::ItemAt(read.Lists->Lists[0], place);
}

void LaterItemEditorTest::DropCell(ui::DrawGrid* from, QPoint fromCell, ui::DrawGrid* to, QPoint toCell) {
  const auto found = std::ranges::find(editor_->Grids(), from, &TLaterItemEditForm::PlaceGrid::Grid);
  // The belt's cells are numbered otherwise; its items are dragged by their shape-less slots in no test.
  const TLaterItemEditForm::Choice pressed{found->List, {found->Where, fromCell.x(), fromCell.y()}};
  std::unique_ptr<QMimeData> data(editor_->DragDataOf(pressed));
  uitest::DropOnto(to, *data, CellCentre(to, toCell.x(), toCell.y()));
}

ui::Shape* LaterItemEditorTest::ShapeNamed(const QString& name) const { return editor_->findChild<ui::Shape*>(name); }
