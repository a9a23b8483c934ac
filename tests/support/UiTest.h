#pragma once
// Support for tests that drive real widgets on Qt's offscreen platform, the way
// a person would: focus by click, typing, Tab, keyboard and mouse choices.
#include <QPoint>
#include <QString>
#include <gtest/gtest.h>

#include "ui/ScriptedPrompts.h"

class QWidget;
class QAction;

namespace ui {
class ComboBox;
class Form;
class MenuItem;
}  // namespace ui

// Lets GoogleTest print texts of controls in its failure messages.
void PrintTo(const QString& text, std::ostream* out);

namespace uitest {

// Installs fresh scripted prompts before each test and destroys every
// top-level window after it, so tests do not see each other's windows.
class UiTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ui::ScriptedPrompts& Prompts() { return *prompts_; }

 private:
  ui::ScriptedPrompts* prompts_ = nullptr;
};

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

// Moves the mouse onto `control` (its centre when `at` is not given).
void MoveMouseTo(QWidget* control, QPoint at = QPoint(-1, -1));
// Opens a drop-down menu by clicking its title in the menu bar.
void OpenMenu(ui::MenuItem* menu);
// Moves the mouse onto an item of the open drop-down menu `menu`.
void HighlightMenuItem(ui::MenuItem* menu, ui::MenuItem* item);
// Opens the item's drop-down menu and clicks the item.
void ClickMenuItem(ui::MenuItem* menu, ui::MenuItem* item);

// A message box of the program itself: text, caption, OK, no icon.
void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption);
// The form layer's report of a rejected text: message, full stop, title, stop icon.
void ExpectConversionReport(const ui::ShownMessage& message, const QString& text);
// A file dialog shown with exactly these options.
void ExpectDialog(const ui::ShownDialog& shown, ui::DialogKind kind, const ui::FileDialogOptions& options);

}  // namespace uitest
