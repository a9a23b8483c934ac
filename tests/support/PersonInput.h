#pragma once
// Driving real widgets through Qt's input, the way a person would: focus by
// click, typing, Tab, keyboard and mouse choices, menus. Used by the widget
// tests and by the screenshot program. A step that does not take effect throws
// std::runtime_error, so that a test fails at that step and no picture of the
// wrong state is ever written.
#include <QPoint>
#include <QString>
#include <QStyle>
#include <optional>

class QWidget;
class QAction;
class QMdiSubWindow;
class QMimeData;

namespace ui {
class ComboBox;
class MenuItem;
}  // namespace ui

namespace person {

// Lets queued events (deferred deletes, repaints, activation) run.
void ProcessEvents();
// Shows the window of `control` and makes it the active one, as a person
// bringing it to the front would; focus and keys go to the active window only.
void Activate(QWidget* control);

// Gives `control` the focus as a left click would (the edit that had it fires OnExit).
void ClickInto(QWidget* control);
// Clicks a widget with the left (or another) mouse button at its centre.
void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
// Focuses the edit by a click, selects its text and types `text` over it.
void TypeInto(QWidget* edit, const QString& text);
// Types `text` over the edit's text (clearing it when `text` is empty) and
// leaves it with Tab, as a person commits a value.
void CommitText(QWidget* edit, const QString& text);
// Presses a key on the widget that has the focus (Tab moves along the tab order).
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Picks item `index` of a drop-down list with the keyboard (focus, Home, Down...).
void PickWithKeyboard(ui::ComboBox* combo, int index);
// Picks item `index` by opening the list with the mouse and clicking the item.
void PickWithMouse(ui::ComboBox* combo, int index);
// Runs a menu command as a person picking it would.
void Trigger(QAction* action);

// Clicks a button in the title bar of a child window (maximise, restore,
// minimise, close), as a person would.
void ClickTitleBarButton(QMdiSubWindow* window, QStyle::SubControl button);

// Moves the mouse onto `control` (its centre when `at` is not given).
void MoveMouseTo(QWidget* control, QPoint at = QPoint(-1, -1));
// Opens a drop-down menu by clicking its title in the menu bar.
void OpenMenu(ui::MenuItem* menu);
// Moves the mouse onto an item of the open drop-down menu `menu`.
void HighlightMenuItem(ui::MenuItem* menu, ui::MenuItem* item);
// Opens the item's drop-down menu and clicks the item.
void ClickMenuItem(ui::MenuItem* menu, ui::MenuItem* item);

// Drags `data` (files from a file manager, or text) onto the middle of
// `target`, or onto `at` in it, and over it, as Qt delivers a drag from
// another program: the action the window would take, or nothing when it
// refuses the drag.
std::optional<Qt::DropAction> DragOnto(QWidget* target, const QMimeData& data, std::optional<QPoint> at = {});
// The whole drag: onto `target`, over it, and let go there.
void DropOnto(QWidget* target, const QMimeData& data, std::optional<QPoint> at = {});

}  // namespace person
