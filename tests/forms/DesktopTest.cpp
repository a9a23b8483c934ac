// The main window as a desktop program: saves given at start or dropped on it,
// the recent files, the folders and the place it remembers for the next run,
// the standard keys, and Help > About.
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "AppInfo.h"
#include "MainWindowFixture.h"
#include "forms/RecentFiles.h"
#include "ui/Application.h"

using fixture::SaveFile;

namespace {

class DesktopTest : public MainWindowTest {
 protected:
  QString Save(const char* name, const char* character) {
    return WriteFile(name, SaveFile().Name(character).Build());
  }

  // The recent files as the File menu shows them.
  QStringList RecentCaptions() const {
    QStringList captions;
    for (QAction* action : main_->FileRecentMenu->SubMenu()->actions())
      captions.append(action->isSeparator() ? QString("-") : action->text());
    return captions;
  }

  ui::MenuItem* RecentItem(int number) const {
    return main_->FileRecentMenu->findChild<ui::MenuItem*>(QString("RecentFile%1").arg(number));
  }

  // Presses the first keys of a menu item, where the keyboard is.
  static void PressKeysOf(ui::MenuItem* item) {
    ASSERT_FALSE(item->Shortcuts().isEmpty());
    QWidget* focused = QApplication::focusWidget();
    QTest::keySequence(focused ? focused : QApplication::activeWindow(), item->Shortcuts().constFirst());
    uitest::ProcessEvents();
  }

  // The program started again: a new main window reads what the last one kept.
  void Restart() {
    delete main_;
    main_ = ui::CreateForm<TMainForm>();
    ui::Application().SetMainForm(main_);
    uitest::Activate(main_);
  }

  static std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
  }

  QStringList Captions() const {
    QStringList captions;
    for (int index = 0; index < ChildCount(); ++index) captions.append(main_->MdiFrame->Child(index)->Caption());
    return captions;
  }
};

TEST_F(DesktopTest, TheStandardKeysRunTheFileCommands) {
  const QString path = Save("hero.d2s", "Kashya");
  Prompts().AnswerNextDialog(path);
  PressKeysOf(main_->FileOpenItem);
  TMDIChild* window = ActiveCharacter();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), path);

  uitest::TypeInto(window->CharNameEdit, "Warriv");
  PressKeysOf(main_->FileSaveItem);
  EXPECT_EQ(ReadFile(path), SaveFile().Name("Warriv").Build());

  Prompts().AnswerNextDialog(PathOf("copy.d2s"));
  PressKeysOf(main_->FileSaveAsItem);
  EXPECT_EQ(ReadFile(PathOf("copy.d2s")), SaveFile().Name("Warriv").Build());
  EXPECT_TRUE(Messages().empty());

  // Every key of Close closes the active window (Ctrl+W, and Ctrl+F4 where it has it).
  for (const QKeySequence& keys : main_->FileCloseItem->Shortcuts()) {
    SCOPED_TRACE(keys.toString().toStdString());
    Open(path);
    const int before = ChildCount();
    QTest::keySequence(QApplication::focusWidget(), keys);
    uitest::ProcessEvents();
    EXPECT_EQ(ChildCount(), before - 1);
  }

  const QPointer<TMainForm> main = std::exchange(main_, nullptr);
  PressKeysOf(main->FileExitItem);
  EXPECT_TRUE(main.isNull()) << "the program ends with its main window";
}

// The title names the document the commands act on, with its mark; Ctrl+N
// and F5 are New and Reload.
TEST_F(DesktopTest, TheTitleNamesTheActiveDocumentAndItsMark) {
  EXPECT_EQ(main_->windowTitle(), "Verdanex");
  TMDIChild* hero = Open(Save("hero.d2s", "Kashya"));
  const QString strength = hero->StrengthEdit->Text();
  EXPECT_EQ(main_->windowTitle(), "hero.d2s[*] — Verdanex");
  EXPECT_FALSE(main_->isWindowModified());
  uitest::CommitText(hero->StrengthEdit, "40");
  uitest::ProcessEvents();
  EXPECT_TRUE(main_->isWindowModified());

  PressKeysOf(main_->FileNewItem);
  EXPECT_EQ(main_->windowTitle(), "JohnDoe[*] — Verdanex");
  EXPECT_FALSE(main_->isWindowModified());

  main_->MdiFrame->BringToFront(hero);
  EXPECT_EQ(main_->windowTitle(), "hero.d2s[*] — Verdanex");
  EXPECT_TRUE(main_->isWindowModified());
  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  PressKeysOf(main_->FileReloadItem);
  EXPECT_EQ(hero->StrengthEdit->Text(), strength);
  uitest::ProcessEvents();
  EXPECT_FALSE(main_->isWindowModified());

  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  main_->FileCloseItemClick();
  uitest::ProcessEvents();
  main_->FileCloseItemClick();
  uitest::ProcessEvents();
  EXPECT_EQ(ChildCount(), 0);
  EXPECT_EQ(main_->windowTitle(), "Verdanex");
}

TEST_F(DesktopTest, FilesGivenAtStartOpenInTurnAndOneThatFailsStopsNone) {
  const QString first = Save("first.d2s", "First");
  const QString second = Save("second.d2s", "Second");
  main_->OpenFiles({first, PathOf("missing.d2s"), second});
  EXPECT_EQ(Captions(), (QStringList{first, second}));
  EXPECT_EQ(Messages().size(), 1u) << "the missing file's message, as File > Open shows it";
  EXPECT_EQ(forms::RecentFiles(), (QStringList{second, first})) << "only the saves that opened";
}

// What is said about a save named on the command line is said where the
// command was typed too; about a save dropped, only in the window.
TEST_F(DesktopTest, AFileFromTheCommandLineThatFailsIsNamedOnStandardError) {
  const QString missing = PathOf("missing.d2s");
  const QString failure = "Failed to open file " + missing + ": it is missing.";
  testing::internal::CaptureStderr();
  main_->OpenCommandLineFiles({missing});
  main_->OpenFiles({PathOf("dropped.d2s")});
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "verdanex: " + failure.toStdString() + "\n");
  ASSERT_EQ(Messages().size(), 2u);
  ExpectMessage(Messages()[0], failure, "Error");
}

TEST_F(DesktopTest, SavesDroppedOnTheWindowOpenAsFromTheMenu) {
  const QString first = Save("first.d2s", "First");
  const QString second = Save("second.D2S", "Second");
  uitest::DropOnto(main_->MdiFrame->viewport(), *Files({first, second}));
  EXPECT_EQ(Captions(), (QStringList{first, second}));

  // Over a character window's name: a save dropped there opens (its window
  // comes to the front: it is open already), its path is no text for the name.
  TMDIChild* window = ActiveCharacter();
  uitest::DropOnto(window->CharNameEdit, *Files({first}));
  EXPECT_EQ(ChildCount(), 2);
  EXPECT_EQ(ActiveCharacter()->FileName, first);
  EXPECT_EQ(window->CharNameEdit->Text(), "Second");
  EXPECT_EQ(forms::RecentFiles(), (QStringList{first, second}));

  // Anything else is refused, anywhere in the window.
  const QString notes = WriteFile("notes.txt", {'h', 'i'});
  for (QWidget* target : {static_cast<QWidget*>(main_->MdiFrame->viewport()), static_cast<QWidget*>(main_->StatusBar),
                          static_cast<QWidget*>(ActiveCharacter()->CharNameEdit)}) {
    SCOPED_TRACE(target->objectName().toStdString());
    EXPECT_EQ(uitest::DragOnto(target, *Files({notes})), std::nullopt);
    EXPECT_EQ(uitest::DragOnto(target, *Files({first, notes})), std::nullopt);
  }
  EXPECT_EQ(ChildCount(), 2);
  EXPECT_TRUE(Messages().empty());
}

// Opened or saved, newest first, each once, eight at most; numbered in the
// menu, and there again in the next run.
TEST_F(DesktopTest, TheRecentFilesAreTheLastEightSavesOpenedOrSaved) {
  EXPECT_FALSE(main_->FileRecentMenu->Enabled()) << "nothing to list yet";
  QStringList opened;
  for (int index = 1; index <= 9; ++index) {
    opened.prepend(Save(qPrintable(QString("hero%1.d2s").arg(index)), "Hero"));
    Open(opened.first());
  }
  EXPECT_TRUE(main_->FileRecentMenu->Enabled());
  EXPECT_EQ(forms::RecentFiles(), opened.mid(0, 8));

  Open(opened[5]);  // opened again: first, and listed once
  opened.move(5, 0);
  SaveAs(PathOf("R&D.d2s"));
  opened.prepend(PathOf("R&D.d2s"));
  EXPECT_EQ(forms::RecentFiles(), opened.mid(0, 8));

  // A save that fails is no use of the file.
  SaveAs(PathOf("no-such-folder/lost.d2s"));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(forms::RecentFiles(), opened.mid(0, 8));

  Restart();
  QStringList expected;
  for (int index = 0; index < 8; ++index)
    expected.append(QString("&%1 %2").arg(index + 1).arg(QString(opened[index]).replace("&", "&&")));
  expected << "-" << "&Clear list";
  EXPECT_EQ(RecentCaptions(), expected);
  EXPECT_EQ(RecentItem(1)->Hint(), opened[0]) << "the status line shows the whole path";
}

// Every save that reaches the disk counts, the one a closing window asks for too.
TEST_F(DesktopTest, ASaveFromTheCloseQuestionIsAUseOfTheFile) {
  const QString first = Save("first.d2s", "First");
  const QString second = Save("second.d2s", "Second");
  TMDIChild* window = Open(first);
  Open(second);
  main_->MdiFrame->BringToFront(window);
  uitest::TypeInto(window->CharNameEdit, "Changed");
  Prompts().AnswerNextQuestion(ui::Answer::Save);
  uitest::Trigger(main_->FileCloseItem->Action());
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(ReadFile(first), SaveFile().Name("Changed").Build());
  EXPECT_EQ(forms::RecentFiles(), (QStringList{first, second}));
}

TEST_F(DesktopTest, ChoosingARecentFileOpensItAndAMissingOneIsTakenOffWithAMessage) {
  const QString kept = Save("kept.d2s", "Kept");
  const QString gone = Save("gone.d2s", "Gone");
  Open(kept);
  Open(gone);
  for (int window = 0; window < 2; ++window) uitest::Trigger(main_->FileCloseItem->Action());
  ASSERT_TRUE(QFile::remove(gone));

  uitest::Trigger(RecentItem(2)->Action());
  EXPECT_EQ(Captions(), QStringList{kept});
  EXPECT_EQ(ActiveCharacter()->CharNameEdit->Text(), "Kept");
  EXPECT_EQ(forms::RecentFiles(), (QStringList{kept, gone}));

  uitest::Trigger(RecentItem(2)->Action());
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0], gone + " is no longer there.\nIt has been taken off the recent files.", "Recent files",
                ui::MessageIcon::Warning);
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(forms::RecentFiles(), QStringList{kept});
  EXPECT_EQ(RecentCaptions(), (QStringList{"&1 " + kept, "-", "&Clear list"}));

  uitest::Trigger(main_->FileRecentMenu->findChild<ui::MenuItem*>("ClearRecentFilesItem")->Action());
  EXPECT_TRUE(forms::RecentFiles().isEmpty());
  EXPECT_FALSE(main_->FileRecentMenu->Enabled());
  EXPECT_EQ(RecentCaptions(), (QStringList{"-", "&Clear list"}));
}

TEST_F(DesktopTest, EachDialogStartsInTheFolderLastUsedForItsKind) {
  ASSERT_TRUE(QDir(PathOf("")).mkpath("open") && QDir(PathOf("")).mkpath("save"));
  const QString opened = WriteFile("open/hero.d2s", SaveFile().Build());
  Open(opened);
  SaveAs(PathOf("save/copy.d2s"));
  Restart();

  uitest::Trigger(main_->FileOpenItem->Action());  // cancelled
  New();
  uitest::Trigger(main_->FileSaveAsItem->Action());  // cancelled
  ASSERT_EQ(Prompts().Dialogs.size(), 4u);
  EXPECT_EQ(Prompts().Dialogs[2].Options.Folder, PathOf("open"));
  EXPECT_EQ(Prompts().Dialogs[2].Options.FileName, "");
  EXPECT_EQ(Prompts().Dialogs[3].Options.Folder, PathOf("save"));
  EXPECT_EQ(Prompts().Dialogs[3].Options.FileName, "") << "a new character has no name to offer";
}

TEST_F(DesktopTest, TheNextRunPutsTheMainWindowWhereTheLastOneWas) {
  main_->setGeometry(60, 70, 640, 520);
  Restart();
  EXPECT_EQ(main_->geometry(), QRect(60, 70, 640, 520));

  main_->showMaximized();
  uitest::ProcessEvents();
  Restart();
  EXPECT_TRUE(main_->isMaximized());
}

TEST_F(DesktopTest, AboutNamesTheProgramItsVersionAndLicenseAndQt) {
  uitest::ClickMenuItem(main_->Help1, main_->HelpAboutItem);
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0],
                QString("Verdanex %1\nEditor for the character saves of Diablo II, from the first release to Resurrected.\n\n"
                        "License: GPL-3.0-or-later (GNU General Public License, version 3 or later).\n"
                        "Running on Qt %2.")
                    .arg(app::Version, qVersion()),
                "About Verdanex", ui::MessageIcon::Information);

  bool shown = false;
  uitest::WhenShown<QMessageBox>([&](QMessageBox& box) {
    shown = true;
    EXPECT_EQ(box.windowTitle(), "About Qt");
    box.accept();
  });
  uitest::Trigger(main_->HelpAboutQtItem->Action());
  EXPECT_TRUE(shown);
}

}  // namespace
