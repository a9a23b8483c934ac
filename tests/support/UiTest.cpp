#include "UiTest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "ui/Application.h"
#include "ui/ComboBox.h"

namespace uitest {

namespace {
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
}  // namespace

void UiTest::SetUp() {
  auto prompts = std::make_unique<ui::ScriptedPrompts>();
  prompts_ = prompts.get();
  ui::Application().SetPrompts(std::move(prompts));
  ui::Application().SetHint(QString());
}

void UiTest::TearDown() {
  ProcessEvents();
  for (QWidget* window : QApplication::topLevelWidgets()) delete window;
  ProcessEvents();
  ui::Application().OnHint = nullptr;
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
  Activate(combo);
  combo->setFocus(Qt::TabFocusReason);
  QSignalSpy activated(combo, &QComboBox::activated);
  if (combo->currentIndex() == index) {
    // Choosing the shown item again goes through the open list.
    QTest::keyClick(combo, Qt::Key_F4);
    QTest::keyClick(combo->view(), Qt::Key_Return);
  }
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  ProcessEvents();
  if (activated.isEmpty()) ADD_FAILURE() << "the keyboard picked no item of " << combo->objectName().toStdString();
}

void PickWithMouse(ui::ComboBox* combo, int index) {
  Click(combo);
  QAbstractItemView* list = combo->view();
  if (!list->isVisible()) {
    ADD_FAILURE() << "the list of " << combo->objectName().toStdString() << " did not open";
    return;
  }
  const QRect item = list->visualRect(combo->model()->index(index, combo->modelColumn()));
  list->scrollTo(combo->model()->index(index, combo->modelColumn()));
  const QRect shown = list->visualRect(combo->model()->index(index, combo->modelColumn()));
  (void)item;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
  ProcessEvents();
}

void Trigger(QAction* action) {
  action->trigger();
  ProcessEvents();
}

}  // namespace uitest
