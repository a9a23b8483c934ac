#pragma once
#include <QLabel>

#include "Controls.h"

namespace ui {

class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const Place& place, const QString& caption);
  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
  // Fixed size, lines wrapped at words.
  void SetWordWrap(bool wrap);
};

}  // namespace ui
