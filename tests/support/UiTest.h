#pragma once
// Support for tests that drive real widgets on Qt's offscreen platform, the way
// a person would: focus by click, typing, Tab, keyboard and mouse choices.
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "PersonInput.h"
#include "ui/ScriptedPrompts.h"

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

// The input functions (Click, TypeInto, PickWithKeyboard, ...) are the ones
// the screenshot program drives the windows with too.
using namespace person;

// A message box of the program itself: text, caption, OK, and no icon (the
// first release's boxes) or the standard one of its kind (those added since).
void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption,
                   ui::MessageIcon icon = ui::MessageIcon::None);
// The form layer's report of a rejected text: message, full stop, title, stop icon.
void ExpectConversionReport(const ui::ShownMessage& message, const QString& text);
// A file dialog shown with exactly these options.
void ExpectDialog(const ui::ShownDialog& shown, ui::DialogKind kind, const ui::FileDialogOptions& options);

// Runs `inspect` on the modal window that the next step opens (a real
// QMessageBox or QFileDialog), which must close it to let the step return.
// A step that opens none, or another kind, fails the test and is let go.
template <typename Window>
void WhenShown(std::function<void(Window&)> inspect) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, inspect] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* window = qobject_cast<Window*>(modal)) {
      poll->stop();  // inspect may wait for events itself
      inspect(*window);
      poll->deleteLater();
    } else if (++*tries == 200) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no modal window of the kind expected";
      if (modal) modal->close();
    }
  });
  poll->start(10);
}

}  // namespace uitest
