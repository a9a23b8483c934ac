#pragma once
#include <QListWidget>
#include <QStringList>

#include "Controls.h"

namespace ui {

// A list of lines to read: the keyboard reaches it and scrolls it; nothing in
// it is chosen or changed.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, const Place& place);
  QStringList Lines() const;
  void SetLines(const QStringList& lines);
};

}  // namespace ui
