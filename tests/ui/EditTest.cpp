// Edits: OnChange on every change of the text, OnExit when the focus leaves
// for another control of the same form, the typing limit, the clipboard keys,
// and Undo and Redo left to the window.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "UiTest.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/Menu.h"
#include "ui/QtPrompts.h"

namespace {

using uitest::UiTest;

// Follows a text edit through typing, focus changes, the clipboard and refused input on a real
// form. First logs its changes and exits to Events, and the button and the Undo and Redo menu
// items log there too, so one list shows what fired and in which order. Most tests bring the focus
// to First, clear Events so that the setup does not count, act, and compare the list. The later
// tests replace OnExit by a handler that throws, which is how a text is refused; the error then
// arrives as a message in the scripted prompts.
struct EditForm : ui::Form {
  ui::MainMenu* Menu = new ui::MainMenu(this);
  ui::MenuItem* File = Menu->AddMenu("File1", "&File");
  ui::MenuItem* Nothing = File->AddItem("NothingItem", "&Nothing");
  ui::MenuItem* Undo = File->AddItem("UndoItem", "&Undo");
  ui::MenuItem* Redo = File->AddItem("RedoItem", "&Redo");
  ui::Edit* First = new ui::Edit(this, {"First", {8, 30, 100, 22}});
  ui::Edit* Second = new ui::Edit(this, {"Second", {8, 60, 100, 22}});
  ui::Button* Ok = new ui::Button(this, {"Ok", {8, 90, 75, 25}}, "OK");
  std::vector<std::string> Events;
  EditForm() {
    resize(200, 130);
    First->OnChange = [this] { Events.push_back("change " + First->Text().toStdString()); };
    First->OnExit = [this] { Events.push_back("exit"); };
    Ok->OnClick = [this] { Events.push_back("click"); };
    Undo->SetShortcut(QKeySequence::Undo);
    Redo->SetShortcut(QKeySequence::Redo);
    Undo->OnClick = [this] { Events.push_back("undo"); };
    Redo->OnClick = [this] { Events.push_back("redo"); };
  }
  int Exits() const { return static_cast<int>(std::count(Events.begin(), Events.end(), "exit")); }
};

class EditTest : public UiTest {
 protected:
  // Created while the fixture is constructed, which GoogleTest does before it calls SetUp, so
  // building the form must not need the scripted prompts. TearDown destroys it with the other
  // top-level windows.
  EditForm* form = ui::CreateForm<EditForm>();
};

TEST_F(EditTest, ChangeFiresForEveryTypedCharacterAndEveryTextSetByCode) {
  uitest::TypeInto(form->First, "ab");
  form->First->SetText("xyz");
  form->First->SetText("xyz");
  // A text set by code is one change however long it is, and setting the same text again adds
  // none.
  EXPECT_EQ(form->Events, (std::vector<std::string>{"change a", "change ab", "change xyz"}));
}

TEST_F(EditTest, TypingOverSelectedTextReplacesIt) {
  form->First->SetText("old");
  uitest::TypeInto(form->First, "new");
  EXPECT_EQ(form->First->Text(), "new");
}

TEST_F(EditTest, ExitFiresWhenTheFocusMovesToAnotherControlOfTheForm) {
  struct Case {
    const char* name;
    std::function<void(EditForm&)> leave;
  };
  // The ways a person or the program can move the focus within the form; each has to give exactly
  // one exit.
  const Case cases[] = {
      {"Tab", [](EditForm&) { uitest::PressKey(Qt::Key_Tab); }},
      {"Shift+Tab", [](EditForm&) { uitest::PressKey(Qt::Key_Tab, Qt::ShiftModifier); }},
      {"click into the other edit", [](EditForm& f) { uitest::ClickInto(f.Second); }},
      {"SetActiveControl", [](EditForm& f) { f.SetActiveControl(f.Second); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every way of leaving moves the focus off First, so each round brings it back before clearing
    // the log.
    uitest::ClickInto(form->First);
    form->Events.clear();
    c.leave(*form);
    EXPECT_NE(QApplication::focusWidget(), form->First);
    EXPECT_EQ(form->Events, std::vector<std::string>{"exit"});
  }
}

TEST_F(EditTest, ExitRunsBeforeTheClickOfTheButtonThatTookTheFocus) {
  uitest::TypeInto(form->First, "5");
  form->Events.clear();
  uitest::Click(form->Ok);
  // The order matters to any button that uses the entered value: the exit handler has dealt with
  // the text by the time the click handler runs.
  EXPECT_EQ(form->Events, (std::vector<std::string>{"exit", "click"}));
}

TEST_F(EditTest, ClearingTheFocusFiresNoExit) {
  uitest::ClickInto(form->First);
  form->ClearActiveControl();
  uitest::ProcessEvents();
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_FALSE(form->First->hasFocus());
  EXPECT_EQ(form->Exits(), 0);
}

TEST_F(EditTest, AnotherWindowTakingTheFocusFiresNoExitAndGivesItBack) {
  uitest::ClickInto(form->First);
  // A second window of the same type has its own Events, so the count at the end is of the first
  // window's exits alone.
  auto* other = ui::CreateForm<EditForm>();
  uitest::ClickInto(other->Second);
  // Without this the test could pass with the focus never having left First.
  ASSERT_EQ(QApplication::focusWidget(), other->Second);
  uitest::Click(form);
  EXPECT_EQ(QApplication::focusWidget(), form->First);
  EXPECT_EQ(form->Exits(), 0);
}

TEST_F(EditTest, AMessageBoxTakingTheFocusFiresNoExitAndGivesItBack) {
  uitest::ClickInto(form->First);
  // Message does not return until its box is closed, so the key that closes it is queued
  // beforehand and runs in the box's own event loop.
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(box, Qt::Key_Return);
  });
  ui::QtPrompts().Message("Busy", "Verdanex", ui::MessageIcon::None);
  QApplication::setActiveWindow(form);  // as the window manager would
  uitest::ProcessEvents();
  EXPECT_EQ(form->Exits(), 0);
  EXPECT_EQ(QApplication::focusWidget(), form->First);
}

TEST_F(EditTest, AMenuFiresNoExit) {
  uitest::ClickInto(form->First);
  uitest::OpenMenu(form->File);
  // The menu is left in both ways, first by Escape and then by choosing an item; neither may count
  // as leaving the edit.
  QTest::keyClick(form->File->SubMenu(), Qt::Key_Escape);
  uitest::ClickMenuItem(form->File, form->Nothing);
  EXPECT_EQ(form->Exits(), 0);
  EXPECT_EQ(QApplication::focusWidget(), form->First);
}

TEST_F(EditTest, FocusMovingToAnotherChildWindowFiresNoExit) {
  form->resize(700, 500);
  auto* frame = new ui::MdiFrame(form);
  frame->setGeometry(0, 120, 700, 380);
  frame->show();
  // Both child windows live in one top-level window, so the focus moves between forms without the
  // active window changing. That must still not count as a move within a form.
  auto* left = frame->CreateChild<EditForm>();
  auto* right = frame->CreateChild<EditForm>();
  uitest::ClickInto(left->First);
  ASSERT_EQ(QApplication::focusWidget(), left->First);
  uitest::ClickInto(right->Second);
  EXPECT_EQ(QApplication::focusWidget(), right->Second);
  EXPECT_EQ(left->Exits(), 0);
}

TEST_F(EditTest, TheLimitBoundsTypingOnly) {
  form->First->SetMaxLength(3);
  uitest::TypeInto(form->First, "12345");
  EXPECT_EQ(form->First->Text(), "123");

  // Text set by code may pass the limit: five characters stay although three are allowed.
  form->First->SetText("65535");
  EXPECT_EQ(form->First->Text(), "65535");
  uitest::ClickInto(form->First);
  QTest::keyClick(form->First, Qt::Key_End);
  QTest::keyClicks(form->First, "9");
  EXPECT_EQ(form->First->Text(), "65535") << "a text over the limit cannot grow";
  // Three deletions take "65535" down to "65"; the 7 then fits as the third character and the 8 is
  // turned away.
  QTest::keyClick(form->First, Qt::Key_Backspace);
  QTest::keyClick(form->First, Qt::Key_Backspace);
  QTest::keyClick(form->First, Qt::Key_Backspace);
  QTest::keyClicks(form->First, "78");
  EXPECT_EQ(form->First->Text(), "657") << "once it fits, the limit holds again";
  EXPECT_EQ(form->First->MaxLength(), 3);
}

TEST_F(EditTest, NoLimitIsZero) {
  EXPECT_EQ(form->Second->MaxLength(), 0);
  const QString longText(300, QLatin1Char('x'));
  uitest::TypeInto(form->Second, longText);
  EXPECT_EQ(form->Second->Text(), longText);
}

TEST_F(EditTest, TypingInsideTheTextKeepsTheCursorThere) {
  // Runs once without a limit and once with one that is not reached, as neither may disturb the
  // cursor.
  for (int limit : {0, 10}) {
    SCOPED_TRACE(limit);
    form->First->SetMaxLength(limit);
    uitest::TypeInto(form->First, "ab");
    QTest::keyClick(form->First, Qt::Key_Home);
    QTest::keyClicks(form->First, "cd");
    // A cursor that jumped to the end after the first key would give "cabd".
    EXPECT_EQ(form->First->Text(), "cdab");
  }
}

TEST_F(EditTest, ReachedByKeyboardOrProgramTheTextIsSelectedButAClickPlacesTheCursor) {
  form->Second->SetText("old");
  uitest::ClickInto(form->First);
  uitest::PressKey(Qt::Key_Tab);
  QTest::keyClicks(form->Second, "new");
  EXPECT_EQ(form->Second->Text(), "new") << "Tab";

  form->SetActiveControl(form->First);
  form->First->SetText("keep");
  // The focus goes away and comes back, so the selection seen next comes from the arrival and not
  // from setting the text.
  form->SetActiveControl(form->Second);
  form->SetActiveControl(form->First);
  QTest::keyClicks(form->First, "x");
  EXPECT_EQ(form->First->Text(), "x") << "the program moving the focus";

  form->Second->SetText("old");
  // Four pixels from the right edge is past the end of "old", so the cursor lands behind it and
  // "er" is appended.
  QTest::mouseClick(form->Second, Qt::LeftButton, Qt::NoModifier, QPoint(form->Second->width() - 4, 11));
  QTest::keyClicks(form->Second, "er");
  EXPECT_EQ(form->Second->Text(), "older") << "a click";
}

// The keys of the clipboard work in the edit as in any desktop program; a cut
// or a paste is a change of the text like typing.
TEST_F(EditTest, CutCopyAndPasteKeysUseTheClipboard) {
  QClipboard* clipboard = QApplication::clipboard();
  uitest::TypeInto(form->First, "12345");
  QTest::keyClick(form->First, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(form->First, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "12345");

  // Copying is over by now, so the log compared below covers the cut and the paste alone.
  form->Events.clear();
  QTest::keyClick(form->First, Qt::Key_Home);
  // Selects just the first character, so the cut takes "1" and leaves "2345".
  QTest::keyClick(form->First, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(form->First, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "1");
  EXPECT_EQ(form->First->Text(), "2345");
  QTest::keyClick(form->First, Qt::Key_End);
  QTest::keyClick(form->First, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->First->Text(), "23451");
  EXPECT_EQ(form->Events, (std::vector<std::string>{"change 2345", "change 23451"}));
}

// Over a selected text that the program placed, longer than the limit, a
// paste is bound as typing over it is.
TEST_F(EditTest, PastingIsBoundByTheLimitAsTypingIs) {
  QApplication::clipboard()->setText("987654");
  form->First->SetMaxLength(3);
  const struct {
    const char* Name;
    std::function<void(ui::Edit*)> Paste;
  } ways[] = {
      {"keys", [](ui::Edit* edit) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
      {"the other keys", [](ui::Edit* edit) { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"command", [](ui::Edit* edit) { edit->Paste(); }},
      {"context menu",
       [](ui::Edit* edit) {
         // The context menu runs its own event loop while it is open, so the choice is queued
         // before the event that opens it is sent.
         QTimer::singleShot(0, [] {
           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
           ASSERT_NE(menu, nullptr);
           // Paste is the third entry, after Cut and Copy; changing the order of the menu means
           // changing this index.
           menu->actions()[2]->trigger();
           menu->close();
         });
         QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(edit, &event);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    form->First->SetText("65535");
    uitest::ClickInto(form->First);
    // With the whole text selected, the paste replaces all five characters, so the limit leaves
    // room for the first three of "987654".
    form->First->selectAll();
    way.Paste(form->First);
    EXPECT_EQ(form->First->Text(), "987");
  }
}

// The edit keeps no undo of its own: Undo and Redo are the window's commands,
// whether they can be used or not.
TEST_F(EditTest, UndoAndRedoKeysGoToTheWindowsCommands) {
  uitest::TypeInto(form->First, "abc");
  form->Events.clear();
  QTest::keyClick(form->First, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(form->First, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form->Events, (std::vector<std::string>{"undo", "redo"}));
  // An unchanged text shows that the keys did not also set off an undo inside the edit.
  EXPECT_EQ(form->First->Text(), "abc");

  // While the command is disabled, the key must do nothing at all and not fall back on an undo of
  // the edit itself.
  form->Undo->SetEnabled(false);
  form->Events.clear();
  QTest::keyClick(form->First, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->First->Text(), "abc");
  EXPECT_TRUE(form->Events.empty());
}

TEST_F(EditTest, ItsContextMenuHasTheClipboardCommandsButNoUndo) {
  uitest::TypeInto(form->First, "abc");
  QStringList shown;
  QTimer::singleShot(0, [&shown] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Qt puts the shortcut after a tab in the text of an action; it is cut off so that the list
    // does not depend on key names.
    for (QAction* action : menu->actions()) shown << (action->isSeparator() ? "|" : action->text().section('\t', 0, 0));
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), form->First->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form->First, &event);
  EXPECT_EQ(shown, (QStringList{"Cu&t", "&Copy", "&Paste", "Delete", "|", "Select All"}));
}

}  // namespace

// Return commits as leaving does, and the focus stays; a failed commit says so.
TEST_F(EditTest, ReturnFiresExitAndKeepsTheFocus) {
  uitest::TypeInto(form->First, "5");
  form->Events.clear();
  uitest::PressKey(Qt::Key_Return);
  EXPECT_EQ(form->Events, std::vector<std::string>{"exit"});
  EXPECT_EQ(QApplication::focusWidget(), form->First);

  // From here on every commit fails: the exception does not reach the caller, Commit returns
  // false, and one message is recorded.
  form->First->OnExit = [] { throw std::runtime_error("'5' is refused"); };
  EXPECT_FALSE(form->First->Commit());
  EXPECT_EQ(Prompts().Messages.size(), 1u);
}

// A refused text keeps the focus, selected, however the person left; the
// control it passed through is not left (no OnExit). Escape puts back the text
// the program set last, and the edit may then be left.
TEST_F(EditTest, ARefusedTextKeepsTheFocusUntilPutRightOrPutBackByEscape) {
  form->First->OnExit = [this] {
    form->Events.push_back("exit");
    // Only "bad" is refused, so the same handler lets the restored "7" pass when the edit is left
    // at the end of each round.
    if (form->First->Text() == "bad") throw std::runtime_error("'bad' is refused");
  };
  form->Second->OnExit = [this] { form->Events.push_back("second exit"); };
  // This is the text Escape returns to; typing "bad" later does not replace it.
  form->First->SetText("7");
  const struct {
    const char* Name;
    std::function<void()> Leave;
  } ways[] = {
      {"Tab", [] { uitest::PressKey(Qt::Key_Tab); }},
      {"Shift+Tab", [] { uitest::PressKey(Qt::Key_Tab, Qt::ShiftModifier); }},
      {"click into the other edit", [this] { uitest::ClickInto(form->Second); }},
      {"SetActiveControl", [this] { form->SetActiveControl(form->Second); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    // The form and the prompts serve all four rounds, so the messages are cleared for each to
    // count its own.
    Prompts().Messages.clear();
    uitest::TypeInto(form->First, "bad");
    way.Leave();
    ASSERT_EQ(Prompts().Messages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), form->First);
    EXPECT_EQ(form->First->selectedText(), "bad");
    EXPECT_TRUE(form->First->Refused());
    EXPECT_TRUE(form->HoldsRefusedEntry());

    form->Events.clear();
    uitest::PressKey(Qt::Key_Escape);
    EXPECT_EQ(form->First->Text(), "7");
    EXPECT_FALSE(form->HoldsRefusedEntry());
    // Escape changes the text but does not commit it, so there is a change and no exit yet.
    EXPECT_EQ(form->Events, std::vector<std::string>{"change 7"});
    // The refusal is over, so the Tab that was held back before now moves on after a normal exit.
    uitest::PressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Second);
    EXPECT_EQ(form->Events, (std::vector<std::string>{"change 7", "exit"}));
    uitest::ClickInto(form->First);
  }
}

// Committing it again from elsewhere (a save, a close) refuses it again and
// brings the focus back; a text the handler takes ends the refusal.
TEST_F(EditTest, ARefusedTextIsCommittedAgainWhereverTheFocusIs) {
  // The handler reads this flag by reference, which lets the test turn refusal off without
  // touching the text or the handler.
  bool refuse = true;
  form->First->OnExit = [&] {
    if (refuse) throw std::runtime_error("refused");
  };
  uitest::TypeInto(form->First, "bad");
  uitest::PressKey(Qt::Key_Return);
  EXPECT_TRUE(form->First->Refused());
  // With no control active, the form has to find the refused edit by itself and not through the
  // focus.
  form->ClearActiveControl();
  EXPECT_FALSE(form->CommitRefusedEntry());
  EXPECT_EQ(QApplication::focusWidget(), form->First);
  // One message comes from Return and one from the second attempt.
  EXPECT_EQ(Prompts().Messages.size(), 2u);

  refuse = false;
  form->ClearActiveControl();
  EXPECT_TRUE(form->CommitRefusedEntry());
  EXPECT_FALSE(form->HoldsRefusedEntry());
  // Still two: a commit that succeeds reports nothing.
  EXPECT_EQ(Prompts().Messages.size(), 2u);
}
