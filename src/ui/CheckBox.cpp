/*
 * A Qt check box that passes its toggled signal on to OnClick and takes clicks over its whole
 * rectangle.
 */
#include "CheckBox.h"

namespace ui {

CheckBox::CheckBox(QWidget* parent, const Place& place, const QString& caption) : QCheckBox(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  Position(this, parent, place);
  connect(this, &QCheckBox::toggled, this, [this] { Fire(this, OnClick); });
}

// Setting the state it already has emits no toggled, so OnClick stays silent.
void CheckBox::SetChecked(bool checked) { setChecked(checked); }

void CheckBox::SetCaption(const QString& caption) { setText(caption); }

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace ui
