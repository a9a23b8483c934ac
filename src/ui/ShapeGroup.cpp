#include "ShapeGroup.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "Events.h"
#include "Shape.h"

namespace ui {

ShapeGroup::ShapeGroup(QWidget* parent, const Place& place, const QString& caption)
    : GroupBox(parent, place, caption) {
  // Tab only: a click on a shape leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
}

void ShapeGroup::SetShapes(std::vector<Shape*> shapes) {
  for (Shape* shape : shapes_) shape->removeEventFilter(this);
  ShowFocusFrame(false);
  shapes_ = std::move(shapes);
  current_ = 0;
  for (Shape* shape : shapes_) shape->installEventFilter(this);
  ShowFocusFrame(hasFocus());
}

void ShapeGroup::focusInEvent(QFocusEvent* event) {
  GroupBox::focusInEvent(event);
  ShowFocusFrame(true);
}

void ShapeGroup::focusOutEvent(QFocusEvent* event) {
  GroupBox::focusOutEvent(event);
  ShowFocusFrame(false);
}

// A group box takes Space for its own check mark before keyPressEvent sees
// it; this group has none, and Space chooses a shape instead.
bool ShapeGroup::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return GroupBox::event(event);
}

void ShapeGroup::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      step = 1;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // chooses the current shape, as a click on it does
      if (current_ < static_cast<int>(shapes_.size())) Fire(OnSelectShape, current_);
      return;
    default:
      GroupBox::keyPressEvent(event);
      return;
  }
  if (shapes_.empty()) return;
  const int index = std::clamp(current_ + step, 0, static_cast<int>(shapes_.size()) - 1);
  if (index == current_) return;
  MakeCurrent(index);
  Fire(OnSelectShape, index);
}

// A press on a shape makes it current, without a select of its own: the
// shape's OnMouseDown is the click's.
bool ShapeGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto found = std::ranges::find(shapes_, watched);
    if (found != shapes_.end()) MakeCurrent(static_cast<int>(found - shapes_.begin()));
  }
  return GroupBox::eventFilter(watched, event);
}

void ShapeGroup::MakeCurrent(int index) {
  ShowFocusFrame(false);
  current_ = index;
  ShowFocusFrame(hasFocus());
}

void ShapeGroup::ShowFocusFrame(bool shown) {
  if (current_ < static_cast<int>(shapes_.size())) shapes_[static_cast<std::size_t>(current_)]->SetFocusFrame(shown);
}

}  // namespace ui
