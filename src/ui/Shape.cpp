/*
 * Paints a rectangle, rounded rectangle or circle and passes mouse and drag events on to handlers.
 * Setters repaint only on a real change. A press is noted in drag_, and later moves are measured
 * by it until they amount to a drag.
 */
#include "Shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "FocusFrame.h"

namespace ui {

Shape::Shape(QWidget* parent, const Place& place, ShapeKind kind) : QWidget(parent), kind_(kind) {
  setFocusPolicy(Qt::NoFocus);
  // Qt sends no drag or drop events to a widget without this.
  setAcceptDrops(true);
  Position(this, parent, place);
}

void Shape::SetBrushColor(const QColor& color) {
  if (color == brush_) return;
  brush_ = color;
  update();
}

void Shape::SetFocusFrame(bool shown) {
  if (shown == focusFrame_) return;
  focusFrame_ = shown;
  update();
}

// Aliased, as the designer's shapes are; the pen runs along the inside of the bounds.
void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(brush_);
  // A one-pixel outline reaches one pixel past the rectangle's size, so a 40-pixel width is drawn
  // as 39 to keep the right edge visible.
  const QRect bounds = rect().adjusted(0, 0, -1, -1);
  switch (kind_) {
    case ShapeKind::Rectangle:
      painter.drawRect(bounds);
      break;
    case ShapeKind::RoundRect: {
      // An eighth of the shorter side, rounded down: 40 by 24 gives 3.
      const int radius = std::min(width(), height()) / 8;
      painter.drawRoundedRect(bounds, radius, radius);
      break;
    }
    case ShapeKind::Circle: {
      const int diameter = std::min(width(), height());
      QRect circle(0, 0, diameter, diameter);
      // In a 60 by 40 shape the 40-pixel circle starts at x 10, y 0.
      circle.moveCenter(rect().center());
      painter.drawEllipse(circle.adjusted(0, 0, -1, -1));
      break;
    }
  }
  if (focusFrame_) DrawFocusFrame(painter, rect());
}

void Shape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Noted before the handler runs, so drag_ knows the press whatever OnMouseDown does.
  drag_.Pressed(*event);
  Fire(OnMouseDown, event->button());
}

void Shape::mouseMoveEvent(QMouseEvent* event) {
  if (drag_.Moved(*event)) Fire(OnStartDrag);
}

void Shape::dragEnterEvent(QDragEnterEvent* event) { AnswerDrag(event, OnDragOver); }

void Shape::dragMoveEvent(QDragMoveEvent* event) { AnswerDrag(event, OnDragOver); }

void Shape::dropEvent(QDropEvent* event) { TakeDrop(event, OnDragOver, OnDrop); }

}  // namespace ui
