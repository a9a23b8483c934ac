#pragma once
#include <QColor>
#include <QWidget>

#include "Controls.h"
#include "Dragging.h"
#include "Events.h"

namespace ui {

enum class ShapeKind { Rectangle, RoundRect, Circle };

// A filled figure; never takes the focus. OnMouseDown fires for any button.
class Shape : public QWidget {
  Q_OBJECT
 public:
  Shape(QWidget* parent, const Place& place, ShapeKind kind);
  ShapeKind Kind() const { return kind_; }
  QColor BrushColor() const { return brush_; }
  void SetBrushColor(const QColor& color);
  // Set by the group that leads the keyboard to this shape (ShapeGroup).
  bool HasFocusFrame() const { return focusFrame_; }
  void SetFocusFrame(bool shown);

  std::function<void(Qt::MouseButton)> OnMouseDown;
  // A left-button press on the shape has moved far enough to be a drag.
  Handler OnStartDrag;
  // What is dragged over the shape and dropped on it.
  DropCheck OnDragOver;
  DropHandler OnDrop;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  ShapeKind kind_;
  QColor brush_ = Qt::white;
  bool focusFrame_ = false;
  DragStart drag_;
};

}  // namespace ui
