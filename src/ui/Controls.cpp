/*
 * Gives a control its name, parent and rectangle from a Place, and chains a form's controls into
 * one keyboard order, pair by pair.
 */
#include "Controls.h"

#include <QWidget>

namespace ui {

void Position(QWidget* control, QWidget* parent, const Place& place) {
  control->setObjectName(QString::fromLatin1(place.Name));
  if (control->parentWidget() != parent) control->setParent(parent);
  control->setGeometry(place.Bounds);
  // One zero gives up both sizes: 80 by 0 loses its width too.
  if (place.Bounds.width() == 0 || place.Bounds.height() == 0) control->adjustSize();
}

void SetTabOrder(std::initializer_list<QWidget*> order) { SetTabOrder(std::vector<QWidget*>(order)); }

void SetTabOrder(const std::vector<QWidget*>& order) {
  QWidget* previous = nullptr;
  for (QWidget* control : order) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace ui
