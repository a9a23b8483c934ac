// The later release's item editor: reading the lists, colouring cells and
// body slots, choosing a place and showing the item chosen.
#include "LaterItemEdit.h"

#include "ChildWin.h"
#include "HeldItems.h"
#include "ItemFactsText.h"
#include "ItemPlaces.h"
#include "itemedit.h"
#include "model/items/ItemPlaces.h"
#include "model/items/SharedStash.h"
#include "ui/Application.h"

using model::items::Area;
using model::items::Item;
using model::items::Place;

// The delegated constructor gets the bare pointer while `document` still owns the object. Moving
// the owner afterwards does not move the object, so Document stays valid. CharacterWindow is set
// here because the other constructor passes nothing for it.
TLaterItemEditForm::TLaterItemEditForm(TMDIChild* characterWindow, std::unique_ptr<forms::ItemDocument> document)
    : TLaterItemEditForm(document.get()) {
  CharacterWindow = characterWindow;
  ownedDocument_ = std::move(document);
}

TLaterItemEditForm::TLaterItemEditForm(forms::ItemDocument* document)
    : TItemWindow(nullptr), Document(document), OpenDialog1(DesignedOpenDialog({})), SaveDialog1(DesignedSaveDialog({})) {
  // Serials count up from 1 and are not reused, so a cut or drag that names a closed window cannot
  // reach a newer one by mistake.
  static int serials = 0;
  serial_ = ++serials;
  OpenItemWindows()[serial_] = this;
  SetCaption(TItemEditForm::DesignedCaption);
  // The character window holds a pointer to this one, which has to be cleared when this one
  // closes.
  OnClose = [this] {
    if (CharacterWindow) CharacterWindow->ItemEditWindow = nullptr;
  };
}

// After this WindowOf finds nothing for the serial, and a cut made here is gone for the other
// windows too.
TLaterItemEditForm::~TLaterItemEditForm() {
  OpenItemWindows().erase(serial_);
  ForgetCut(serial_);
}

TLaterItemEditForm* TLaterItemEditForm::WindowOf(int serial) {
  const auto found = OpenItemWindows().find(serial);
  return found == OpenItemWindows().end() ? nullptr : found->second;
}

// The places depend on the lists, so the controls come once they are read
// (and once a document that derives from this window is whole).
void TLaterItemEditForm::FormCreate() {
  // Nothing is created or wired until the lists are read. On failure lists_ stays empty, which
  // ItemAtPlace checks for when another window asks.
  model::items::ItemListsRead read = Document->ReadItemLists();
  if (!read.Lists) {
    ui::Application().CurrentPrompts().Message(
        "The items of " + Document->ItemFileName() + " cannot be read, so they cannot be shown: " +
            QString::fromStdString(read.Reason) + ". Nothing was changed.",
        "Items not read", ui::MessageIcon::None);
    Close();
    return;
  }
  lists_ = std::move(read.Lists);
  CreatePlaces();
  SetTabOrder();
  WireEvents();
  ShowCaption();
  ShowChosen();
}

void TLaterItemEditForm::ShowCaption() {
  SetCaption(Document->ItemFileName() + ": " + TItemEditForm::DesignedCaption);
}

void TLaterItemEditForm::ItemsReplaced() {
  model::items::ItemListsRead read = Document->ReadItemLists();
  if (!read.Lists) return;  // the record read before; its lists read then, and nothing else changes them
  lists_ = std::move(read.Lists);
  // The cut is remembered as a place, and after the replacement another item may lie there.
  // chosen_ is a place as well, but it may stay: it then shows whatever lies there now.
  ForgetCut(serial_);
  ShowChosen();
}

// Turns a cell of a grid into a place. A belt cell becomes a single slot number: column 1, row 2
// is slot 2 * 4 + 1 = 9. The other areas keep column and row as X and Y.
Place TLaterItemEditForm::PlaceOfCell(Area where, int col, int row) {
  // Slot row * 4 + column, as the first release's belt grid and verdanex-cli number it.
  if (where == Area::Belt) return {Area::Belt, row * 4 + col, 0};
  return {where, col, row};
}

// Looks the item up anew on each call, since only the place is kept; the result is nothing when no
// place is chosen or the chosen one is empty.
Item* TLaterItemEditForm::ChosenItem() const {
  if (!chosen_) return nullptr;
  return model::items::ItemAt(lists_->Lists[static_cast<std::size_t>(chosen_->List)], chosen_->At);
}

// Answers for this window's own cut alone. PasteCutItem therefore finds the window by its serial
// first and then asks that window.
Item* TLaterItemEditForm::CutItem() const {
  const std::optional<HeldCut>& cut = TheCut();
  return cut && cut->Serial == serial_ ? ItemAtPlace(cut->At) : nullptr;
}

// Unlike the other lookups this one checks the list number, because a place read back from drag
// data can hold any number.
Item* TLaterItemEditForm::ItemAtPlace(const Choice& place) const {
  if (!lists_ || place.List < 0 || static_cast<std::size_t>(place.List) >= lists_->Lists.size()) return nullptr;
  return model::items::ItemAt(lists_->Lists[static_cast<std::size_t>(place.List)], place.At);
}

QColor TLaterItemEditForm::FillOf(const Choice& place) const {
  const Item* item = model::items::ItemAt(lists_->Lists[static_cast<std::size_t>(place.List)], place.At);
  const Item* chosen = ChosenItem();
  // Items are compared by identity and empty places by position. Choosing one cell of an item that
  // covers 2 by 3 cells turns all six yellow, while choosing an empty cell turns just that one
  // gray.
  const bool isChosen = item ? item == chosen : chosen_ == place;
  if (isChosen) return item ? itemplaces::Yellow : itemplaces::Gray;
  return item ? itemplaces::Navy : itemplaces::Silver;
}

QString TLaterItemEditForm::HintOf(const Choice& place) const {
  const Item* item = model::items::ItemAt(lists_->Lists[static_cast<std::size_t>(place.List)], place.At);
  return item ? forms::ItemHint(*item) : QString();
}

void TLaterItemEditForm::GridSelectCell(const PlaceGrid& grid, int col, int row) {
  Choose({grid.List, PlaceOfCell(grid.Where, col, row)});
}

void TLaterItemEditForm::ShapeMouseDown(const PlaceShape& shape) { Choose({shape.List, {Area::Body, shape.Slot, 0}}); }

void TLaterItemEditForm::Choose(const Choice& place) {
  chosen_ = place;
  ShowChosen();
}

// Brings the whole window up to date with lists_ and chosen_, and so runs after every choice and
// change. Grids are only asked to repaint, as their cells fetch colours while drawing; shapes hold
// their colour and tooltip and get both set here. Gold edits are matched to lists by index, so
// edit 0 shows the gold of list 0.
void TLaterItemEditForm::ShowChosen() {
  ShowDetails(ChosenItem());
  for (std::size_t tab = 0; tab < GoldEdits.size(); ++tab)
    GoldEdits[tab]->SetText(QString::number(model::items::StashGold(lists_->Lists[tab])));
  for (const PlaceGrid& grid : grids_) grid.Grid->update();
  for (const PlaceShape& shape : shapes_) {
    const Choice place{shape.List, {Area::Body, shape.Slot, 0}};
    shape.Shape->SetBrushColor(FillOf(place));
    shape.Shape->setToolTip(HintOf(place));
  }
}

void TLaterItemEditForm::ShowDetails(const Item* item) {
  // Empty facts stand in when there is no item, so the texts below can be built without a null
  // check each; `shown` and `number` then blank them.
  const model::items::ItemFacts none;
  const model::items::ItemFacts& facts = item ? item->Facts : none;
  auto shown = [item](const QString& text) { return item ? text : QString(); };
  auto number = [item](const std::optional<int>& value) {
    return item && value ? QString::number(*value) : QString();
  };
  NameText->SetCaption(shown(QString::fromStdString(facts.Name)));
  QualityText->SetCaption(shown(forms::QualityText(facts)));
  // Without a quality the label stays empty instead of showing a level.
  ItemLevelText->SetCaption(item && facts.ItemQuality ? QString::number(facts.ItemLevel) : QString());
  FlagsText->SetCaption(shown(forms::FlagsText(facts)));
  SocketsText->SetCaption(item ? forms::SocketsText(*item) : QString());
  DefenceText->SetCaption(number(facts.Defence));
  DurabilityEdit->SetText(number(facts.Durability));
  // The edit opens only when the facts say where the durability is stored; the quantity below
  // follows the same rule.
  DurabilityEdit->setEnabled(item && facts.DurabilityAt);
  MaxDurabilityText->SetCaption(item && facts.MaxDurability ? " / " + QString::number(*facts.MaxDurability) : QString());
  QuantityEdit->SetText(number(facts.Quantity));
  QuantityEdit->setEnabled(item && facts.QuantityAt);
  PropertiesList->SetLines(item ? forms::PropertyLines(facts) : QStringList());
  DeleteButton->setEnabled(item != nullptr);
}
