#pragma once
#include <QCheckBox>

#include "Controls.h"
#include "Events.h"

namespace ui {

// OnClick fires whenever Checked changes, by the person or by code.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  CheckBox(QWidget* parent, const Place& place, const QString& caption);
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);

  Handler OnClick;

 protected:
  // A click anywhere in the control's bounds toggles it, not only on the
  // square and the caption.
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace ui
