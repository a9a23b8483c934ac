// Prompts: the scripted ones answer from their queue and record what was
// shown; the Qt ones build their boxes and dialogs from the options; a file
// dialog starts from the name chosen last.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "UiTest.h"
#include "ui/ChoiceDialog.h"
#include "ui/FileDialog.h"
#include "ui/FilterText.h"
#include "ui/QtPrompts.h"

namespace {

const char kSaveFilter[] = "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*";

ui::FileDialogOptions OpenOptions() {
  ui::FileDialogOptions options;
  options.Title = "Select character save file to open";
  options.Filter = kSaveFilter;
  options.DefaultExt = "d2s";
  options.FileMustExist = true;
  options.PathMustExist = true;
  options.ReadOnlyBoxChecked = true;
  return options;
}

class PromptsTest : public uitest::UiTest {};

TEST_F(PromptsTest, ScriptedDialogsAnswerFromTheQueueThenCancel) {
  Prompts().AnswerNextDialog("/tmp/a.d2s");
  Prompts().AnswerNextDialog(std::nullopt);
  ui::FileDialogOptions options = OpenOptions();
  EXPECT_EQ(Prompts().OpenFileName(options), "/tmp/a.d2s");
  EXPECT_EQ(Prompts().SaveFileName(options), std::nullopt);
  EXPECT_EQ(Prompts().UnansweredDialogs, 0) << "a queued cancel is an answer";
  EXPECT_EQ(Prompts().OpenFileName(options), std::nullopt);
  EXPECT_EQ(Prompts().UnansweredDialogs, 1);
  ASSERT_EQ(Prompts().Dialogs.size(), 3u);
  EXPECT_EQ(Prompts().Dialogs[1].Kind, ui::DialogKind::Save);
  EXPECT_EQ(Prompts().Dialogs[0].Options.Title, "Select character save file to open");
}

TEST_F(PromptsTest, AFileDialogStartsFromTheNameChosenLast) {
  ui::FileDialog dialog(ui::DialogKind::Save, OpenOptions());
  Prompts().AnswerNextDialog("/tmp/first.d2s");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/tmp/first.d2s");
  EXPECT_FALSE(dialog.Execute()) << "nothing queued: cancelled";
  EXPECT_EQ(dialog.FileName(), "/tmp/first.d2s") << "a cancel keeps the name";
  ASSERT_EQ(Prompts().Dialogs.size(), 2u);
  EXPECT_EQ(Prompts().Dialogs[0].Options.FileName, "");
  EXPECT_EQ(Prompts().Dialogs[1].Options.FileName, "/tmp/first.d2s");
  EXPECT_EQ(Prompts().Dialogs[1].Kind, ui::DialogKind::Save);
}

TEST(FilterText, BarSeparatedEntriesBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  const Case cases[] = {
      {kSaveFilter, {"Diablo II save files (*.d2s)", "All files (*.*)"}},
      {"item files|*.item", {"item files (*.item)"}},
      {"Backups|*.bak;*.old", {"Backups (*.bak *.old)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(ui::NameFilters(c.filter), c.expected);
  }
}

// Runs `inspect` on the modal window that `show` opens, then lets `show` return.
template <typename Window>
void WhenShown(std::function<void(Window&)> inspect) {
  QTimer::singleShot(0, [inspect] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (!window) {
      ADD_FAILURE() << "no modal window";
      return;
    }
    inspect(*window);
  });
}

TEST_F(PromptsTest, TheQtMessageBoxShowsTextCaptionIconAndOnlyOk) {
  struct Case {
    ui::MessageIcon icon;
    QMessageBox::Icon shown;
  };
  for (const Case c : {Case{ui::MessageIcon::None, QMessageBox::NoIcon}, Case{ui::MessageIcon::Stop, QMessageBox::Critical}}) {
    bool seen = false;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      seen = true;
      EXPECT_EQ(box.text(), "Could not write to the specified path");
      EXPECT_EQ(box.windowTitle(), "Verdanex");
      EXPECT_EQ(box.icon(), c.shown);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
      box.button(QMessageBox::Ok)->click();
    });
    ui::QtPrompts().Message("Could not write to the specified path", "Verdanex", c.icon);
    EXPECT_TRUE(seen);
  }
}

TEST_F(PromptsTest, ScriptedQuestionsAnswerFromTheQueueThenTheirDefault) {
  const ui::Question question{"Save changes to a.d2s?", "Unsaved changes",
                              {ui::Answer::Save, ui::Answer::Discard, ui::Answer::Cancel}, ui::Answer::Cancel};
  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  EXPECT_EQ(Prompts().Ask(question), ui::Answer::Discard);
  EXPECT_EQ(Prompts().Ask(question), ui::Answer::Cancel);
  ASSERT_EQ(Prompts().Questions.size(), 2u);
  EXPECT_EQ(Prompts().Questions[0].Text, "Save changes to a.d2s?");
}

TEST_F(PromptsTest, TheQtQuestionOffersItsButtonsWithAcceleratorsAndItsDefault) {
  struct Case {
    const char* press;  // what the person does
    ui::Answer expected;
  };
  const Case cases[] = {{"d", ui::Answer::Discard}, {"return", ui::Answer::Cancel}, {"escape", ui::Answer::Cancel},
                        {"s", ui::Answer::Save}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Unsaved changes");
      EXPECT_EQ(box.text(), "Save changes to a.d2s?");
      QStringList texts;
      for (QAbstractButton* button : box.buttons()) texts << button->text();
      texts.sort();
      EXPECT_EQ(texts, (QStringList{"&Cancel", "&Discard", "&Save"}));
      EXPECT_EQ(box.defaultButton()->text(), "&Cancel");
      const QString key = c.press;
      if (key == "return") QTest::keyClick(&box, Qt::Key_Return);
      else if (key == "escape") QTest::keyClick(&box, Qt::Key_Escape);
      else QTest::keyClick(&box, key.at(0).toLatin1());  // the accelerator letter
    });
    const ui::Answer answer = ui::QtPrompts().Ask(
        {"Save changes to a.d2s?", "Unsaved changes", {ui::Answer::Save, ui::Answer::Discard, ui::Answer::Cancel},
         ui::Answer::Cancel});
    EXPECT_EQ(answer, c.expected);
  }
}

const ui::ListChoice Backups{"Backups of a.d2s", "Choose one.", {"Saved", "Size"},
                              {{"2026-12-22 09:00:02", "765 bytes"}, {"2026-12-22 08:59:40", "645 bytes"}}, "&Load"};

TEST_F(PromptsTest, ScriptedChoicesAnswerFromTheQueueThenCancel) {
  Prompts().AnswerNextChoice(1);
  EXPECT_EQ(Prompts().Choose(Backups), 1);
  EXPECT_EQ(Prompts().Choose(Backups), std::nullopt);
  ASSERT_EQ(Prompts().Choices.size(), 2u);
  EXPECT_EQ(Prompts().Choices[0].Caption, "Backups of a.d2s");
}

// The list has the focus on its first row: arrows, Return, the accelerator
// and Escape are all a person needs.
TEST_F(PromptsTest, TheQtListIsChosenFromByKeyboard) {
  struct Case {
    std::vector<std::pair<int, Qt::KeyboardModifiers>> Keys;
    std::optional<int> Expected;
  };
  const Case cases[] = {
      {{{Qt::Key_Return, Qt::NoModifier}}, 0},
      {{{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, 1},
      {{{Qt::Key_End, Qt::NoModifier}, {Qt::Key_L, Qt::AltModifier}}, 1},
      {{{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}, std::nullopt},
  };
  for (const Case& c : cases) {
    WhenShown<ui::ChoiceDialog>([&](ui::ChoiceDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Backups of a.d2s");
      EXPECT_EQ(dialog.List()->topLevelItemCount(), 2);
      EXPECT_EQ(dialog.List()->headerItem()->text(1), "Size");
      EXPECT_EQ(dialog.List()->topLevelItem(1)->text(0), "2026-12-22 08:59:40");
      EXPECT_EQ(dialog.ChooseButton()->text(), "&Load");
      uitest::Activate(&dialog);
      EXPECT_EQ(QApplication::focusWidget(), dialog.List());
      for (const auto& [key, modifiers] : c.Keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    });
    EXPECT_EQ(ui::QtPrompts().Choose(Backups), c.Expected);
  }
}

TEST_F(PromptsTest, TheQtOpenDialogFollowsTheOptions) {
  ui::FileDialogOptions options = OpenOptions();
  options.FileName = QDir::tempPath() + "/start.d2s";
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), options.Title);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Diablo II save files (*.d2s)", "All files (*.*)"}));
    EXPECT_EQ(dialog.defaultSuffix(), "d2s");
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    dialog.reject();
  });
  EXPECT_EQ(ui::QtPrompts().OpenFileName(options), std::nullopt);
}

TEST_F(PromptsTest, TheQtSaveDialogAsksBeforeReplacingOnlyWhenTold) {
  for (const bool overwritePrompt : {true, false}) {
    ui::FileDialogOptions options;
    options.Title = "Save character as...";
    options.Filter = kSaveFilter;
    options.DefaultExt = "d2s";
    options.OverwritePrompt = overwritePrompt;
    const QString chosen = QDir::tempPath() + "/chosen.d2s";
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
      EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !overwritePrompt);
      dialog.selectFile(chosen);
      static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(ui::QtPrompts().SaveFileName(options), chosen);
  }
}

}  // namespace
