#pragma once
// What a grid or a shape does with a drag: it starts one once a press has
// moved far enough, and asks its form whether to take what is dragged over it
// and what to do when it is dropped.
#include <QPoint>
#include <functional>

class QDropEvent;
class QMimeData;
class QMouseEvent;

namespace ui {

// (where in the control, what is dragged): whether the control takes it there.
using DropCheck = std::function<bool(QPoint, const QMimeData&)>;
// (where in the control, what was dropped).
using DropHandler = std::function<void(QPoint, const QMimeData&)>;

// Follows a left-button press until it has moved far enough to be a drag.
class DragStart {
 public:
  void Pressed(const QMouseEvent& event);
  // True once, on the move that makes the press a drag; the press's point is then From().
  bool Moved(const QMouseEvent& event);
  QPoint From() const { return from_; }

 private:
  QPoint from_;
  bool pressed_ = false;
};

// For a drag entering or moving over the control: accepted as a move where `check` says so.
void AnswerDrag(QDropEvent* event, const DropCheck& check);
// For the drop: `dropped` runs where `check` still says so, with the report of what escapes it.
void TakeDrop(QDropEvent* event, const DropCheck& check, const DropHandler& dropped);

}  // namespace ui
