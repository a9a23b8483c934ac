#include "Button.h"

#include <QKeyEvent>

namespace ui {

namespace {
constexpr int kToolIconSize = 20;
}

Button::Button(QWidget* parent, const Place& place, const QString& caption) : QPushButton(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  Position(this, parent, place);
  connect(this, &QPushButton::clicked, this, [this] { Fire(this, OnClick); });
}

// Qt leaves Return to a dialog's default button; outside a dialog nothing
// would take it, so the button takes it as a press.
void Button::keyPressEvent(QKeyEvent* event) {
  const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

ToolButton::ToolButton(QWidget* parent, const Place& place, const QPixmap& normal, const QPixmap& disabled)
    : QToolButton(parent) {
  QIcon icon;
  icon.addPixmap(normal, QIcon::Normal);
  icon.addPixmap(disabled, QIcon::Disabled);
  setIcon(icon);
  setIconSize(QSize(kToolIconSize, kToolIconSize));
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  Position(this, parent, place);
  connect(this, &QToolButton::clicked, this, [this] { Fire(OnClick); });
}

}  // namespace ui
