#pragma once
#include <QComboBox>
#include <QStringList>

#include "Controls.h"
#include "Events.h"

namespace ui {

// A drop-down list that cannot be typed into. OnChange fires only when the
// person picks an item, by mouse or keyboard; setting ItemIndex fires nothing.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(QWidget* parent, const Place& place, const QStringList& items = {});

  int ItemIndex() const { return currentIndex(); }  // -1: nothing selected
  void SetItemIndex(int index);

  int ItemCount() const { return count(); }
  QString ItemText(int index) const { return itemText(index); }
  void ClearItems();
  void AddItem(const QString& text);
  // Removing the selected item leaves nothing selected.
  void DeleteItem(int index);
  void InsertItem(int index, const QString& text);

  Handler OnChange;
};

}  // namespace ui
