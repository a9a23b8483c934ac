#pragma once
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

#include "Controls.h"
#include "Events.h"

namespace ui {

// Takes the focus when clicked, so a pending edit commits first. Space or
// Return on the focused button presses it.
class Button : public QPushButton {
  Q_OBJECT
 public:
  Button(QWidget* parent, const Place& place, const QString& caption);
  QString Caption() const { return text(); }
  Handler OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A tool bar button: never takes the focus; a picture for the normal and one
// for the disabled state.
class ToolButton : public QToolButton {
  Q_OBJECT
 public:
  ToolButton(QWidget* parent, const Place& place, const QPixmap& normal, const QPixmap& disabled);
  Handler OnClick;
};

}  // namespace ui
