#pragma once
#include <QRect>

class QPainter;

namespace ui {

// The frame that shows which cell or figure has the keyboard focus, drawn two
// pixels inside `bounds`: black dots on white, so that it shows on a dark fill
// as well as on a light one.
void DrawFocusFrame(QPainter& painter, const QRect& bounds);

}  // namespace ui
