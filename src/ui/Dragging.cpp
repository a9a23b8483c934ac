/*
 * Turns mouse events into the start of a drag, and lets one check decide both whether a drag is
 * accepted on its way and whether its drop is carried out.
 */
#include "Dragging.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "Events.h"

namespace ui {

void DragStart::Pressed(const QMouseEvent& event) {
  pressed_ = event.button() == Qt::LeftButton;
  from_ = event.position().toPoint();
}

bool DragStart::Moved(const QMouseEvent& event) {
  if (!pressed_ || !(event.buttons() & Qt::LeftButton)) return false;
  // The distance is horizontal plus vertical: with a start distance of 10, 6 across and 4 down is
  // enough.
  if ((event.position().toPoint() - from_).manhattanLength() < QApplication::startDragDistance()) return false;
  // Forgetting the press keeps its later moves from starting the drag again.
  pressed_ = false;
  return true;
}

namespace {
bool Takes(QDropEvent* event, const DropCheck& check) {
  return check && event->mimeData() && check(event->position().toPoint(), *event->mimeData());
}
}  // namespace

void AnswerDrag(QDropEvent* event, const DropCheck& check) {
  if (Takes(event, check) && (event->possibleActions() & Qt::MoveAction)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TakeDrop(QDropEvent* event, const DropCheck& check, const DropHandler& dropped) {
  if (!Takes(event, check) || !dropped) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  const QPoint at = event->position().toPoint();
  const QMimeData& data = *event->mimeData();
  // Through Fire, so an exception in the handler is reported instead of escaping into Qt's event
  // loop.
  Fire(Handler([&] { dropped(at, data); }));
}

}  // namespace ui
