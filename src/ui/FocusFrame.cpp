#include "FocusFrame.h"

#include <QPainter>

namespace ui {

void DrawFocusFrame(QPainter& painter, const QRect& bounds) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  // The pen runs along the inside of the rectangle it is given.
  const QRect frame = bounds.adjusted(2, 2, -3, -3);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(frame);
  QPen dots(Qt::black, 1, Qt::CustomDashLine);
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  painter.drawRect(frame);
  painter.restore();
}

}  // namespace ui
