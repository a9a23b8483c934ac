/*
 * Notes, from the focus events of the control it filters, whether Tab brought the focus, and runs
 * the handler only when Arrived is called later. The flag is cleared before the handler runs, so
 * one arrival fires once.
 */
#include "TabEntry.h"

#include <QFocusEvent>
#include <QWidget>

namespace ui {

TabEntry::TabEntry(QWidget* control, Handler onEntry) : QObject(control), onEntry_(std::move(onEntry)) {
  control->installEventFilter(this);
}

TabEntry* TabEntry::Of(const QWidget* control) {
  return control ? control->findChild<TabEntry*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TabEntry::Arrived() {
  if (!byTab_) return;
  byTab_ = false;
  Fire(onEntry_);
}

bool TabEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) byTab_ = static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason;
  if (event->type() == QEvent::FocusOut) byTab_ = false;
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
