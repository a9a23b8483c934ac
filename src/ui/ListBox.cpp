/*
 * Shows read-only lines, replaced as a whole and only when they differ.
 */
#include "ListBox.h"

namespace ui {

ListBox::ListBox(QWidget* parent, const Place& place) : QListWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  Position(this, parent, place);
}

QStringList ListBox::Lines() const {
  QStringList lines;
  for (int row = 0; row < count(); ++row) lines.append(item(row)->text());
  return lines;
}

void ListBox::SetLines(const QStringList& lines) {
  // Refilling would lose the scroll position, so an unchanged list is left alone.
  if (lines == Lines()) return;
  clear();
  addItems(lines);
}

}  // namespace ui
