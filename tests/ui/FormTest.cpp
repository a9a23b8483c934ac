// Forms: created hidden, closed through OnClose and destroyed once control is
// back in the event loop; the focused control; aligned controls.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

#include "UiTest.h"
#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/StatusBar.h"

namespace {

// Watched records what happens to it: whether it was visible during FormCreate and how often
// OnClose ran. The tests create forms, act on them and compare these records with the form's
// state, running the event loop where destruction is expected. Further forms serve single topics:
// Edits for the active control and MainLike for alignment.
struct Watched : ui::Form {
  bool CloseInCreate;
  // Starts as true, so the test can only find false if FormCreate really ran and saw a hidden
  // form.
  bool VisibleInCreate = true;
  int Shows = 0;
  int Closes = 0;
  explicit Watched(bool closeInCreate = false) : CloseInCreate(closeInCreate) {
    OnClose = [this] { ++Closes; };
  }
  void FormCreate() override {
    VisibleInCreate = isVisible();
    if (CloseInCreate) Close();
  }
  void showEvent(QShowEvent* event) override {
    ++Shows;
    ui::Form::showEvent(event);
  }
};

// Holds no form of its own, because the tests need different ones and some need several.
class FormTest : public uitest::UiTest {};

TEST_F(FormTest, CreationRunsHiddenThenShows) {
  auto* form = ui::CreateForm<Watched>();
  EXPECT_FALSE(form->VisibleInCreate);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(FormTest, AFormClosedDuringCreationIsNeverShownAndIsGoneAfterEvents) {
  QPointer<Watched> form = ui::CreateForm<Watched>(true);
  // The form must outlive CreateForm even though it closed itself during creation; the lines below
  // still read it.
  ASSERT_FALSE(form.isNull());
  EXPECT_EQ(form->Closes, 1);
  EXPECT_TRUE(form->IsClosing());
  uitest::ProcessEvents();
  EXPECT_TRUE(form.isNull());
}

TEST_F(FormTest, CloseRunsOnCloseHidesAtOnceAndDestroysLater) {
  struct Case {
    const char* name;
    std::function<void(Watched&)> close;
  };
  // Close is the form's own method and close is QWidget's, which the title bar's button also ends
  // in; both must run OnClose.
  const Case cases[] = {
      {"Close", [](Watched& f) { f.Close(); }},
      {"the close box", [](Watched& f) { f.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<Watched> form = ui::CreateForm<Watched>();
    c.close(*form);
    ASSERT_FALSE(form.isNull());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Closes, 1);
    // The form is closing but not yet destroyed, so this call still reaches a live object and must
    // not run OnClose again.
    form->Close();
    EXPECT_EQ(form->Closes, 1) << "a closing form closes once";
    uitest::ProcessEvents();
    EXPECT_TRUE(form.isNull());
  }
}

TEST_F(FormTest, CaptionAndDesignSize) {
  auto* form = ui::CreateForm<Watched>();
  form->SetCaption("Verdanex");
  form->SetDesignSize(516, 478);
  EXPECT_EQ(form->Caption(), "Verdanex");
  EXPECT_EQ(form->windowTitle(), "Verdanex");
  // The design size counts the window's frame, so it is compared with frameGeometry and not with
  // size.
  EXPECT_EQ(form->frameGeometry().size(), QSize(516, 478));
  EXPECT_EQ(form->Frame(), nullptr);
  EXPECT_EQ(form->SubWindow(), nullptr);
}

// The caption stays what was set; the title bar and the frame's window list add the mark.
TEST_F(FormTest, TheModifiedMarkFollowsTheCaptionInTheTitleAndTheFrameWindow) {
  auto* host = ui::CreateForm<Watched>();
  auto* frame = new ui::MdiFrame(host);
  frame->resize(400, 300);
  auto* child = frame->CreateChild<Watched>();
  // The caption contains "[*]", Qt's placeholder for the modified mark, to show that it is kept as
  // plain text.
  child->SetCaption("a[*]b.d2s");
  EXPECT_EQ(child->SubWindow()->windowTitle(), "a[*]b.d2s");
  EXPECT_EQ(child->MarkedCaption(), "a[*]b.d2s");

  child->SetModifiedMark(false);
  EXPECT_EQ(child->Caption(), "a[*]b.d2s");
  // Once a mark has been set, even to false, the title carries a placeholder at its end. The
  // caption's own "[*]" is doubled, which Qt reads as a literal "[*]", while the single one at the
  // end shows as an asterisk only when the window is modified.
  EXPECT_EQ(child->SubWindow()->windowTitle(), "a[*][*]b.d2s[*]");  // Qt shows "a[*]b.d2s"
  EXPECT_EQ(child->MarkedCaption(), "a[*]b.d2s");

  child->SetModifiedMark(true);
  EXPECT_TRUE(child->SubWindow()->isWindowModified());
  EXPECT_EQ(child->MarkedCaption(), "a[*]b.d2s*");
  // A new caption keeps the mark that was set before it.
  child->SetCaption("c.d2s");
  EXPECT_EQ(child->SubWindow()->windowTitle(), "c.d2s[*]");
  EXPECT_EQ(child->MarkedCaption(), "c.d2s*");
}

TEST_F(FormTest, ASystemSizedWindowTakesThreeQuartersOfTheScreenButNoLessThanItsDesign) {
  // On a screen with 800 by 600 available, three quarters is 600 by 450. A design of 100 by 80 is
  // smaller, so the window takes 600 by 450; a design of 800 by 600 is larger, so it is kept.
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  const struct {
    QSize Design;
    QSize Shown;
  } cases[] = {
      {{100, 80}, available * 3 / 4},
      {available, available},
  };
  for (const auto& c : cases) {
    // Made with new, as CreateForm would show the form before its size is set.
    auto* form = new Watched;
    form->SetDesignSize(c.Design.width(), c.Design.height());
    form->SetSystemSize();
    form->show();
    EXPECT_EQ(form->frameGeometry().size(), c.Shown);
    delete form;
  }
}

struct Edits : ui::Form {
  ui::Edit* First = new ui::Edit(this, {"First", {8, 8, 80, 22}});
  ui::Edit* Second = new ui::Edit(this, {"Second", {8, 38, 80, 22}});
  int Exits = 0;
  Edits() {
    resize(100, 70);
    // Only First counts its exits, so leaving Second adds nothing.
    First->OnExit = [this] { ++Exits; };
  }
};

TEST_F(FormTest, TheActiveControlIsTheFocusedOneOrTheOneFocusedLast) {
  auto* form = ui::CreateForm<Edits>();
  uitest::ClickInto(form->Second);
  EXPECT_EQ(form->ActiveControl(), form->Second);
  auto* other = ui::CreateForm<Edits>();
  uitest::ClickInto(other->First);
  EXPECT_FALSE(form->IsActive());
  EXPECT_TRUE(other->IsActive());
  EXPECT_EQ(form->ActiveControl(), form->Second) << "kept while another window is active";
}

TEST_F(FormTest, SettingTheActiveControlMovesTheFocusAsAPersonWould) {
  auto* form = ui::CreateForm<Edits>();
  uitest::ClickInto(form->First);
  form->SetActiveControl(form->Second);
  EXPECT_EQ(QApplication::focusWidget(), form->Second);
  EXPECT_EQ(form->Exits, 1);
  // Moving from Second back to First leaves Exits at 1. First then has the focus when it is
  // cleared, so an exit fired by the clearing would make it 2.
  form->SetActiveControl(form->First);
  form->ClearActiveControl();
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->Exits, 1) << "clearing the focus is no exit";
}

// The aligned controls keep only one measure of their own: Speed its height of 30 and Status its
// 19. Speed's design width of 516 gives way to the form's width.
struct MainLike : ui::Form {
  ui::MainMenu* Menu = new ui::MainMenu(this);
  ui::MenuItem* File = Menu->AddMenu("File1", "&File");
  ui::Panel* Speed = new ui::Panel(this, {"SpeedPanel", {0, 0, 516, 30}});
  ui::StatusBar* Status = new ui::StatusBar(this, "StatusBar", 19);
  ui::MdiFrame* Frame = new ui::MdiFrame(this);
  MainLike() {
    ui::SetAlign(Speed, ui::Align::Top);
    ui::SetAlign(Status, ui::Align::Bottom);
    ui::SetAlign(Frame, ui::Align::Client);
    resize(500, 400);
  }
};

TEST_F(FormTest, AlignedControlsFollowTheFormsSize) {
  auto* form = ui::CreateForm<MainLike>();
  // The form already has the first size, so the second one shows that the controls follow a
  // change.
  for (const QSize size : {QSize(500, 400), QSize(300, 200)}) {
    SCOPED_TRACE(size.width());
    form->resize(size);
    // Measured and not fixed, as the height of a menu bar depends on style and font.
    const int menuHeight = form->Menu->height();
    EXPECT_GT(menuHeight, 10);
    EXPECT_EQ(form->Menu->geometry(), QRect(0, 0, size.width(), menuHeight));
    EXPECT_EQ(form->Speed->geometry(), QRect(0, menuHeight, size.width(), 30));
    EXPECT_EQ(form->Status->geometry(), QRect(0, size.height() - 19, size.width(), 19));
    // The frame gets what the others leave. With a menu 22 high in a form of 500 by 400 it starts
    // at 22 + 30 = 52 and is 400 - 19 - 22 - 30 = 329 high, ending where Status begins at 381.
    EXPECT_EQ(form->Frame->geometry(), QRect(0, menuHeight + 30, size.width(), size.height() - 19 - menuHeight - 30));
  }
}

}  // namespace
