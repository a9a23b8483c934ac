#pragma once
#include <functional>
#include <vector>

#include "Events.h"
#include "Panel.h"

namespace ui {

class Shape;

// A group box of shapes that the keyboard reaches, since a shape never takes
// the focus itself. The group takes the focus at its place in the keyboard
// order; the arrow keys move among its shapes in the order given, and the
// shape reached shows a focus frame. An arrow key reaching a shape, or Space
// or Return on the current one, fires OnSelectShape, as a click on the shape
// fires its OnMouseDown; a click makes that shape the current one too. Tab
// only brings the focus: it chooses nothing.
class ShapeGroup : public GroupBox {
  Q_OBJECT
 public:
  ShapeGroup(QWidget* parent, const Place& place, const QString& caption);

  // The shapes in keyboard order; the first is current to begin with.
  void SetShapes(std::vector<Shape*> shapes);
  int CurrentShape() const { return current_; }

  // (index in the order given): an arrow key reached that shape, or Space or
  // Return chose it.
  std::function<void(int)> OnSelectShape;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeCurrent(int index);
  void ShowFocusFrame(bool shown);
  std::vector<Shape*> shapes_;
  int current_ = 0;
};

}  // namespace ui
