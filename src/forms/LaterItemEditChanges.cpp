// The later release's item editor: its events, and the changes each makes as
// one step of the document (moves by drag and drop or Cut and Paste, delete,
// durability and quantity).
#include <QDrag>
#include <QKeySequence>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>
#include <QTextStream>

#include "ControlText.h"
#include "HeldItems.h"
#include "ItemFactsText.h"
#include "LaterItemEdit.h"
#include "model/items/ItemEdits.h"
#include "model/items/ItemPlaces.h"
#include "model/items/SharedStash.h"
#include "ui/Application.h"

using model::items::Area;
using model::items::Item;
using model::items::Place;

namespace {

// A drag names its window, the list and the place pressed: only the window
// that started it, still open, takes the item.
const QString DragFormat = "application/x-verdanex-item";

// Holds the place pressed rather than a pointer to the item, so the item is looked up again at
// each drag-over and at the drop.
struct DragStartPlace {
  int Serial = 0;
  TLaterItemEditForm::Choice From;
};

// Reads back the five numbers DragDataOf wrote: "3 0 1 5 2" is window 3, list 0, area number 1, X
// 5, Y 2. The stream keeps its first error, so one status check covers all five reads. The area is
// checked before it is cast to the enum; the list number is left to ItemAtPlace.
std::optional<DragStartPlace> DragStartOf(const QMimeData& data) {
  if (!data.hasFormat(DragFormat)) return std::nullopt;
  QString text = QString::fromLatin1(data.data(DragFormat));
  QTextStream in(&text);
  DragStartPlace start;
  int where = 0;
  in >> start.Serial >> start.From.List >> where >> start.From.At.X >> start.From.At.Y;
  if (in.status() != QTextStream::Ok || where < 0 || where > static_cast<int>(Area::Unknown)) return std::nullopt;
  start.From.At.Where = static_cast<Area>(where);
  return start;
}

void Tell(const QString& text, const QString& caption) {
  ui::Application().CurrentPrompts().Message(text, caption, ui::MessageIcon::None);
}

// The belt is not counted, although it is drawn as a grid: its places are slot numbers, for which
// Destination's column and row offsets mean nothing.
bool IsGrid(Area area) { return area == Area::Inventory || area == Area::Stash || area == Area::Cube; }

}  // namespace

// Needs the controls that CreatePlaces and the rest of the layout make, so it runs after them. The
// handlers copy the small PlaceGrid and PlaceShape structs, since the loop variables are gone when
// an event comes.
void TLaterItemEditForm::WireEvents() {
  for (const PlaceGrid& grid : grids_) {
    ui::DrawGrid* control = grid.Grid;
    control->OnDrawCell = [this, grid](int col, int row, QRect rect, bool) {
      const Choice place{grid.List, PlaceOfCell(grid.Where, col, row)};
      QPainter& canvas = grid.Grid->Canvas();
      canvas.fillRect(rect, FillOf(place));
      // Compares items, not places, so each cell the cut item covers is hatched, not just its
      // corner.
      const Item* cut = CutItem();
      if (cut && cut == model::items::ItemAt(lists_->Lists[static_cast<std::size_t>(grid.List)], place.At))
        canvas.fillRect(rect, QBrush(Qt::white, Qt::BDiagPattern));  // waits for Paste
    };
    control->OnSelectCell = [this, grid](int col, int row) { GridSelectCell(grid, col, row); };
    control->OnCellHint = [this, grid](int col, int row) {
      return HintOf({grid.List, PlaceOfCell(grid.Where, col, row)});
    };
    control->OnStartDrag = [this, grid](int col, int row) { StartDrag({grid.List, PlaceOfCell(grid.Where, col, row)}); };
    // Gives nothing for a point outside the cells, which refuses the drag there and makes a drop
    // do nothing.
    auto cellChoice = [grid](QPoint at) -> std::optional<Choice> {
      const std::optional<QPoint> cell = grid.Grid->CellAt(at);
      if (!cell) return std::nullopt;
      return Choice{grid.List, PlaceOfCell(grid.Where, cell->x(), cell->y())};
    };
    control->OnDragOver = [this, cellChoice](QPoint at, const QMimeData& data) {
      const std::optional<Choice> to = cellChoice(at);
      return to && TakesDrop(*to, data);
    };
    control->OnDrop = [this, cellChoice](QPoint at, const QMimeData& data) {
      if (const std::optional<Choice> to = cellChoice(at)) Drop(*to, data);
    };
  }
  for (const PlaceShape& shape : shapes_) {
    const Choice place{shape.List, {Area::Body, shape.Slot, 0}};
    shape.Shape->OnMouseDown = [this, shape](Qt::MouseButton) { ShapeMouseDown(shape); };
    shape.Shape->OnStartDrag = [this, place] { StartDrag(place); };
    shape.Shape->OnDragOver = [this, place](QPoint, const QMimeData& data) { return TakesDrop(place, data); };
    shape.Shape->OnDrop = [this, place](QPoint, const QMimeData& data) { Drop(place, data); };
  }
  // The group reports a shape by its index, which is used here as the position among that group's
  // shapes in the order of shapes_. The layout has to keep both orders the same. A group pointer
  // is null in a window that has no such group.
  for (ui::ShapeGroup* group : {EquippedGroupBox, MercenaryGroupBox}) {
    if (!group) continue;
    std::vector<PlaceShape> inGroup;
    for (const PlaceShape& shape : shapes_)
      if (shape.Shape->parentWidget() == group) inGroup.push_back(shape);
    group->OnSelectShape = [this, inGroup](int index) { ShapeMouseDown(inGroup[static_cast<std::size_t>(index)]); };
  }
  for (std::size_t tab = 0; tab < GoldEdits.size(); ++tab)
    GoldEdits[tab]->OnExit = [this, tab] { GoldEditExit(static_cast<int>(tab)); };
  DurabilityEdit->OnExit = [this] { DurabilityEditExit(); };
  QuantityEdit->OnExit = [this] { QuantityEditExit(); };
  LoadButton->OnClick = [this] { LoadButtonClick(); };
  SaveButton->OnClick = [this] { SaveButtonClick(); };
  DeleteButton->OnClick = [this] { DeleteButtonClick(); };
  // On the window and its places; an edit with the focus keeps the key for its text.
  auto* deleteKey = new QShortcut(QKeySequence::Delete, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(deleteKey, &QShortcut::activated, this, [this] { ui::Fire(DeleteButton, [this] { DeleteButtonClick(); }); });
}

// Callers change lists_ first; this hands the complete lists to the document as one step and then
// refreshes the window. A change without this call would not reach the record.
void TLaterItemEditForm::Commit(const QString& step) {
  Document->StoreItemLists(*lists_, step);
  ShowChosen();
}

// The cut is dropped before Commit, so the repaint it causes shows no hatching. It goes even when
// a different item moves. The choice follows the item to its new place.
void TLaterItemEditForm::MoveTo(Item& item, const Choice& to) {
  model::items::MoveItem(*lists_, item, lists_->Lists[static_cast<std::size_t>(to.List)], to.At);
  ForgetCut(serial_);
  chosen_ = to;
  Commit("Move item");
}

// Runs in the receiving window. Both windows' lists are changed before either document stores its
// own, and each document gets a separate step. Only a cut made in the source window is dropped;
// one held in this window stays.
void TLaterItemEditForm::MoveFrom(TLaterItemEditForm& from, Item& item, const Choice& to) {
  model::items::MoveItemAcross(*from.lists_, item, *lists_, lists_->Lists[static_cast<std::size_t>(to.List)], to.At);
  ForgetCut(from.serial_);
  chosen_ = to;
  from.Commit("Move item");
  Commit("Move item");
}

// The numbers and their order have to match what DragStartOf reads. The caller takes over the
// returned object; StartDrag passes it on to the QDrag.
QMimeData* TLaterItemEditForm::DragDataOf(const Choice& from) const {
  auto* data = new QMimeData;
  data->setData(DragFormat, QString("%1 %2 %3 %4 %5")
                                .arg(serial_)
                                .arg(from.List)
                                .arg(static_cast<int>(from.At.Where))
                                .arg(from.At.X)
                                .arg(from.At.Y)
                                .toLatin1());
  return data;
}

// An empty place starts no drag. exec returns when the drag has ended, so a drop on one of the
// windows is handled before this method returns.
void TLaterItemEditForm::StartDrag(const Choice& from) {
  if (!model::items::ItemAt(lists_->Lists[static_cast<std::size_t>(from.List)], from.At)) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(DragDataOf(from));
  drag->exec(Qt::MoveAction);
}

namespace {

// Where the dragged item goes: in a grid, the cell pressed lands on the cell
// dropped on, so its top-left corner moves by as much.
Place Destination(const Item& item, Place pressed, Place dropped) {
  // Example: an item with its corner at 3,1 is pressed at 4,2 and dropped on 7,3. The press was
  // 1,1 into the item, so its corner goes to 6,2. The result can be negative, as when the same
  // item is dropped on 0,0; TakesDrop passes it to PlaceIsFree. To or from a body or belt slot the
  // place dropped on is used as it is.
  if (!IsGrid(dropped.Where) || !IsGrid(pressed.Where)) return dropped;
  return {dropped.Where, dropped.X - (pressed.X - item.Facts.At.X), dropped.Y - (pressed.Y - item.Facts.At.Y)};
}

}  // namespace

// Another window's item comes only from a file of this one's file version.
bool TLaterItemEditForm::TakesDrop(const Choice& to, const QMimeData& data) const {
  // Each step yields nothing if the one before did: data of another kind, a window closed since, a
  // place now empty. An item found also means that `from` has its lists, so the version comparison
  // may read them.
  const std::optional<DragStartPlace> start = DragStartOf(data);
  const TLaterItemEditForm* from = start ? WindowOf(start->Serial) : nullptr;
  const Item* item = from ? from->ItemAtPlace(start->From) : nullptr;
  if (!item || from->lists_->Format->FileVersion != lists_->Format->FileVersion) return false;
  const Place place = Destination(*item, start->From.At, to.At);
  return model::items::PlaceIsFree(*lists_, lists_->Lists[static_cast<std::size_t>(to.List)], *item, place);
}

void TLaterItemEditForm::Drop(const Choice& to, const QMimeData& data) {
  // Checks again rather than relying on the last drag-over. Passing it means that the data parses,
  // the window is open and the item exists, which the dereferences below depend on.
  if (!TakesDrop(to, data)) return;
  const DragStartPlace start = *DragStartOf(data);
  TLaterItemEditForm& from = *WindowOf(start.Serial);
  Item* item = from.ItemAtPlace(start.From);
  const Choice place{to.List, Destination(*item, start.From.At, to.At)};
  if (&from != this) {
    MoveFrom(from, *item, place);
    return;
  }
  // Leaves before MoveTo, so that putting an item back down adds no step to undo.
  if (place.List == start.From.List && place.At == item->Facts.At) return;  // dropped where it lies
  MoveTo(*item, place);
}

// Removes nothing: the item stays in its list until it is pasted, and only its place is
// remembered. A new cut replaces the earlier one, whichever window made it.
void TLaterItemEditForm::CutChosenItem() {
  const Item* item = ChosenItem();
  if (!item) {
    Tell("There is no item in the chosen place to cut.", "Cut item");
    return;
  }
  if (TheCut())
    if (TLaterItemEditForm* other = WindowOf(TheCut()->Serial)) other->update();  // its hatching goes
  // Stores the item's own corner, not the cell chosen: with cell 4,2 chosen of an item lying at
  // 3,1, the cut holds 3,1. ShowChosen then repaints the grids with the hatching.
  TheCut() = HeldCut{serial_, {chosen_->List, item->Facts.At}};
  ShowChosen();
}

// Runs in the window that receives the item. The chosen place becomes the item's corner, with no
// offset as in a drag. The cut survives both messages below, so the user can choose a place and
// paste again.
void TLaterItemEditForm::PasteCutItem() {
  TLaterItemEditForm* from = TheCut() ? WindowOf(TheCut()->Serial) : nullptr;
  Item* item = from ? from->CutItem() : nullptr;
  if (!item) {
    Tell("No item is cut. Choose an item and press Ctrl+X, then choose a free place and press Ctrl+V.", "Paste item");
    return;
  }
  if (!chosen_) {
    Tell("Choose the free place for the " + QString::fromStdString(item->Facts.Name) + " first.", "Paste item");
    return;
  }
  if (from != this) {
    MoveFrom(*from, *item, *chosen_);
    return;
  }
  // Only the corner itself counts as the same place; choosing another cell the item covers goes on
  // to MoveTo.
  if (chosen_->List == TheCut()->At.List && chosen_->At == item->Facts.At) return;  // pasted where it lies
  MoveTo(*item, *chosen_);
}

void TLaterItemEditForm::DeleteButtonClick() {
  const Item* item = ChosenItem();
  if (!item) {
    Tell("There is no item in the chosen place to delete.", "Delete item");
    return;
  }
  // The question names the place of the item's corner, which may differ from the cell chosen. No
  // is the default answer.
  const model::items::ItemList& list = lists_->Lists[static_cast<std::size_t>(chosen_->List)];
  const QString sockets = item->Socketed.empty() ? QString() : " What sits in its sockets goes with it.";
  const ui::Question question{"Delete " + forms::ItemWords(*item) + " from " + forms::PlaceWords(list, item->Facts.At) +
                                  "?" + sockets,
                              "Delete item", {ui::Answer::Yes, ui::Answer::No}, ui::Answer::No};
  if (ui::Application().CurrentPrompts().Ask(question) != ui::Answer::Yes) return;
  // Has to come before RemoveItem, while the item can still be found at its place. A cut of
  // another item is kept.
  if (CutItem() == item) ForgetCut(serial_);
  model::items::RemoveItem(*lists_, *item);
  Commit("Delete item");
}

// Shared by durability and quantity. The setter returns the number it stored, which replaces the
// text typed. The item's bytes are copied beforehand and compared afterwards, so leaving the edit
// without a real change adds no step. Text that is no integer throws before anything is changed.
void TLaterItemEditForm::CommitNumber(ui::Edit* edit, int (*set)(model::items::ItemLists&, Item&, int),
                                      const QString& step) {
  Item* item = ChosenItem();
  if (!item) return;
  const std::int32_t value = forms::IntegerIn(*edit);
  const std::vector<std::uint8_t> bytes = item->Bytes;
  const int stored = set(*lists_, *item, value);
  edit->SetText(QString::number(stored));
  if (item->Bytes != bytes) Commit(step);
}

void TLaterItemEditForm::GoldEditExit(int tab) {
  ui::Edit* edit = GoldEdits[static_cast<std::size_t>(tab)];
  model::items::ItemList& list = lists_->Lists[static_cast<std::size_t>(tab)];
  const std::int32_t value = forms::IntegerIn(*edit);
  // Checked before the cast to unsigned, which would turn -1 into 4294967295. The exception leaves
  // the lists as they were.
  if (value < 0) throw model::ConversionError("The gold of a stash tab cannot be less than 0");
  // Leaving the edit with the same amount makes no step.
  if (static_cast<std::uint32_t>(value) == model::items::StashGold(list)) return;
  model::items::SetStashGold(list, static_cast<std::uint32_t>(value));
  // Tabs count from 0 in the code and from 1 in the step's name, so index 0 reads "Gold in stash
  // tab 1".
  Commit(QString("Gold in stash tab %1").arg(tab + 1));
}

void TLaterItemEditForm::DurabilityEditExit() { CommitNumber(DurabilityEdit, &model::items::SetDurability, "Durability"); }

void TLaterItemEditForm::QuantityEditExit() { CommitNumber(QuantityEdit, &model::items::SetQuantity, "Quantity"); }
