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
  // Left and top by default, as the designer places a label's text.
  void SetAlignment(Qt::Alignment alignment);

 private:
  bool autoSize_;  // designed with no size: follows its caption
};

}  // namespace ui
