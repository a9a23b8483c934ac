#pragma once
#include <QFrame>

class QLabel;

namespace ui {

// A status line with one text part.
class StatusBar : public QFrame {
  Q_OBJECT
 public:
  StatusBar(QWidget* parent, const char* name, int height);
  QString SimpleText() const;
  void SetSimpleText(const QString& text);

 private:
  QLabel* text_;
};

}  // namespace ui
