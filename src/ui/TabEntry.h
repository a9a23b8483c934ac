#pragma once
// What a control does when Tab brings the focus to it: a grid chooses its
// current cell, as a click on it would. It runs once the control that had the
// focus has been left, so that an edit's OnExit comes first, as it does before
// a click is handled. The application's focus tracking calls Arrived.
#include <QObject>

#include "Events.h"

class QWidget;

namespace ui {

class TabEntry : public QObject {
  Q_OBJECT
 public:
  TabEntry(QWidget* control, Handler onEntry);
  // The entry of `control`, or nothing.
  static TabEntry* Of(const QWidget* control);
  // The focus has reached the control and the old one is done: runs the entry
  // if Tab (not Shift+Tab, a click or a window's activation) brought it.
  void Arrived();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handler onEntry_;
  bool byTab_ = false;
};

}  // namespace ui
