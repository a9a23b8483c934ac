#pragma once
#include <QStringList>
#include <QTabWidget>

#include "Controls.h"

namespace ui {

// Pages behind tabs, one shown at a time; Ctrl+Tab and a click on a tab turn
// them. Each page is a plain widget that holds its controls at their places.
class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  PageControl(QWidget* parent, const Place& place, const QStringList& captions);
  QWidget* Page(int index) const { return widget(index); }
};

}  // namespace ui
