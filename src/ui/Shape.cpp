#include "Shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ui {

Shape::Shape(QWidget* parent, const Place& place, ShapeKind kind) : QWidget(parent), kind_(kind) {
  setFocusPolicy(Qt::NoFocus);
  Position(this, parent, place);
}

void Shape::SetBrushColor(const QColor& color) {
  if (color == brush_) return;
  brush_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(brush_);
  // The pen runs along the inside of the bounds.
  const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (kind_) {
    case ShapeKind::Rectangle:
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
      break;
    case ShapeKind::RoundRect: {
      const qreal radius = std::min(bounds.width(), bounds.height()) / 8;
      painter.drawRoundedRect(bounds, radius, radius);
      break;
    }
    case ShapeKind::Circle: {
      const qreal diameter = std::min(bounds.width(), bounds.height());
      QRectF circle(0, 0, diameter, diameter);
      circle.moveCenter(bounds.center());
      painter.drawEllipse(circle);
      break;
    }
  }
}

void Shape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Fire(OnMouseDown, event->button());
}

}  // namespace ui
