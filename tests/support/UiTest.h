#pragma once
// Support for tests that drive real widgets on Qt's offscreen platform, the way
// a person would: focus by click, typing, Tab, keyboard and mouse choices.
#include <QString>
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

// A message box of the program itself: text, caption, OK, no icon.
void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption);
// The form layer's report of a rejected text: message, full stop, title, stop icon.
void ExpectConversionReport(const ui::ShownMessage& message, const QString& text);
// A file dialog shown with exactly these options.
void ExpectDialog(const ui::ShownDialog& shown, ui::DialogKind kind, const ui::FileDialogOptions& options);

}  // namespace uitest
