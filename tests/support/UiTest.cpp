#include "UiTest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/Menu.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace uitest {

// Offscreen windows become active only when asked; focus follows activation.
void Activate(QWidget* control) {
  QWidget* window = control->window();
  if (!window->isVisible()) window->show();
  if (!window->isActiveWindow()) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window, 1000)) ADD_FAILURE() << "window did not become active";
  }
}

void UiTest::SetUp() {
  auto prompts = std::make_unique<ui::ScriptedPrompts>();
  prompts_ = prompts.get();
  ui::Application().SetPrompts(std::move(prompts));
  ui::Application().SetHint(QString());
}

void UiTest::TearDown() {
  ui::Application().OnHint = nullptr;  // its handler may belong to a window
  ProcessEvents();
  ui::Application().DestroyWindows();
  ProcessEvents();
  ui::Application().SetHint(QString());
}

void ProcessEvents() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents();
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
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  ProcessEvents();
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) {
    ADD_FAILURE() << "no control has the focus";
    return;
  }
  QTest::keyClick(focused, key, modifiers);
  ProcessEvents();
}

void PickWithKeyboard(ui::ComboBox* combo, int index) {
  if (index < 0 || index >= combo->count()) {
    ADD_FAILURE() << combo->objectName().toStdString() << " has no item " << index;
    return;
  }
  Activate(combo);
  combo->setFocus(Qt::TabFocusReason);  // as Tab would
  QSignalSpy activated(combo, &QComboBox::activated);
  if (combo->currentIndex() == index) {
    // Choosing the shown item again goes through the open list.
    QTest::keyClick(combo, Qt::Key_F4);
    QTest::keyClick(combo->view(), Qt::Key_Return);
  }
  for (int step = 0; step < combo->count() && combo->currentIndex() != index; ++step) {
    QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
  }
  ProcessEvents();
  if (activated.isEmpty() || combo->currentIndex() != index) {
    ADD_FAILURE() << "the keyboard did not pick item " << index << " of " << combo->objectName().toStdString();
  }
}

void PickWithMouse(ui::ComboBox* combo, int index) {
  Click(combo);
  QAbstractItemView* list = combo->view();
  if (!list->isVisible()) {
    ADD_FAILURE() << "the list of " << combo->objectName().toStdString() << " did not open";
    return;
  }
  const QModelIndex item = combo->model()->index(index, combo->modelColumn());
  list->scrollTo(item);
  // A release near the spot that opened the list is not a pick until the mouse
  // has moved away; a person's hand always has. Then click the visible part of
  // the item, which may be laid out wider than a narrow list.
  const QRect area = list->viewport()->rect();
  QTest::mouseMove(list->viewport(), area.topLeft());
  QTest::mouseMove(list->viewport(), area.bottomRight());
  const QPoint at = list->visualRect(item).intersected(area).center();
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  if (list->isVisible()) ADD_FAILURE() << "the list of " << combo->objectName().toStdString() << " stayed open";
}

void Trigger(QAction* action) {
  action->trigger();
  ProcessEvents();
}

void MoveMouseTo(QWidget* control, QPoint at) {
  Activate(control);
  QTest::mouseMove(control, at == QPoint(-1, -1) ? control->rect().center() : at);
  ProcessEvents();
}

void OpenMenu(ui::MenuItem* menu) {
  auto* bar = qobject_cast<QMenuBar*>(menu->parent());
  if (!bar) {
    ADD_FAILURE() << menu->objectName().toStdString() << " is not in a menu bar";
    return;
  }
  Activate(bar);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->Action()).center());
  ProcessEvents();
  if (!menu->SubMenu()->isVisible()) ADD_FAILURE() << menu->objectName().toStdString() << " did not open";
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

void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption) {
  EXPECT_EQ(message.Text, text);
  EXPECT_EQ(message.Caption, caption);
  EXPECT_EQ(message.Icon, ui::MessageIcon::None);
}

void ExpectConversionReport(const ui::ShownMessage& message, const QString& text) {
  EXPECT_EQ(message.Text, text);
  EXPECT_EQ(message.Caption, "Verdanex");
  EXPECT_EQ(message.Icon, ui::MessageIcon::Stop);
}

void ExpectDialog(const ui::ShownDialog& shown, ui::DialogKind kind, const ui::FileDialogOptions& options) {
  EXPECT_EQ(shown.Kind, kind);
  EXPECT_EQ(shown.Options.Title, options.Title);
  EXPECT_EQ(shown.Options.Filter, options.Filter);
  EXPECT_EQ(shown.Options.DefaultExt, options.DefaultExt);
  EXPECT_EQ(shown.Options.FileName, options.FileName);
  EXPECT_EQ(shown.Options.FileMustExist, options.FileMustExist);
  EXPECT_EQ(shown.Options.PathMustExist, options.PathMustExist);
  EXPECT_EQ(shown.Options.OverwritePrompt, options.OverwritePrompt);
  EXPECT_EQ(shown.Options.ReadOnlyBoxChecked, options.ReadOnlyBoxChecked);
}

}  // namespace uitest
