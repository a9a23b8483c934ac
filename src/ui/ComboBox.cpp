/*
 * Keeps the selection of a drop-down in the program's hands: nothing is selected at first, or
 * merely because an item arrives, and only a person's pick reaches OnChange.
 */
#include "ComboBox.h"

namespace ui {

ComboBox::ComboBox(QWidget* parent, const Place& place, const QStringList& items) : QComboBox(parent) {
  setEditable(false);
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(8);
  addItems(items);
  setCurrentIndex(-1);
  Position(this, parent, place);
  // QComboBox emits activated for a person's pick, even of the item already selected, and not for
  // setCurrentIndex.
  connect(this, &QComboBox::activated, this, [this] { Fire(this, OnChange); });
}

void ComboBox::SetItemIndex(int index) { setCurrentIndex(index); }

void ComboBox::ClearItems() { clear(); }

void ComboBox::AddItem(const QString& text) { InsertItem(count(), text); }

void ComboBox::InsertItem(int index, const QString& text) {
  const bool unselected = currentIndex() < 0;
  insertItem(index, text);
  // QComboBox selects the first item put into an empty list.
  if (unselected) setCurrentIndex(-1);
}

void ComboBox::DeleteItem(int index) {
  // Compared before the removal, which moves the current index to a neighbour.
  const bool selected = index == currentIndex();
  removeItem(index);
  if (selected) setCurrentIndex(-1);
}

}  // namespace ui
