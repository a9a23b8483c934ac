// Closing asks about unsaved changes: each way of closing a character window
// or the program, with each answer, one modified window at a time.
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "OrderedPrompts.h"
#include "forms/itemedit.h"
#include "ui/Application.h"

using fixture::SaveFile;

namespace {

// The title bar's close box of a child window, clicked with the mouse.
void ClickCloseBox(QMdiSubWindow* window) {
  QStyleOptionTitleBar option;
  option.initFrom(window);
  option.subControls = QStyle::SC_All;
  option.titleBarFlags = window->windowFlags();
  option.titleBarState = static_cast<int>(window->windowState());
  option.text = window->windowTitle();
  option.rect = QRect(0, 0, window->width(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
  const QRect box = window->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, window);
  uitest::Activate(window);
  // The title bar acts on the control the mouse came onto.
  QTest::mouseMove(window, window->rect().center());
  QTest::mouseMove(window, box.center());
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, box.center());
  uitest::ProcessEvents();
}

struct ClosePath {
  const char* Name;
  bool EndsProgram;
  std::function<void(TMainForm&, TMDIChild&)> Close;
};

const ClosePath ClosePaths[] = {
    {"File > Close", false, [](TMainForm& main, TMDIChild&) { uitest::Trigger(main.FileCloseItem->Action()); }},
    {"the window's close box", false, [](TMainForm&, TMDIChild& window) { ClickCloseBox(window.SubWindow()); }},
    {"File > Exit", true, [](TMainForm& main, TMDIChild&) { uitest::ClickMenuItem(main.File1, main.FileExitItem); }},
    {"the exit button", true, [](TMainForm& main, TMDIChild&) { uitest::Click(main.ExitBtn); }},
    {"the main window's close box", true,
     [](TMainForm& main, TMDIChild&) {
       main.close();  // what the window manager sends
       uitest::ProcessEvents();
     }},
};

class ClosingTest : public MainWindowTest {
 protected:
  static void ExpectSaveQuestion(const ui::Question& question, const QString& name) {
    EXPECT_EQ(question.Text, "Save changes to " + name + "?");
    EXPECT_EQ(question.Caption, "Unsaved changes");
    EXPECT_EQ(question.Buttons, (std::vector{ui::Answer::Save, ui::Answer::Discard, ui::Answer::Cancel}));
    EXPECT_EQ(question.Default, ui::Answer::Cancel);
  }

  // A fresh main window for the next case, the last one gone with its children.
  void Restart() {
    ui::Application().DestroyWindows();
    MainWindowTest::SetUp();
  }
};

}  // namespace

TEST_F(ClosingTest, EveryWayOfClosingAsksAndFollowsTheAnswer) {
  const fixture::Bytes original = SaveFile().Dword(fixture::Strength, 10).Build();
  const struct {
    ui::Answer Answer;
    bool Closes;
    bool Saves;
  } answers[] = {{ui::Answer::Save, true, true}, {ui::Answer::Discard, true, false}, {ui::Answer::Cancel, false, false}};
  // A value still being typed when the window closes counts as a change too.
  const struct {
    const char* Name;
    void (*Enter)(QWidget*, const QString&);
  } entries[] = {{"taken in", uitest::CommitText}, {"still being typed", uitest::TypeInto}};
  for (const ClosePath& path : ClosePaths) {
    for (const auto& answer : answers) {
      for (const auto& entry : entries) {
        SCOPED_TRACE(std::string(path.Name) + ", answer " + std::to_string(static_cast<int>(answer.Answer)) + ", " +
                     entry.Name);
        Restart();
        const QString file = WriteFile("hero.d2s", original);
        QPointer<TMDIChild> window = Open(file);
        entry.Enter(window->StrengthEdit, "99");
        QPointer<TMainForm> main = main_;

        Prompts().AnswerNextQuestion(answer.Answer);
        path.Close(*main_, *window);

        ASSERT_EQ(Prompts().Questions.size(), 1u);
        ExpectSaveQuestion(Prompts().Questions[0], "hero.d2s");
        EXPECT_EQ(window.isNull(), answer.Closes);
        EXPECT_EQ(main.isNull(), answer.Closes && path.EndsProgram);
        const fixture::Bytes onDisk = ReadFile(file);
        EXPECT_EQ(fixture::LoadLE(onDisk, fixture::Strength, 4), answer.Saves ? 99u : 10u);
        if (!answer.Closes) {
          EXPECT_TRUE(window->Modified());
          EXPECT_EQ(window->StrengthEdit->Text(), "99");
        }
        EXPECT_TRUE(Messages().empty());
        Prompts().Questions.clear();
      }
    }
  }
}

TEST_F(ClosingTest, AWindowWithoutChangesClosesWithoutAQuestion) {
  for (const ClosePath& path : ClosePaths) {
    SCOPED_TRACE(path.Name);
    Restart();
    QPointer<TMDIChild> window = Open(SaveFile());
    const QString shown = window->StrengthEdit->Text();
    uitest::CommitText(window->StrengthEdit, "99");
    uitest::CommitText(window->StrengthEdit, shown);  // typed back: nothing to save
    QPointer<TMainForm> main = main_;
    path.Close(*main_, *window);
    EXPECT_TRUE(Prompts().Questions.empty());
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(main.isNull(), path.EndsProgram);
  }
}

// Exit asks about each modified window in turn, shown in front; the first
// Cancel stops there and leaves every window open, the saved one too.
TEST_F(ClosingTest, ExitAsksAboutEachModifiedWindowInTurnUntilACancel) {
  QPointer<TMDIChild> a = Open(WriteFile("a.d2s", SaveFile().Build()));
  uitest::CommitText(a->LevelEdit, "3");
  QPointer<TMDIChild> unchanged = Open(WriteFile("b.d2s", SaveFile().Build()));
  QPointer<TMDIChild> c = Open(WriteFile("c.d2s", SaveFile().Build()));
  QPointer<TMainForm> main = main_;
  uitest::CommitText(c->LevelEdit, "4");

  std::vector<TMDIChild*> inFront;
  auto scripted = ui::Application().SetPrompts(std::make_unique<uitest::OrderedPrompts>(
      Prompts(), [&] { inFront.push_back(qobject_cast<TMDIChild*>(main_->MdiFrame->ActiveChild())); }));

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  Prompts().AnswerNextQuestion(ui::Answer::Cancel);
  uitest::Click(main_->ExitBtn);

  ASSERT_EQ(Prompts().Questions.size(), 2u);
  ExpectSaveQuestion(Prompts().Questions[0], "a.d2s");
  ExpectSaveQuestion(Prompts().Questions[1], "c.d2s");
  EXPECT_EQ(inFront, (std::vector<TMDIChild*>{a, c}));
  EXPECT_EQ(ChildCount(), 3);
  EXPECT_FALSE(main_->IsClosing());
  EXPECT_FALSE(a->Modified());
  EXPECT_TRUE(c->Modified());
  EXPECT_EQ(ReadFile(PathOf("a.d2s")), a->DiskBytes);

  // The next exit asks only about the window still modified.
  Prompts().Questions.clear();
  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  uitest::Click(main_->ExitBtn);
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  ExpectSaveQuestion(Prompts().Questions[0], "c.d2s");
  EXPECT_TRUE(main.isNull());
  ui::Application().SetPrompts(std::move(scripted));
}

// Save on a window that has no file yet asks where, as Save As does; without
// a place chosen, or when the save fails, the window stays.
TEST_F(ClosingTest, SavingANewWindowOnClosingAsksWhereAndStaysWhenItCannot) {
  QPointer<TMDIChild> window = New();
  uitest::CommitText(window->LevelEdit, "7");

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  Prompts().AnswerNextDialog(std::nullopt);
  uitest::Trigger(main_->FileCloseItem->Action());
  ExpectSaveQuestion(Prompts().Questions.at(0), "JohnDoe");
  EXPECT_FALSE(window.isNull());

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  Prompts().AnswerNextDialog(PathOf("no such folder/new.d2s"));
  uitest::Trigger(main_->FileCloseItem->Action());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "Could not write to the specified path");
  EXPECT_FALSE(window.isNull());

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  Prompts().AnswerNextDialog(PathOf("new.d2s"));
  uitest::Trigger(main_->FileCloseItem->Action());
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(fixture::LoadLE(ReadFile(PathOf("new.d2s")), fixture::HeaderSize + fixture::Level, 4), 7u);
  EXPECT_EQ(Prompts().Questions.size(), 3u);
}

// Closing only the item editor loses nothing: its changes are the character's.
TEST_F(ClosingTest, ClosingTheItemEditorAloneAsksNothing) {
  TMDIChild* window = Open(SaveFile().Items(1));
  uitest::Click(window->ItemEditButton);
  ASSERT_NE(window->ItemEditWindow, nullptr);
  uitest::CommitText(window->StrengthEdit, "55");
  main_->MdiFrame->BringToFront(window->ItemEditWindow);
  uitest::Trigger(main_->FileCloseItem->Action());
  EXPECT_EQ(window->ItemEditWindow, nullptr);
  EXPECT_TRUE(Prompts().Questions.empty());
  EXPECT_TRUE(window->Modified());
}
