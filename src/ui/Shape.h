#pragma once
#include <QColor>
#include <QWidget>

#include "Controls.h"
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ShapeKind kind_;
  QColor brush_ = Qt::white;
  bool focusFrame_ = false;
};

}  // namespace ui
