// Prompts: the scripted ones answer from their queue and record what was
// shown; the Qt ones build their boxes and dialogs from the options; a file
// dialog starts from the name chosen last.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "UiTest.h"
#include "ui/ChoiceDialog.h"
#include "ui/FileDialog.h"
#include "ui/FilterText.h"
#include "ui/QtPrompts.h"

namespace {

// Puts the same kinds of request to two sets of prompts: scripted ones, which answer from queues,
// and Qt ones, which open real boxes and dialogs. For the latter a test first registers a callback
// with WhenShown and then makes the blocking call; the callback inspects the window and has to
// close it, or the call would not return. Scripted prompts record each request, and the file
// dialog tests read from that record what a dialog was given. Further tests cover filter texts,
// completing a chosen path and accelerator letters.
const char kSaveFilter[] = "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*";

// FileName and Folder are left empty on purpose: tests compare what a dialog fills in there by
// itself.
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
  // To the caller a queued cancel and an empty queue look alike, both nullopt. UnansweredDialogs
  // tells them apart: it stays 0 after this one and becomes 1 when the third call finds nothing
  // queued.
  Prompts().AnswerNextDialog(std::nullopt);
  ui::FileDialogOptions options = OpenOptions();
  EXPECT_EQ(Prompts().OpenFileName(options), "/tmp/a.d2s");
  // Open and save requests draw on the same queue, in the order of the calls.
  EXPECT_EQ(Prompts().SaveFileName(options), std::nullopt);
  EXPECT_EQ(Prompts().UnansweredDialogs, 0) << "a queued cancel is an answer";
  EXPECT_EQ(Prompts().OpenFileName(options), std::nullopt);
  EXPECT_EQ(Prompts().UnansweredDialogs, 1);
  ASSERT_EQ(Prompts().Dialogs.size(), 3u);
  EXPECT_EQ(Prompts().Dialogs[1].Kind, ui::DialogKind::Save);
  EXPECT_EQ(Prompts().Dialogs[0].Options.Title, "Select character save file to open");
}

TEST_F(PromptsTest, AFileDialogStartsFromTheNameChosenLast) {
  // One object serves both runs, because the name chosen last is kept in the dialog itself.
  ui::FileDialog dialog(ui::DialogKind::Save, OpenOptions());
  Prompts().AnswerNextDialog("/tmp/first.d2s");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/tmp/first.d2s");
  EXPECT_FALSE(dialog.Execute()) << "nothing queued: cancelled";
  EXPECT_EQ(dialog.FileName(), "/tmp/first.d2s") << "a cancel keeps the name";
  ASSERT_EQ(Prompts().Dialogs.size(), 2u);
  EXPECT_EQ(Prompts().Dialogs[0].Options.FileName, "");
  // The second request carries the name from the first, so the person starts from it even though
  // that run was then cancelled.
  EXPECT_EQ(Prompts().Dialogs[1].Options.FileName, "/tmp/first.d2s");
  EXPECT_EQ(Prompts().Dialogs[1].Kind, ui::DialogKind::Save);
}

// The folder outlives the dialog (the next run's dialog of the same kind starts
// there); a dialog of another kind and a cancelled one leave it alone.
TEST_F(PromptsTest, AFileDialogRemembersTheFolderOfItsKind) {
  // The folder is the path without its last part, here "/saves/heroes". Each Execute below is made
  // on a new temporary dialog, so what is remembered has to live outside the object.
  Prompts().AnswerNextDialog("/saves/heroes/first.d2s");
  EXPECT_TRUE(ui::FileDialog(ui::DialogKind::Open, OpenOptions(), "CharacterOpen").Execute());
  Prompts().AnswerNextDialog(std::nullopt);
  EXPECT_FALSE(ui::FileDialog(ui::DialogKind::Open, OpenOptions(), "CharacterOpen").Execute());
  Prompts().AnswerNextDialog("/items/ring.item");
  EXPECT_TRUE(ui::FileDialog(ui::DialogKind::Save, OpenOptions(), "ItemSave").Execute());

  // These four find the queue empty and are cancelled. They run only for the folder each request
  // carries, recorded at indices 3 to 6.
  ui::FileDialog(ui::DialogKind::Open, OpenOptions(), "CharacterOpen").Execute();
  ui::FileDialog(ui::DialogKind::Save, OpenOptions(), "ItemSave").Execute();
  ui::FileDialog(ui::DialogKind::Save, OpenOptions(), "CharacterSave").Execute();
  ui::FileDialog(ui::DialogKind::Save, OpenOptions()).Execute();
  ASSERT_EQ(Prompts().Dialogs.size(), 7u);
  EXPECT_EQ(Prompts().Dialogs[0].Options.Folder, "") << "nothing remembered yet";
  EXPECT_EQ(Prompts().Dialogs[3].Options.Folder, "/saves/heroes");
  EXPECT_EQ(Prompts().Dialogs[4].Options.Folder, "/items");
  // CharacterSave gets no folder although CharacterOpen has one: the kind's name is the key, and
  // the two differ.
  EXPECT_EQ(Prompts().Dialogs[5].Options.Folder, "");
  EXPECT_EQ(Prompts().Dialogs[6].Options.Folder, "") << "a dialog with no kind remembers nothing";
  EXPECT_EQ(Prompts().Dialogs[3].Options.FileName, "") << "a new dialog has no name of its own";
}

TEST(FilterText, BarSeparatedEntriesBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  // The text is read as pairs of label and patterns. A label that already shows its patterns is
  // kept as it is, while "Backups|*.bak;*.old" gets them added, with the semicolon turned into a
  // space: "Backups (*.bak *.old)". An empty text gives no filters.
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

TEST_F(PromptsTest, TheQtMessageBoxShowsTextCaptionIconAndOnlyOk) {
  struct Case {
    ui::MessageIcon icon;
    QMessageBox::Icon shown;
  };
  for (const Case c : {Case{ui::MessageIcon::None, QMessageBox::NoIcon}, Case{ui::MessageIcon::Stop, QMessageBox::Critical},
                       Case{ui::MessageIcon::Warning, QMessageBox::Warning},
                       Case{ui::MessageIcon::Information, QMessageBox::Information}}) {
    // Proves that the callback ran. Without it, a box that did not appear would skip the checks
    // inside and the test would still pass.
    bool seen = false;
    uitest::WhenShown<QMessageBox>([&](QMessageBox& box) {
      seen = true;
      EXPECT_EQ(box.text(), "Could not write to the specified path");
      EXPECT_EQ(box.windowTitle(), "Verdanex");
      EXPECT_EQ(box.icon(), c.shown);
      EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
      EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "&OK");
      // Closes the box, which lets the call to Message below return.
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
  // The queue is empty by now, so the answer is the question's own default, its last field.
  EXPECT_EQ(Prompts().Ask(question), ui::Answer::Cancel);
  ASSERT_EQ(Prompts().Questions.size(), 2u);
  EXPECT_EQ(Prompts().Questions[0].Text, "Save changes to a.d2s?");
}

TEST_F(PromptsTest, TheQtQuestionOffersItsButtonsWithAcceleratorsAndItsDefault) {
  struct Case {
    const char* press;  // what the person does
    ui::Answer expected;
  };
  // The letters press the buttons whose accelerators they are. Return takes the default button and
  // Escape the cancelling one, and in this question both are Cancel.
  const Case cases[] = {{"d", ui::Answer::Discard}, {"return", ui::Answer::Cancel}, {"escape", ui::Answer::Cancel},
                        {"s", ui::Answer::Save}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    uitest::WhenShown<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Unsaved changes");
      EXPECT_EQ(box.text(), "Save changes to a.d2s?");
      QStringList texts;
      for (QAbstractButton* button : box.buttons()) texts << button->text();
      // The order of the buttons depends on the platform's style, so the texts are sorted before
      // comparing.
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

// A choice is answered by row index, so 1 means the second row, the one of 645 bytes.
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
  // Return at once takes row 0, where the list starts. Down, or End in a list of two, leads to row
  // 1, which Return or Alt+L for "&Load" then takes. Escape gives no answer even though row 1 was
  // current by then.
  const Case cases[] = {
      {{{Qt::Key_Return, Qt::NoModifier}}, 0},
      {{{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, 1},
      {{{Qt::Key_End, Qt::NoModifier}, {Qt::Key_L, Qt::AltModifier}}, 1},
      {{{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}, std::nullopt},
  };
  for (const Case& c : cases) {
    uitest::WhenShown<ui::ChoiceDialog>([&](ui::ChoiceDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Backups of a.d2s");
      EXPECT_EQ(dialog.List()->topLevelItemCount(), 2);
      EXPECT_EQ(dialog.List()->headerItem()->text(1), "Size");
      EXPECT_EQ(dialog.List()->topLevelItem(1)->text(0), "2026-12-22 08:59:40");
      EXPECT_EQ(dialog.ChooseButton()->text(), "&Load");
      // The application has a focus widget only while one of its windows is active, and the keys
      // below are sent to that widget.
      uitest::Activate(&dialog);
      EXPECT_EQ(QApplication::focusWidget(), dialog.List());
      // The focus widget is looked up again for each key, since a key may have moved the focus.
      for (const auto& [key, modifiers] : c.Keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    });
    EXPECT_EQ(ui::QtPrompts().Choose(Backups), c.Expected);
  }
}

// Only the state of the other button varies between tests. Designated initialisers must follow the
// order in which the fields are declared.
ui::ListChoice Findings(bool fixable) {
  return {.Caption = "Check Character",
          .Text = "Two findings.",
          .Columns = {"Field", "Value"},
          .Rows = {{"Level", "0"}, {"Gold", "12,000"}},
          .ChooseButton = "&Go to",
          .OtherButton = "&Fix",
          .OtherEnabled = fixable,
          .CancelButton = "&Close"};
}

TEST_F(PromptsTest, ScriptedListsAnswerARowOrTheOtherButton) {
  // The press is queued before the row and the answers come out in that order. The third call
  // finds nothing queued and gets a ListAnswer with neither a row nor the other button, which
  // means cancelled.
  Prompts().PressNextOtherButton();
  Prompts().AnswerNextChoice(1);
  EXPECT_EQ(Prompts().ChooseOrAct(Findings(true)), (ui::ListAnswer{.Other = true}));
  EXPECT_EQ(Prompts().ChooseOrAct(Findings(true)), (ui::ListAnswer{.Row = 1}));
  EXPECT_EQ(Prompts().ChooseOrAct(Findings(true)), ui::ListAnswer{});
}

// The other button is pressed by click or accelerator, never by Return, and
// not at all while disabled; the list's own keys work as in any list.
TEST_F(PromptsTest, TheQtListsOtherButtonActsOnTheWholeList) {
  struct Case {
    bool Fixable;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> Keys;
    bool ClickOther;
    ui::ListAnswer Expected;
  };
  // Alt+G takes row 0 because the list starts there. In the disabled case Alt+F has no effect, so
  // the dialog is still open for Alt+C, which presses "&Close" and gives an empty answer. Return
  // after Down answers row 1 and not the other button, although that one is enabled.
  const Case cases[] = {
      {true, {}, true, {.Other = true}},
      {true, {{Qt::Key_F, Qt::AltModifier}}, false, {.Other = true}},
      {true, {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, false, {.Row = 1}},
      {true, {{Qt::Key_G, Qt::AltModifier}}, false, {.Row = 0}},
      {false, {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_C, Qt::AltModifier}}, false, {}},
      {true, {{Qt::Key_Escape, Qt::NoModifier}}, false, {}},
  };
  for (const Case& c : cases) {
    uitest::WhenShown<ui::ChoiceDialog>([&](ui::ChoiceDialog& dialog) {
      ASSERT_NE(dialog.OtherButton(), nullptr);
      EXPECT_EQ(dialog.OtherButton()->text(), "&Fix");
      EXPECT_EQ(dialog.OtherButton()->isEnabled(), c.Fixable);
      uitest::Activate(&dialog);
      for (const auto& [key, modifiers] : c.Keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
      if (c.ClickOther) QTest::mouseClick(dialog.OtherButton(), Qt::LeftButton);
    });
    EXPECT_EQ(ui::QtPrompts().ChooseOrAct(Findings(c.Fixable)), c.Expected);
  }
}

TEST_F(PromptsTest, AListWithoutAnOtherButtonShowsNone) {
  uitest::WhenShown<ui::ChoiceDialog>([](ui::ChoiceDialog& dialog) {
    // Backups names no other button, and then none is made at all, as opposed to one that is
    // disabled.
    EXPECT_EQ(dialog.OtherButton(), nullptr);
    dialog.reject();
  });
  EXPECT_EQ(ui::QtPrompts().Choose(Backups), std::nullopt);
}

TEST_F(PromptsTest, TheQtOpenDialogFollowsTheOptions) {
  ui::FileDialogOptions options = OpenOptions();
  // A name with a path also decides where the dialog starts, which the check of its directory
  // below relies on.
  options.FileName = QDir::tempPath() + "/start.d2s";
  uitest::WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), options.Title);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontUseNativeDialog)) << "the platform chooses the dialog";
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Diablo II save files (*.d2s)", "All files (*.*)"}));
    EXPECT_EQ(dialog.defaultSuffix(), "d2s");
    // The temporary folder may be reached through a symbolic link, so both sides are resolved
    // before they are compared.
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
    uitest::WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
      // Qt's option is the negative of ours: it is set when no question is wanted.
      EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !overwritePrompt);
      dialog.selectFile(chosen);
      // QFileDialog declares accept() protected while it is public in QDialog, hence the cast. The
      // call is virtual, so the file dialog's own version still runs.
      static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(ui::QtPrompts().SaveFileName(options), chosen);
  }
}

}  // namespace

namespace {

TEST_F(PromptsTest, TheQtDialogStartsInTheFolderWithTheNameFilledIn) {
  // Real folders are needed, because canonicalPath() is empty for one that does not exist and two
  // missing folders would compare as equal.
  QTemporaryDir folder, other;
  // A bare name is placed in Folder, while a name with a path wins over Folder. Without a name
  // nothing is filled in, and the dialog reports the folder itself as selected.
  const struct {
    QString FileName;
    QString Folder;
    QString Directory;  // where it starts
    QString Selected;
  } cases[] = {
      {"hero.d2s", folder.path(), folder.path(), folder.filePath("hero.d2s")},
      {other.filePath("hero.d2s"), folder.path(), other.path(), other.filePath("hero.d2s")},  // the name's own folder
      {"", folder.path(), folder.path(), folder.path()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FileName.toStdString());
    ui::FileDialogOptions options;
    options.Title = "Save character as...";
    options.DefaultExt = "d2s";
    options.FileName = c.FileName;
    options.Folder = c.Folder;
    uitest::WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(c.Directory).canonicalPath());
      // constFirst() must not be called on an empty list, so the callback stops here in that case.
      ASSERT_FALSE(dialog.selectedFiles().isEmpty());
      EXPECT_EQ(dialog.selectedFiles().constFirst(), c.Selected);
      dialog.reject();
    });
    EXPECT_EQ(ui::QtPrompts().SaveFileName(options), std::nullopt);
  }
}

// What a desktop's own dialog hands back as typed gets the default extension,
// and the question before replacing that a widget dialog would have asked.
TEST(CompleteChosenPath, AddsTheDefaultExtensionWhereTheDialogDidNot) {
  QTemporaryDir dir;
  // Only these two files exist, one with the default extension and one with none. The cases turn
  // on which names are found on disk.
  for (const char* name : {"old.d2s", "plain"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const auto at = [&](const char* name) { return dir.filePath(name); };
  // Saving "hero" gives hero.d2s, which does not exist, so nothing is asked. "old" becomes
  // old.d2s, which does: a yes returns the path, a no returns nullopt, and with the prompt off it
  // is returned unasked. A name that has an extension already, even another one like "hero.sav",
  // is kept.
  const struct {
    ui::DialogKind Kind;
    const char* Chosen;
    bool OverwritePrompt;
    bool Replace;  // the answer to the question, if asked
    // When opening, the extension is added only if that leads to an existing file: "old" becomes
    // old.d2s. "plain" exists as typed and stays, and "missing" is found neither way, so it comes
    // back as typed.
    std::optional<QString> Expected;
    bool Asked;
  } cases[] = {
      {ui::DialogKind::Save, "hero", true, true, at("hero.d2s"), false},
      {ui::DialogKind::Save, "old", true, true, at("old.d2s"), true},
      {ui::DialogKind::Save, "old", true, false, std::nullopt, true},
      {ui::DialogKind::Save, "old", false, false, at("old.d2s"), false},
      {ui::DialogKind::Save, "hero.d2s", true, false, at("hero.d2s"), false},
      {ui::DialogKind::Save, "hero.sav", true, false, at("hero.sav"), false},
      {ui::DialogKind::Open, "old", false, false, at("old.d2s"), false},
      {ui::DialogKind::Open, "plain", false, false, at("plain"), false},
      {ui::DialogKind::Open, "missing", false, false, at("missing"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Kind == ui::DialogKind::Save ? "save " : "open ") + c.Chosen);
    ui::FileDialogOptions options;
    options.DefaultExt = "d2s";
    options.OverwritePrompt = c.OverwritePrompt;
    // Collects the paths asked about, which shows not only whether the question came but that it
    // named the completed path old.d2s, not the "old" that was typed.
    QStringList asked;
    const auto confirm = [&](const QString& path) {
      asked.append(path);
      return c.Replace;
    };
    EXPECT_EQ(ui::CompleteChosenPath(c.Kind, options, at(c.Chosen), confirm), c.Expected);
    EXPECT_EQ(asked, c.Asked ? QStringList{at("old.d2s")} : QStringList{});
  }
  // With no default extension "hero" stays as typed. No file of that name exists, so there is
  // nothing to ask and the null confirm is not needed.
  ui::FileDialogOptions noExtension;
  EXPECT_EQ(ui::CompleteChosenPath(ui::DialogKind::Save, noExtension, at("hero"), nullptr), at("hero"));
}

}  // namespace

namespace {

// Qt's own boxes and dialogs (About Qt, the file dialog) have accelerators too.
TEST_F(PromptsTest, QtsStandardButtonsHaveAcceleratorLetters) {
  // The box is not shown: its button texts are in place as soon as it is built.
  QMessageBox box(QMessageBox::NoIcon, "Buttons", "text", QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "&OK");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "&Cancel");
  EXPECT_EQ(box.button(QMessageBox::Close)->text(), "&Close");
  EXPECT_EQ(QMessageBox(QMessageBox::NoIcon, "Buttons", "text", QMessageBox::Yes).button(QMessageBox::Yes)->text(),
            "&Yes")
      << "Qt's own letters stay";

  QFileDialog dialog;
  // The buttons can be found as child widgets only in Qt's own dialog, not in a platform's native
  // one.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList texts;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
  EXPECT_TRUE(texts.contains("&Cancel")) << texts.join(", ").toStdString();
}

}  // namespace
