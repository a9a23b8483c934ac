/*
 * Sets up two containers placed by Position: a frame with an optional one-pixel bevel, and a
 * captioned group box.
 */
#include "Panel.h"

namespace ui {

namespace {
int FrameStyleOf(Bevel bevel) {
  switch (bevel) {
    case Bevel::Lowered:
      return QFrame::Panel | QFrame::Sunken;
    case Bevel::Raised:
      return QFrame::Panel | QFrame::Raised;
    case Bevel::None:
      // None leaves the switch for the frameless result below, as would a value outside the enum.
      break;
  }
  return QFrame::NoFrame;
}
}  // namespace

Panel::Panel(QWidget* parent, const Place& place, Bevel outer) : QFrame(parent) {
  setFrameStyle(FrameStyleOf(outer));
  setLineWidth(1);
  Position(this, parent, place);
}

GroupBox::GroupBox(QWidget* parent, const Place& place, const QString& caption) : QGroupBox(caption, parent) {
  Position(this, parent, place);
}

}  // namespace ui
