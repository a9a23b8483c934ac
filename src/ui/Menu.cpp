#include "Menu.h"

#include <QAction>
#include <QMenu>

#include "Application.h"
#include "Form.h"
#include "Hint.h"

namespace ui {

MenuItem::MenuItem(QObject* owner, const char* name, QAction* action, QMenu* subMenu, const QString& hint)
    : QObject(owner), action_(action), subMenu_(subMenu), hint_(hint) {
  setObjectName(QString::fromLatin1(name));
  action_->setObjectName(objectName());
  connect(action_, &QAction::hovered, this, [this] { Application().SetHint(LongHint(hint_)); });
  if (subMenu_) {
    connect(subMenu_, &QMenu::aboutToHide, this, [] { Application().SetHint(QString()); });
  } else {
    connect(action_, &QAction::triggered, this, [this] { Fire(OnClick); });
  }
}

MenuItem* MenuItem::AddItem(const char* name, const QString& caption, const QString& hint) {
  Q_ASSERT(subMenu_);
  return new MenuItem(this, name, subMenu_->addAction(caption), nullptr, hint);
}

MenuItem* MenuItem::AddSeparator(const char* name) {
  Q_ASSERT(subMenu_);
  return new MenuItem(this, name, subMenu_->addSeparator(), nullptr, QString());
}

QString MenuItem::Caption() const { return action_->text(); }

bool MenuItem::Enabled() const { return action_->isEnabled(); }

void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

void MenuItem::SetCaption(const QString& caption) { action_->setText(caption); }

void MenuItem::SetShortcut(QKeySequence::StandardKey key) { action_->setShortcuts(key); }

void MenuItem::Click() { action_->trigger(); }

MainMenu::MainMenu(QWidget* form) : QMenuBar(form) {
  setNativeMenuBar(false);
  SetAlign(this, Align::Top);
}

MenuItem* MainMenu::AddMenu(const char* name, const QString& caption, const QString& hint) {
  QMenu* menu = addMenu(caption);
  return new MenuItem(this, name, menu->menuAction(), menu, hint);
}

}  // namespace ui
