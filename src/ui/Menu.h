#pragma once
// Main menu and menu items. A menu item never takes the focus; its hint's long
// part becomes the application's hint while it is highlighted.
#include <QKeySequence>
#include <QMenuBar>
#include <QObject>

#include "Events.h"

class QAction;
class QMenu;

namespace ui {

class MenuItem : public QObject {
  Q_OBJECT
 public:
  // A drop-down menu (an item of the menu bar) ...
  MenuItem* AddItem(const char* name, const QString& caption, const QString& hint = {});
  MenuItem* AddSeparator(const char* name);
  // ... a menu inside it ...
  MenuItem* AddSubMenu(const char* name, const QString& caption, const QString& hint = {});
  // ... and takes every item out of it again.
  void Clear();

  QString Caption() const;
  QString Hint() const { return hint_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetCaption(const QString& caption);
  // The platform's keys for a standard command, shown beside the caption;
  // `fallback` where the platform has none for it (Save As and Quit on some).
  void SetShortcut(QKeySequence::StandardKey key, const QKeySequence& fallback = {});
  QList<QKeySequence> Shortcuts() const;
  // Runs the item as a click of the person would.
  void Click();

  QAction* Action() const { return action_; }
  QMenu* SubMenu() const { return subMenu_; }  // for drop-down menus

  Handler OnClick;
  Handler OnPopup;  // a drop-down menu is about to show

 private:
  friend class MainMenu;
  MenuItem(QObject* owner, const char* name, QAction* action, QMenu* subMenu, const QString& hint);
  QAction* action_;
  QMenu* subMenu_;
  QString hint_;
};

class MainMenu : public QMenuBar {
  Q_OBJECT
 public:
  explicit MainMenu(QWidget* form);
  MenuItem* AddMenu(const char* name, const QString& caption, const QString& hint = {});
};

}  // namespace ui
