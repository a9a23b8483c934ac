// The character window's items: their count, and the "Edit Items" button
// (at most one item editor per character).
#include "ChildWin.h"
#include "LaterItemEdit.h"
#include "itemedit.h"
#include "model/items/V96Items.h"
#include "ui/MdiFrame.h"

void TMDIChild::WireItemEvents() {
  ItemEditButton->OnClick = [this] { ItemEditButtonClick(); };
}

void TMDIChild::ItemEditButtonClick() {
  // A later release's items are bit records: their editor works on this window's lists.
  if (!std::holds_alternative<model::CharacterRecord>(Image)) {
    if (LaterItemWindow) Frame()->BringToFront(LaterItemWindow);
    else LaterItemWindow = Frame()->CreateChild<TLaterItemEditForm>(static_cast<forms::ItemDocument*>(this));
    return;
  }
  if (ItemEditWindow) {
    Frame()->BringToFront(ItemEditWindow);
    return;
  }
  // CharacterWindow is set by the constructor, before FormCreate reaches the items.
  ItemEditWindow = Frame()->CreateChild<TItemEditForm>(this);
}

model::items::ItemListsRead TMDIChild::ReadItemLists() const {
  if (const auto* record = std::get_if<model::V96Record>(&Image)) return model::items::ReadItems(*record);
  return {std::nullopt, "this release's items are carried unchanged", 0};
}

void TMDIChild::StoreItemLists(const model::items::ItemLists& lists, const QString& step) {
  if (auto* record = std::get_if<model::V96Record>(&Image)) {
    model::items::StoreItems(*record, lists);
    namedStep_ = step;
    ShowItemCount();
  }
}

void TMDIChild::ShowItemCount() {
  ItemCountCaption->SetCaption("Number of items: " + QString::number(Character().ItemCount()));
}
