/*
 * Sends QTest mouse and key events to widgets and checks the outcome by their state. Click, Pick
 * and ClickMenuItem activate the window before the input and call Settle after it, so that
 * handlers have run before the state is read or the caller goes on. A failed check leaves as
 * std::runtime_error through Require.
 */
#include "PersonInput.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <stdexcept>
#include <string>

#include "ui/ComboBox.h"
#include "ui/Menu.h"

namespace input {
namespace {

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error(what);
}

}  // namespace

void Settle() {
  // processEvents leaves deferred deletes waiting, so they are sent explicitly; handlers and
  // destructors may post more events, which the later rounds take up.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Activate(QWidget* control) {
  QWidget* window = control->window();
  if (!window->isVisible()) window->show();
  if (window->isActiveWindow()) return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
  Require(QTest::qWaitForWindowActive(window, 2000), "the window did not become active");
}

void Click(QWidget* control) {
  Activate(control);
  QTest::mouseClick(control, Qt::LeftButton);
  Settle();
}

void Pick(ui::ComboBox* combo, int index) {
  Require(index >= 0 && index < combo->count(), combo->objectName().toStdString() + " has no such item");
  Activate(combo);
  combo->setFocus(Qt::TabFocusReason);
  // From item 0 to item 3 takes three Down presses. The limit of count() presses ends the loop
  // when keys have no effect, and the check below then throws.
  for (int step = 0; step < combo->count() && combo->currentIndex() != index; ++step)
    QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  Settle();
  Require(combo->currentIndex() == index, "the keyboard did not pick the item of " + combo->objectName().toStdString());
}

void ClickMenuItem(ui::MenuItem* menu, ui::MenuItem* item) {
  auto* bar = qobject_cast<QMenuBar*>(menu->parent());
  Require(bar != nullptr, menu->objectName().toStdString() + " is not in a menu bar");
  Activate(bar);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->Action()).center());
  Settle();
  QMenu* list = menu->SubMenu();
  Require(list->isVisible(), menu->objectName().toStdString() + " did not open");
  const QPoint at = list->actionGeometry(item->Action()).center();
  QTest::mouseMove(list, at);
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
}

}  // namespace input
