/*
 * Plain-text label that resizes to new captions unless given a size or wrapped.
 */
#include "Label.h"

namespace ui {

Label::Label(QWidget* parent, const Place& place, const QString& caption) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(caption);
  // One zero side is enough: 120 by 0 counts.
  autoSize_ = place.Bounds.width() == 0 || place.Bounds.height() == 0;
  Position(this, parent, place);
}

void Label::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  if (autoSize_) adjustSize();
}

void Label::SetWordWrap(bool wrap) {
  // Turning wrap off later does not bring auto-sizing back.
  autoSize_ = autoSize_ && !wrap;
  setWordWrap(wrap);
}

void Label::SetAlignment(Qt::Alignment alignment) { setAlignment(alignment); }

}  // namespace ui
