/*
 * Turns Qt's menus and actions into named objects that carry a hint and handlers. The menu bar
 * hands out drop-down items, these hand out entries and nested menus, and each new item is a
 * QObject child of the one it was asked from. Qt's signals drive the rest: highlighting sets the
 * application's hint, opening a drop-down fires OnPopup and triggering an entry fires OnClick.
 */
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
    // Closing the menu clears the hint that its last highlighted entry left behind.
    connect(subMenu_, &QMenu::aboutToHide, this, [] { Application().SetHint(QString()); });
    connect(subMenu_, &QMenu::aboutToShow, this, [this] { Fire(OnPopup); });
  } else {
    connect(action_, &QAction::triggered, this, [this] { Fire(this, OnClick); });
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

MenuItem* MenuItem::AddSubMenu(const char* name, const QString& caption, const QString& hint) {
  Q_ASSERT(subMenu_);
  QMenu* menu = subMenu_->addMenu(caption);
  return new MenuItem(this, name, menu->menuAction(), menu, hint);
}

void MenuItem::Clear() {
  Q_ASSERT(subMenu_);
  // The entries leave the menu now; the objects go later, since the click
  // that asked for this may still be running in one of them.
  for (MenuItem* item : findChildren<MenuItem*>(QString(), Qt::FindDirectChildrenOnly)) {
    subMenu_->removeAction(item->action_);
    // Without a parent the item is no longer found by another Clear that runs before its deletion.
    item->setParent(nullptr);
    item->deleteLater();
    if (item->subMenu_) {
      // The menu owns its menuAction, so deleting the menu takes the action along.
      item->subMenu_->deleteLater();
    } else {
      // removeAction only takes the action out of the menu; it still has to be deleted.
      item->action_->deleteLater();
    }
  }
}

QString MenuItem::Caption() const { return action_->text(); }

bool MenuItem::Enabled() const { return action_->isEnabled(); }

void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }

void MenuItem::SetCaption(const QString& caption) { action_->setText(caption); }

void MenuItem::SetShortcut(QKeySequence::StandardKey key, const QKeySequence& fallback) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  // The platform's keys win; the fallback counts only when there are none, and with neither the
  // item loses its shortcuts.
  action_->setShortcuts(keys.isEmpty() && !fallback.isEmpty() ? QList<QKeySequence>{fallback} : keys);
}

QList<QKeySequence> MenuItem::Shortcuts() const { return action_->shortcuts(); }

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
