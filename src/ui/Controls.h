#pragma once
#include <vector>
// Every control is placed the way the form designer placed it: a parent, a
// name, and a rectangle (left, top, width, height). A zero width or height
// sizes the control to its text, as a designer's auto-sized label.
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

struct Place {
  const char* Name;
  QRect Bounds;
};

// Gives a new control its object name and designed place.
void Position(QWidget* control, QWidget* parent, const Place& place);

// Sets the keyboard order of the form, first to last.
void SetTabOrder(std::initializer_list<QWidget*> order);
void SetTabOrder(const std::vector<QWidget*>& order);

}  // namespace ui
