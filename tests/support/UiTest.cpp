/*
 * Resets the shared application object around each window test and compares recorded prompts and
 * dialogs field by field. The comparisons are non-fatal, so one run reports every field that
 * differs.
 */
#include "UiTest.h"

#include <memory>

#include "ScratchSettings.h"
#include "ui/Application.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace uitest {

void UiTest::SetUp() {
  ClearSettings();
  auto prompts = std::make_unique<ui::ScriptedPrompts>();
  // The plain pointer is taken before the move hands ownership to the application; it is valid
  // only while these prompts stay installed.
  prompts_ = prompts.get();
  ui::Application().SetPrompts(std::move(prompts));
  ui::Application().SetHint(QString());
}

void UiTest::TearDown() {
  ui::Application().OnHint = nullptr;  // its handler may belong to a window
  // Queued work runs while the windows still exist; the second pass handles what destroying them
  // has queued.
  ProcessEvents();
  ui::Application().DestroyWindows();
  ProcessEvents();
  ui::Application().SetHint(QString());
}

void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption, ui::MessageIcon icon) {
  EXPECT_EQ(message.Text, text);
  EXPECT_EQ(message.Caption, caption);
  EXPECT_EQ(message.Icon, icon);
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
  EXPECT_EQ(shown.Options.Folder, options.Folder);
  EXPECT_EQ(shown.Options.FileMustExist, options.FileMustExist);
  EXPECT_EQ(shown.Options.PathMustExist, options.PathMustExist);
  EXPECT_EQ(shown.Options.OverwritePrompt, options.OverwritePrompt);
  EXPECT_EQ(shown.Options.ReadOnlyBoxChecked, options.ReadOnlyBoxChecked);
}

}  // namespace uitest
