// The main window: its menu, tool buttons and status line, the enabling rule,
// and the File and Window commands as a person uses them.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <map>

#include "MainWindowFixture.h"
#include "PersonInput.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/Hint.h"

namespace {

// What one menu item must show. A row with neither Key nor Fallback expects the item to have no
// shortcut at all.
struct MenuRow {
  const char* Name;
  QString Caption;
  QString Hint;
  bool EnabledAtStart;
  QKeySequence::StandardKey Key = QKeySequence::UnknownKey;
  QKeySequence Fallback = {};  // where the platform has no keys for it
};

// The platform's keys for a standard command, or the fallback where it has none.
QList<QKeySequence> ExpectedKeys(const MenuRow& row) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(row.Key);
  // The fallback counts only when the platform's list is empty: Check Character has UnknownKey and
  // so gets Ctrl+K, while Save As takes Ctrl+Shift+S only where its standard key has no binding.
  return keys.isEmpty() && !row.Fallback.isEmpty() ? QList<QKeySequence>{row.Fallback} : keys;
}

}  // namespace

TEST_F(MainWindowTest, StartsAsDesigned) {
  EXPECT_EQ(main_->Caption(), "Verdanex");
  EXPECT_EQ(main_->SpeedPanel->height(), 30);
  EXPECT_EQ(main_->StatusBar->height(), 19);
  EXPECT_EQ(ChildCount(), 0);
  // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the ones added
  // and taken away. Together the three checks say that panel, frame and status line meet without a
  // gap or an overlap, down to the window's last row.
  EXPECT_EQ(main_->StatusBar->geometry().bottom(), main_->height() - 1);
  EXPECT_EQ(main_->MdiFrame->geometry().top(), main_->SpeedPanel->geometry().bottom() + 1);
  EXPECT_EQ(main_->MdiFrame->geometry().bottom() + 1, main_->StatusBar->geometry().top());
}

// Every item's caption, hint and keys, and the state the enabling rule leaves
// it in with no child window open (Close and the Window commands included).
// Only the Edit commands have keys: the platform's standard ones, and Ctrl+K for Check Character.
TEST_F(MainWindowTest, MenuItemsWithNoChildWindow) {
  const MenuRow rows[] = {
      {"File1", "&File", "File related commands", true},
      {"FileNewItem", "&New", "Create a new file", true, QKeySequence::New},
      {"FileOpenItem", "&Open", "Open an existing file", true, QKeySequence::Open},
      {"FileRecentMenu", "Recent &Files", "Open a save used lately", false},
      {"FileCloseItem", "&Close", "Close current file", false, QKeySequence::Close},
      {"FileSaveItem", "&Save", "Save current file", false, QKeySequence::Save},
      {"FileSaveAsItem", "Save &As...", "Save current file as...", false, QKeySequence::SaveAs,
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"FileReloadItem", "&Reload", "Read the current file again from disk", false, QKeySequence::Refresh,
       QKeySequence(Qt::Key_F5)},
      {"FileBackupsItem", "&Backups…", "Load a backup of the current file", false},
      {"FileExitItem", "E&xit", "Exit the application", true, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Edit1", "&Edit", "", true},
      {"UndoItem", "&Undo", "Undo the last change", false, QKeySequence::Undo},
      {"RedoItem", "&Redo", "Redo the change undone last", false, QKeySequence::Redo},
      {"CutItem", "Cu&t", "Cut to clipboard", false, QKeySequence::Cut},
      {"CopyItem", "&Copy", "Copy to clipboard", false, QKeySequence::Copy},
      {"PasteItem", "&Paste", "Paste from clipboard", false, QKeySequence::Paste},
      {"CheckCharacterItem", "Chec&k Character…", "Check the character against what the game expects", false,
       QKeySequence::UnknownKey, QKeySequence(Qt::CTRL | Qt::Key_K)},
      {"Window1", "&Window", "Window related commands such as Tile and Cascade", true},
      {"WindowCascadeItem", "&Cascade", "Arrange windows to overlap", false},
      {"WindowTileItem", "&Tile", "Arrange windows without overlap", false},
      {"WindowArrangeItem", "&Arrange Icons", "Arrange window icons at bottom of main window", false},
      {"WindowMinimizeItem", "&Minimize All", "Minimize all windows", false},
      {"Help1", "&Help", "Help topics", true},
      {"HelpAboutItem", "&About", "", true},
      {"HelpAboutQtItem", "About &Qt", "Show the version and license of Qt", true},
  };
  for (const MenuRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Items are looked up by object name, so renaming one breaks its row even if the menu looks
    // the same. A missing item ends the test, because the checks after it use the pointer.
    auto* item = main_->MainMenu1->findChild<ui::MenuItem*>(row.Name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), row.Caption);
    EXPECT_EQ(item->Hint(), row.Hint);
    EXPECT_EQ(item->Enabled(), row.EnabledAtStart);
    EXPECT_EQ(item->Shortcuts(), ExpectedKeys(row));
    // Two empty lists would compare equal above, so a standard command that has neither platform
    // keys nor a fallback is caught here.
    if (row.Key != QKeySequence::UnknownKey) {
      EXPECT_FALSE(item->Shortcuts().isEmpty()) << "every standard command has keys";
    }
  }
  EXPECT_TRUE(main_->N1->Action()->isSeparator());
  const QList<QAction*> fileMenu = main_->File1->SubMenu()->actions();
  // Nine items and one separator. N1 stands at index 8, which sets Exit apart as the last entry.
  ASSERT_EQ(fileMenu.size(), 10);
  EXPECT_EQ(fileMenu[2], main_->FileRecentMenu->Action());
  EXPECT_EQ(fileMenu[8], main_->N1->Action());
  const QList<QAction*> editMenu = main_->Edit1->SubMenu()->actions();
  ASSERT_EQ(editMenu.size(), 8);
  EXPECT_EQ(editMenu[0], main_->UndoItem->Action());
  EXPECT_TRUE(editMenu[2]->isSeparator());
  EXPECT_EQ(editMenu[3], main_->CutItem->Action());
}

TEST_F(MainWindowTest, ToolButtonsSitAtTheirPlacesWithShortHints) {
  // Left is in pixels and each button is 25 wide. Save starts where Open ends, 6 + 25 = 31. Cut to
  // Redo follow every 24 pixels, so neighbours share one column. The wider steps before Cut and
  // Exit leave gaps of 8 and 7 pixels between the groups.
  const struct {
    ui::ToolButton* Button;
    int Left;
    QString Tooltip;
    bool EnabledAtStart;
  } buttons[] = {
      {main_->OpenBtn, 6, "Open", true},    {main_->SaveBtn, 31, "Save", false},
      {main_->CutBtn, 64, "Cut", false},    {main_->CopyBtn, 88, "Copy", false},
      {main_->PasteBtn, 112, "Paste", false}, {main_->UndoBtn, 136, "Undo", false},
      {main_->RedoBtn, 160, "Redo", false},   {main_->ExitBtn, 192, "Exit", true},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.Tooltip.toStdString());
    EXPECT_EQ(b.Button->geometry(), QRect(b.Left, 2, 25, 25));
    EXPECT_EQ(b.Button->toolTip(), b.Tooltip);
    EXPECT_EQ(ui::LongHint(ui::HintOf(b.Button)), "");
    EXPECT_EQ(b.Button->isEnabled(), b.EnabledAtStart);
    // Without focus of their own, the Cut, Copy and Paste buttons leave the keyboard focus in the
    // field being edited when they are clicked.
    EXPECT_EQ(b.Button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(b.Button->iconSize(), QSize(20, 20));
    // A greyed picture of its own for the disabled state.
    const QImage normal = b.Button->icon().pixmap(20, 20, QIcon::Normal).toImage();
    const QImage greyed = b.Button->icon().pixmap(20, 20, QIcon::Disabled).toImage();
    EXPECT_FALSE(normal.isNull());
    EXPECT_NE(normal, greyed);
  }
}

// The sixteen items and buttons follow the number of child windows: 0, 1, 0.
TEST_F(MainWindowTest, CommandsNeedingAWindowFollowTheChildCount) {
  // Twelve menu items and four buttons, in a fixed order, give the 16 flags compared below. A
  // command added to one of the lists changes that number in all three comparisons.
  const auto commands = [this] {
    std::vector<bool> states;
    for (ui::MenuItem* item : {main_->FileCloseItem, main_->FileSaveItem, main_->FileSaveAsItem, main_->FileReloadItem,
                               main_->FileBackupsItem, main_->CutItem, main_->CopyItem, main_->PasteItem,
                               main_->WindowCascadeItem, main_->WindowTileItem, main_->WindowArrangeItem,
                               main_->WindowMinimizeItem})
      states.push_back(item->Enabled());
    for (ui::ToolButton* button : {main_->SaveBtn, main_->CutBtn, main_->CopyBtn, main_->PasteBtn})
      states.push_back(button->isEnabled());
    return states;
  };
  const auto alwaysEnabled = [this] {
    return main_->FileNewItem->Enabled() && main_->FileOpenItem->Enabled() && main_->FileExitItem->Enabled() &&
           main_->HelpAboutItem->Enabled() && main_->OpenBtn->isEnabled() && main_->ExitBtn->isEnabled();
  };
  EXPECT_EQ(commands(), std::vector<bool>(16, false));

  New();
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(commands(), std::vector<bool>(16, true));
  EXPECT_TRUE(alwaysEnabled());

  uitest::Trigger(main_->FileCloseItem->Action());
  EXPECT_EQ(ChildCount(), 0);
  EXPECT_EQ(commands(), std::vector<bool>(16, false));
  EXPECT_TRUE(alwaysEnabled());
}

// Alt and a letter, or the letter in an open menu, reaches one command only:
// no two items of the menu bar or of one menu share their underlined letter,
// with no window open and with one (whose Undo caption names a step).
TEST_F(MainWindowTest, NoTwoItemsOfAMenuShareAnAcceleratorLetter) {
  // Keeps the first owner of each letter in a map and reports a second one. For "&Save" the
  // mnemonic is Alt+S, compared in lower case; an item without an ampersand has none and is passed
  // over.
  const auto expectDistinctLetters = [](const QList<QAction*>& actions, const QString& menu) {
    std::map<QString, QString> taken;
    for (const QAction* action : actions) {
      if (action->isSeparator() || !action->isVisible()) continue;
      const QString letter = QKeySequence::mnemonic(action->text()).toString().toLower();
      if (letter.isEmpty()) continue;
      const auto [kept, added] = taken.emplace(letter, action->text());
      EXPECT_TRUE(added) << menu.toStdString() << ": " << action->text().toStdString() << " and "
                         << kept->second.toStdString() << " both take " << letter.toStdString();
    }
  };
  // Each menu is checked by itself, since a letter has to be unique only among the items shown
  // together: Close in File and Copy in Edit both take C without a clash. Menus further down, such
  // as Recent Files, are not entered.
  const auto expectEveryMenu = [&] {
    expectDistinctLetters(main_->MainMenu1->actions(), "menu bar");
    for (const QAction* top : main_->MainMenu1->actions())
      if (top->menu()) expectDistinctLetters(top->menu()->actions(), top->text());
  };
  expectEveryMenu();
  TMDIChild* window = New();
  ASSERT_NE(window, nullptr);
  person::CommitText(window->StrengthEdit, "42");
  expectEveryMenu();
}

// A new window shows its blank record in every control, as if a file of 645
// zero bytes had been opened: no control keeps a designer's text.
TEST_F(MainWindowTest, NewShowsItsBlankRecordInEveryControl) {
  TMDIChild* window = New();
  ASSERT_NE(window, nullptr);
  // The caption is a default of the window and does not come from the record, whose name field is
  // empty.
  EXPECT_EQ(window->Caption(), "JohnDoe");
  EXPECT_EQ(window->FileName, "");
  EXPECT_EQ(window->CharNameEdit->Text(), "");
  EXPECT_EQ(window->ItemCountCaption->Caption(), "Number of items: 0");
  EXPECT_EQ(window->ClassComboBox->ItemText(window->ClassComboBox->ItemIndex()), "Amazon");
  EXPECT_EQ(window->DifficultyComboBox->ItemText(window->DifficultyComboBox->ItemIndex()), "Normal");
  EXPECT_EQ(window->ActComboBox->ItemIndex(), 0);
  EXPECT_EQ(window->WayPoint1CheckBox->Caption(), "Rogue Encampment");
  // Takes in every edit field of the window, including ones added later, which must then show 0 or
  // be named as an exception. CharNameEdit holds text and was checked above.
  for (ui::Edit* edit : window->findChildren<ui::Edit*>()) {
    if (edit != window->CharNameEdit && edit != window->SkillEdit) {
      EXPECT_EQ(edit->Text(), "0") << edit->objectName().toStdString();
    }
  }
  // A caption left as the designer made it repeats the object name, as in WayPoint2CheckBox, so
  // the ending "CheckBox" betrays one that was never set.
  for (ui::CheckBox* box : window->findChildren<ui::CheckBox*>())
    EXPECT_FALSE(box->Caption().endsWith("CheckBox")) << box->objectName().toStdString();
  // Filling the controls must not write back into the record: all 645 bytes are still zero and the
  // window counts as unmodified.
  EXPECT_EQ(Image(*window), fixture::Bytes(645, 0));
  EXPECT_FALSE(window->Modified());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindowTest, ANewWindowsActPanelShowsActOneOnceADifficultyIsChosen) {
  TMDIChild* window = New();
  uitest::PickWithKeyboard(window->ActDifficultyComboBox, 2);
  EXPECT_EQ(window->ActComboBox->ItemIndex(), 0);
  EXPECT_FALSE(window->WayPoint9CheckBox->isHidden());
  EXPECT_EQ(window->WayPoint9CheckBox->Caption(), "Catacombs");
  EXPECT_EQ(window->QuestSelectionComboBox->ItemText(window->QuestSelectionComboBox->ItemIndex()), "Den of Evil");

  uitest::Click(window->WayPoint2CheckBox);
  // The second waypoint is bit 1, counted from 0, so the byte reads 1 << 1 = 0x02. The exact value
  // also shows that no neighbouring waypoint was set.
  EXPECT_EQ(Image(*window)[486], 0x02) << "Hell's waypoint word, act I, second waypoint";
}

TEST_F(MainWindowTest, OpenShowsTheDesignedDialogAndCaptionsTheWindowWithThePath) {
  const QString path = WriteFile("hero.d2s", fixture::SaveFile().Name("Kashya").Build());
  TMDIChild* window = Open(path);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Caption(), path);
  EXPECT_EQ(window->FileName, path);
  EXPECT_EQ(window->CharNameEdit->Text(), "Kashya");

  ASSERT_EQ(Prompts().Dialogs.size(), 1u);
  uitest::ExpectDialog(Prompts().Dialogs[0], ui::DialogKind::Open,
                       {.Title = "Select character save file to open",
                        .Filter = "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*",
                        .DefaultExt = "d2s",
                        .FileMustExist = true,
                        .PathMustExist = true,
                        .ReadOnlyBoxChecked = true});
}

TEST_F(MainWindowTest, OpenButtonOpensLikeTheMenu) {
  Prompts().AnswerNextDialog(WriteFile("hero.d2s", fixture::SaveFile().Build()));
  uitest::Click(main_->OpenBtn);
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_NE(QApplication::focusWidget(), main_->OpenBtn);
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing) {
  // An answer of nullopt stands for Cancel. It has to be queued like any other, and
  // UnansweredDialogs below confirms that no dialog went without one.
  Prompts().AnswerNextDialog(std::nullopt);
  uitest::Trigger(main_->FileOpenItem->Action());
  EXPECT_EQ(ChildCount(), 0);

  const QString path = WriteFile("hero.d2s", fixture::SaveFile().Build());
  TMDIChild* window = Open(path);
  // Changes the record in memory only, so a save slipping through would put 0xAB into the file and
  // the comparison with the built bytes would fail.
  window->Record().Header[100] = 0xAB;
  Prompts().AnswerNextDialog(std::nullopt);
  uitest::Trigger(main_->FileSaveAsItem->Action());
  EXPECT_EQ(window->FileName, path);
  EXPECT_EQ(ReadFile(path), fixture::SaveFile().Build());
  EXPECT_EQ(Prompts().UnansweredDialogs, 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindowTest, SaveAsDialogIsDesignedAndStartsAtTheWindowsFile) {
  TMDIChild* window = Open(WriteFile("hero.d2s", fixture::SaveFile().Build()));
  SaveAs(PathOf("first.d2s"));
  SaveAs(PathOf("second.d2s"));
  // Dialogs are kept in the order shown: 0 is the open dialog, 1 and 2 are the two Save As
  // dialogs. Each of these starts at the file the window had at that moment: hero.d2s, then
  // first.d2s, which the first save had made the window's file.
  ASSERT_EQ(Prompts().Dialogs.size(), 3u);
  uitest::ExpectDialog(Prompts().Dialogs[1], ui::DialogKind::Save,
                       {.Title = "Save character as...",
                        .Filter = "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*",
                        .DefaultExt = "d2s",
                        .FileName = PathOf("hero.d2s"),
                        .OverwritePrompt = true});
  EXPECT_EQ(Prompts().Dialogs[2].Options.FileName, PathOf("first.d2s")) << "the window's file since the last save";
  EXPECT_EQ(window->FileName, PathOf("second.d2s"));
}

// Two windows of one file would each save over the other's changes: every
// way of opening brings the open one to the front instead.
TEST_F(MainWindowTest, AFileAlreadyOpenComesToTheFrontInsteadOfOpeningTwice) {
  const QString path = WriteFile("hero.d2s", fixture::SaveFile().Name("Twin").Build());
  // The file has to be recognised whatever the spelling of its path: "./hero.d2s" names the same
  // file as "hero.d2s", though the strings differ.
  const struct {
    const char* Name;
    std::function<void()> Open;
  } ways[] = {
      {"File > Open", [&] { Open(path); }},
      {"File > Open by another name of the file", [&] { Open(PathOf("./hero.d2s")); }},
      {"Recent Files", [&] { main_->RecentFileClick(path); }},
      {"a drop or a later start", [&] { main_->OpenFiles({path}); }},
      {"the command line", [&] { main_->OpenCommandLineFiles({path}); }},
  };
  TMDIChild* first = Open(path);
  // The typed name is not saved, so it would be gone if the file were read again; finding it after
  // each way shows that the window was left as it was.
  uitest::TypeInto(first->CharNameEdit, "Changed");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    // Another window has to be in front first, or the way under test would have nothing to bring
    // forward. None of these is closed, so five ways leave 1 + 5 = 6 windows.
    New();
    ASSERT_NE(ActiveCharacter(), first);
    way.Open();
    EXPECT_EQ(ActiveCharacter(), first);
    EXPECT_EQ(first->CharNameEdit->Text(), "Changed");
    EXPECT_EQ(main_->WindowOfFile(path), first);
  }
  EXPECT_EQ(ChildCount(), 1 + static_cast<int>(std::size(ways)));
  EXPECT_TRUE(Messages().empty());
}

// File > Open takes several saves at once; they open in the order chosen.
TEST_F(MainWindowTest, OpenTakesSeveralFilesAtOnce) {
  const QString a = WriteFile("a.d2s", fixture::SaveFile().Name("Alpha").Build());
  const QString b = WriteFile("b.d2s", fixture::SaveFile().Name("Beta").Build());
  // With the missing file in the middle, b.d2s opening after it shows that a failure does not stop
  // the rest.
  Prompts().AnswerNextDialog(QStringList{a, PathOf("missing.d2s"), b});
  uitest::Trigger(main_->FileOpenItem->Action());
  ASSERT_EQ(Prompts().Dialogs.size(), 1u);
  EXPECT_TRUE(Prompts().Dialogs[0].Options.MultipleFiles);
  ASSERT_EQ(ChildCount(), 2);
  EXPECT_EQ(main_->MdiFrame->Child(0)->Caption(), a);
  EXPECT_EQ(main_->MdiFrame->Child(1)->Caption(), b);
  EXPECT_EQ(ActiveCharacter()->FileName, b);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].Text.startsWith("Failed to open file " + PathOf("missing.d2s")));
}

TEST_F(MainWindowTest, SaveAndSaveAsActOnTheActiveCharacterWindow) {
  TMDIChild* first = Open(WriteFile("a.d2s", fixture::SaveFile().Name("Alpha").Build()));
  TMDIChild* second = Open(WriteFile("b.d2s", fixture::SaveFile().Name("Beta").Build()));
  // The window opened last is the active one, so the other is brought forward to show that Save As
  // follows the active window and not the newest.
  main_->MdiFrame->BringToFront(first);
  ASSERT_EQ(ActiveCharacter(), first);
  SaveAs(PathOf("c.d2s"));
  EXPECT_EQ(first->Caption(), PathOf("c.d2s"));
  EXPECT_EQ(second->Caption(), PathOf("b.d2s"));
  EXPECT_EQ(ReadFile(PathOf("c.d2s")), fixture::SaveFile().Name("Alpha").Build());

  uitest::Click(main_->SaveBtn);
  EXPECT_EQ(ReadFile(PathOf("c.d2s")), fixture::SaveFile().Name("Alpha").Build());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindowTest, TheSavedWindowStaysActiveWhenTheMainWindowIsActivatedAgain) {
  Open(WriteFile("a.d2s", fixture::SaveFile().Name("Alpha").Build()));
  TMDIChild* second = Open(WriteFile("b.d2s", fixture::SaveFile().Name("Beta").Build()));
  // Gives the window a control with the focus, which the save must then release: ActiveControl()
  // has to be null before the main window loses activation.
  uitest::ClickInto(second->StrengthEdit);
  SaveAs(PathOf("c.d2s"));
  EXPECT_EQ(second->ActiveControl(), nullptr);

  // As when the person comes back from another program.
  QApplication::setActiveWindow(nullptr);
  uitest::Activate(main_);
  EXPECT_EQ(ActiveCharacter(), second);
  // With no control focused in the window, Tab is what could send the keyboard elsewhere, to
  // another window or the main form; it has to land on a child of the saved window.
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_TRUE(second->isAncestorOf(QApplication::focusWidget())) << "the keyboard stays in the saved window";
}

// A window never saved has no file to save to: Save (its menu item, its
// button, Ctrl+S) asks where, as Save As does.
TEST_F(MainWindowTest, SaveOnANewWindowAsksWhereAsSaveAsDoes) {
  const struct {
    const char* Name;
    std::function<void()> Save;
  } ways[] = {
      {"File > Save", [&] { Save(); }},
      {"the save button", [&] { uitest::Click(main_->SaveBtn); }},
      {"Ctrl+S", [&] { uitest::PressKey(Qt::Key_S, Qt::ControlModifier); }},
  };
  int saved = 0;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    Prompts().Dialogs.clear();
    TMDIChild* window = New();
    // The change makes the window modified, which gives the later Modified() check a meaning, and
    // it makes the file differ from a blank record.
    uitest::CommitText(window->LevelEdit, "9");
    const QString path = PathOf(QString("new-%1.d2s").arg(++saved));
    Prompts().AnswerNextDialog(path);
    way.Save();
    ASSERT_EQ(Prompts().Dialogs.size(), 1u);
    EXPECT_EQ(Prompts().Dialogs[0].Kind, ui::DialogKind::Save);
    EXPECT_EQ(Prompts().Dialogs[0].Options.Title, "Save character as...");
    EXPECT_EQ(window->FileName, path);
    EXPECT_EQ(ReadFile(path), Image(*window));
    EXPECT_FALSE(window->Modified());
  }
  // Cancelled, nothing is written and nothing is said.
  TMDIChild* window = New();
  Prompts().AnswerNextDialog(std::nullopt);
  Save();
  EXPECT_EQ(window->FileName, "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MainWindowTest, CloseClosesOnlyTheActiveWindow) {
  TMDIChild* first = New();
  TMDIChild* second = New();
  ASSERT_EQ(ActiveCharacter(), second);
  uitest::Trigger(main_->FileCloseItem->Action());
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(main_->MdiFrame->Child(0), first);
}

TEST_F(MainWindowTest, WindowMenuListsTheOpenWindowsAndActivatesOne) {
  TMDIChild* first = Open(WriteFile("a.d2s", fixture::SaveFile().Build()));
  Open(WriteFile("b.d2s", fixture::SaveFile().Build()));
  QMenu* menu = main_->Window1->SubMenu();
  // Emitted by hand, so that whatever fills the menu on opening runs without the menu popping up.
  emit menu->aboutToShow();
  QStringList entries;
  QAction* firstEntry = nullptr;
  for (QAction* action : menu->actions()) {
    // The menu's own commands are told apart by object names beginning with "Window", such as
    // WindowTileItem; what remains is counted as window entries. A command added under another
    // prefix would be counted too.
    if (action->isSeparator() || action->objectName().startsWith("Window")) continue;
    entries << action->text();
    if (action->text().endsWith(PathOf("a.d2s"))) firstEntry = action;
  }
  EXPECT_EQ(entries.size(), 2);
  ASSERT_NE(firstEntry, nullptr);
  uitest::Trigger(firstEntry);
  EXPECT_EQ(ActiveCharacter(), first);
}

TEST_F(MainWindowTest, WindowArrangementCommandsRun) {
  New();
  New();
  New();
  uitest::Trigger(main_->WindowCascadeItem->Action());
  const QPoint a = main_->MdiFrame->Child(0)->SubWindow()->pos();
  const QPoint b = main_->MdiFrame->Child(1)->SubWindow()->pos();
  EXPECT_GT(b.x(), a.x());
  EXPECT_GT(b.y(), a.y());

  uitest::Trigger(main_->WindowTileItem->Action());
  // Only neighbours are compared: with three windows, 0 with 1 and 1 with 2. The bound i + 1 <
  // ChildCount() keeps the second index in range.
  for (int i = 0; i + 1 < ChildCount(); ++i) {
    const QRect upper = main_->MdiFrame->Child(i)->SubWindow()->geometry();
    const QRect lower = main_->MdiFrame->Child(i + 1)->SubWindow()->geometry();
    EXPECT_FALSE(upper.intersects(lower)) << i;
  }

  uitest::Trigger(main_->WindowMinimizeItem->Action());
  for (int i = 0; i < ChildCount(); ++i) EXPECT_TRUE(main_->MdiFrame->Child(i)->SubWindow()->isMinimized()) << i;

  // Minimising comes before Arrange, which places the minimised icons. Each of them must then end
  // on the last row of the frame's viewport, so its bottom() + 1 equals the viewport height.
  uitest::Trigger(main_->WindowArrangeItem->Action());
  const int frameBottom = main_->MdiFrame->viewport()->height();
  for (int i = 0; i < ChildCount(); ++i)
    EXPECT_EQ(main_->MdiFrame->Child(i)->SubWindow()->geometry().bottom() + 1, frameBottom) << i;
}

TEST_F(MainWindowTest, StatusLineShowsTheLongHintOfTheHighlightedItem) {
  // popup() returns at once, whereas exec() would block the test until the menu closed.
  main_->File1->SubMenu()->popup(main_->mapToGlobal(QPoint(0, 0)));
  uitest::ProcessEvents();
  main_->FileNewItem->Action()->hover();
  EXPECT_EQ(main_->StatusBar->SimpleText(), "Create a new file");
  main_->FileExitItem->Action()->hover();
  EXPECT_EQ(main_->StatusBar->SimpleText(), "Exit the application");
  // An open popup takes the mouse and keyboard input, so it is closed before the test ends.
  main_->File1->SubMenu()->hide();
  uitest::ProcessEvents();
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowAndItsChildren) {
  New();
  // A QPointer turns null when its object is destroyed, so it can tell a deleted window from a
  // hidden one. main_ is a plain pointer and must not be used once Exit has run.
  QPointer<TMainForm> main = main_;
  uitest::Trigger(main_->FileExitItem->Action());
  EXPECT_TRUE(main.isNull());
  EXPECT_EQ(ui::Application().MainForm(), nullptr);
}
