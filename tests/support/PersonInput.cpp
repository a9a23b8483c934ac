/*
 * Turns user actions into Qt test events on live widgets and then drains the event queue, so that
 * the caller sees the settled result. Keys and focus need an active window, which is why the
 * click, combo box and menu bar actions go through Activate first. Larger actions are built from
 * small ones: CommitText uses TypeInto, which clicks the edit to focus it, and then PressKey,
 * which sends to whatever holds the focus. Where an effect can be checked, Require throws if it
 * did not happen.
 */
#include "PersonInput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "ui/ComboBox.h"
#include "ui/Menu.h"

namespace person {
namespace {

// The message is built before the call even when the check passes, so the objects it names must be
// valid by then.
void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error(what);
}

std::string NameOf(const QObject* object) { return object->objectName().toStdString(); }

}  // namespace

// Offscreen windows become active only when asked; focus follows activation.
void Activate(QWidget* control) {
  QWidget* window = control->window();
  if (!window->isVisible()) window->show();
  if (!window->isActiveWindow()) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    Require(QTest::qWaitForWindowActive(window, 2000), "window did not become active");
  }
}

void ProcessEvents() {
  // Handling one event can post another, so a single pass may leave work behind. Three rounds is a
  // bound and does not promise an empty queue.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves deleteLater objects alive, so their
    // deletion is sent explicitly; the null receiver covers every object. A pointer to such an
    // object dangles afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void ClickInto(QWidget* control) { Click(control); }

void Click(QWidget* control, Qt::MouseButton button) {
  Activate(control);
  QTest::mouseClick(control, button);
  ProcessEvents();
}

void TypeInto(QWidget* edit, const QString& text) {
  ClickInto(edit);
  // With everything selected, the first typed character replaces the old text.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  ProcessEvents();
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The receiver is looked up on each call, so after a Tab the next key goes to the newly focused
  // control.
  QWidget* focused = QApplication::focusWidget();
  Require(focused != nullptr, "no control has the focus");
  QTest::keyClick(focused, key, modifiers);
  ProcessEvents();
}

void PickWithKeyboard(ui::ComboBox* combo, int index) {
  Require(index >= 0 && index < combo->count(), NameOf(combo) + " has no item " + std::to_string(index));
  Activate(combo);
  combo->setFocus(Qt::TabFocusReason);  // as Tab would
  // Starts listening after the focus change and before the first key, so that only these keys can
  // satisfy the check at the end.
  QSignalSpy activated(combo, &QComboBox::activated);
  // If the item is already current, the loop below sends no key and `activated` would stay empty.
  if (combo->currentIndex() == index) {
    // Choosing the shown item again goes through the open list.
    QTest::keyClick(combo, Qt::Key_F4);
    QTest::keyClick(combo->view(), Qt::Key_Return);
  }
  // From item 1 to item 4 this sends Down three times. The step limit ends the loop when a key has
  // no effect.
  for (int step = 0; step < combo->count() && combo->currentIndex() != index; ++step) {
    QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  }
  ProcessEvents();
  Require(!activated.isEmpty() && combo->currentIndex() == index,
          "the keyboard did not pick item " + std::to_string(index) + " of " + NameOf(combo));
}

void PickWithMouse(ui::ComboBox* combo, int index) {
  Click(combo);
  QAbstractItemView* list = combo->view();
  Require(list->isVisible(), "the list of " + NameOf(combo) + " did not open");
  const QModelIndex item = combo->model()->index(index, combo->modelColumn());
  list->scrollTo(item);
  // A release near the spot that opened the list is not a pick until the mouse
  // has moved away; a person's hand always has. Then click the visible part of
  // the item, which may be laid out wider than a narrow list.
  const QRect area = list->viewport()->rect();
  QTest::mouseMove(list->viewport(), area.topLeft());
  QTest::mouseMove(list->viewport(), area.bottomRight());
  // An item 300 pixels wide in a viewport 120 wide has its own centre near x 149, outside the
  // list; cutting it to the viewport first puts the click near x 59.
  const QPoint at = list->visualRect(item).intersected(area).center();
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  // A list that is still open means the click was not taken as a pick. The resulting index is left
  // for the caller to check.
  Require(!list->isVisible(), "the list of " + NameOf(combo) + " stayed open");
}

void Trigger(QAction* action) {
  action->trigger();
  ProcessEvents();
}

void ClickTitleBarButton(QMdiSubWindow* window, QStyle::SubControl button) {
  Activate(window);
  // The buttons are drawn by the style and are not widgets, so their place has to be asked of the
  // style, with options describing this window's title bar.
  QStyleOptionTitleBar options;
  options.initFrom(window);
  // A maximised window is measured without a frame. Otherwise a 4 pixel frame on a window 300 wide
  // gives a title bar at (4, 4) that is 292 wide.
  const int border = window->isMaximized() ? 0 : window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, window);
  options.rect = QRect(border, border, window->width() - 2 * border, height);
  // The flags and the state decide which buttons the style places, so they must match the window
  // as it is now.
  options.titleBarFlags = window->windowFlags();
  options.titleBarState = static_cast<int>(window->windowState());
  options.subControls = QStyle::SC_All;
  const QRect place = window->style()->subControlRect(QStyle::CC_TitleBar, &options, button, window);
  Require(place.isValid(), "the title bar of " + window->windowTitle().toStdString() + " has no such button");
  // The title bar knows the button under the mouse only once the mouse has moved onto it.
  QTest::mouseMove(window, place.center());
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, place.center());
  ProcessEvents();
}

void MoveMouseTo(QWidget* control, QPoint at) {
  Activate(control);
  // The point (-1, -1) stands for "not given", so it cannot be used as a real position.
  QTest::mouseMove(control, at == QPoint(-1, -1) ? control->rect().center() : at);
  ProcessEvents();
}

void OpenMenu(ui::MenuItem* menu) {
  // Only a menu sitting directly in the menu bar can be opened here; a nested submenu has another
  // parent and throws.
  auto* bar = qobject_cast<QMenuBar*>(menu->parent());
  Require(bar != nullptr, NameOf(menu) + " is not in a menu bar");
  Activate(bar);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->Action()).center());
  ProcessEvents();
  Require(menu->SubMenu()->isVisible(), NameOf(menu) + " did not open");
}

void HighlightMenuItem(ui::MenuItem* menu, ui::MenuItem* item) {
  QMenu* list = menu->SubMenu();
  QTest::mouseMove(list, list->actionGeometry(item->Action()).center());
  ProcessEvents();
}

void ClickMenuItem(ui::MenuItem* menu, ui::MenuItem* item) {
  OpenMenu(menu);
  QMenu* list = menu->SubMenu();
  const QPoint at = list->actionGeometry(item->Action()).center();
  QTest::mouseMove(list, at);
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
}

void CommitText(QWidget* edit, const QString& text) {
  TypeInto(edit, text);
  if (text.isEmpty()) PressKey(Qt::Key_Delete);  // typing nothing leaves the old text selected
  PressKey(Qt::Key_Tab);
}

namespace {
constexpr Qt::DropActions OfferedActions = Qt::CopyAction | Qt::MoveAction;
}

std::optional<Qt::DropAction> DragOnto(QWidget* target, const QMimeData& data, std::optional<QPoint> point) {
  const QPoint at = point.value_or(target->rect().center());
  // sendEvent delivers at once, so the window's answer can be read from each event as soon as the
  // call returns.
  QDragEnterEvent enter(at, OfferedActions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, OfferedActions, &data, Qt::LeftButton, Qt::NoModifier);
  move.setAccepted(enter.isAccepted());  // as Qt starts each move with the last answer
  QApplication::sendEvent(target, &move);
  Require(move.isAccepted() == enter.isAccepted(), "the window changed its mind while the drag moved");
  if (!move.isAccepted()) return std::nullopt;
  return move.dropAction();
}

void DropOnto(QWidget* target, const QMimeData& data, std::optional<QPoint> point) {
  // Plays the enter and move first and throws on a refusal, so a drop is never sent to a window
  // that would not take it.
  Require(DragOnto(target, data, point).has_value(), "the window refused the drag of " + NameOf(target));
  QDropEvent drop(point.value_or(target->rect().center()), OfferedActions, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  ProcessEvents();
}

}  // namespace person
