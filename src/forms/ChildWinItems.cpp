// The character window's items: their count, and the "Edit Items" button
// (at most one item editor per character, of its release's kind).
#include <variant>

#include "ChildWin.h"
#include "CharacterImage.h"
#include "LaterItemEdit.h"
#include "itemedit.h"
#include "model/items/V96Items.h"
#include "ui/MdiFrame.h"

namespace {

// The lists of a later release's character, in the save image of its window.
class CharacterItems : public forms::ItemDocument {
 public:
  explicit CharacterItems(TMDIChild& window) : window_(window) {}
  QString ItemFileName() const override { return window_.ShownFileName(); }
  model::items::ItemListsRead ReadItemLists() const override {
    return model::items::ReadItems(std::get<model::V96Record>(window_.Image));
  }
  void StoreItemLists(const model::items::ItemLists& lists, const QString& step) override {
    model::V96Record& record = std::get<model::V96Record>(window_.Image);
    model::items::StoreItems(record, lists);
    model::SealV96Record(record);
    window_.ItemsStored(step);
  }

 private:
  TMDIChild& window_;
};

}  // namespace

void TMDIChild::WireItemEvents() {
  ItemEditButton->OnClick = [this] { ItemEditButtonClick(); };
}

void TMDIChild::ItemEditButtonClick() {
  if (ItemEditWindow) {
    Frame()->BringToFront(ItemEditWindow);
    return;
  }
  // CharacterWindow is set by the constructor, before FormCreate reaches the items.
  if (std::holds_alternative<model::V96Record>(Image))
    ItemEditWindow = Frame()->CreateChild<TLaterItemEditForm>(this, std::make_unique<CharacterItems>(*this));
  else
    ItemEditWindow = Frame()->CreateChild<TItemEditForm>(this);
  if (ItemEditWindow->IsClosing()) ItemEditWindow = nullptr;
}

void TMDIChild::ItemsStored(const QString& step) {
  model::RecordImage image = forms::StepOf(Image, &History.Current().Bytes);
  SetModifiedMark(image.Bytes != DiskBytes || ShowsRefusedEntry());
  if (!RestoringRecord && History.Commit(std::move(image), step.toStdString())) emit HistoryChanged();
  ShowItemCount();
}

void TMDIChild::ShowItemCount() {
  ItemCountCaption->SetCaption("Number of items: " + QString::number(Character().ItemCount()));
}
