// The character window's items: their count, and the "Edit Items" button
// (at most one item editor per character).
#include "ChildWin.h"
#include "itemedit.h"
#include "ui/MdiFrame.h"

void TMDIChild::WireItemEvents() {
  ItemEditButton->OnClick = [this] { ItemEditButtonClick(); };
}

void TMDIChild::ItemEditButtonClick() {
  if (ItemEditWindow) {
    Frame()->BringToFront(ItemEditWindow);
    return;
  }
  // CharacterWindow is set by the constructor, before FormCreate reaches the items.
  ItemEditWindow = Frame()->CreateChild<TItemEditForm>(this);
}

void TMDIChild::ShowItemCount() {
  ItemCountCaption->SetCaption("Number of items: " + QString::number(Character().ItemCount()));
}
