// The multiple-document frame: children in creation order, the active child,
// closing, arranging, and the Window menu's list of children.
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <map>

#include "UiTest.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/Menu.h"

namespace {

// Opens child forms in a multiple-document frame and follows them from hidden creation to deferred
// destruction, with the order, layout and menu list the frame makes of them. A child notes whether
// its window was visible in FormCreate and how often OnClose ran; the main form logs the child
// count whenever the active child changes. Closing hides a child and takes it out of the count at
// once, but the object lasts until events are processed. That is why closing tests hold QPointers
// and check on both sides of ProcessEvents.
struct Child : ui::Form {
  bool CloseInCreate;
  // Starts as true so that a FormCreate that did not run would fail the test, which expects false.
  bool ShownInCreate = true;
  int Closes = 0;
  // Two edits: one in the top left corner, one in the bottom right.
  ui::Edit* First = new ui::Edit(this, {"First", {4, 4, 40, 21}});
  // Has no initialiser because its place depends on the design size, which only the constructor
  // knows.
  ui::Edit* Last;
  explicit Child(const QString& caption, bool closeInCreate = false, QSize design = QSize(200, 120))
      : CloseInCreate(closeInCreate) {
    SetCaption(caption);
    SetDesignSize(design.width(), design.height());
    // For the 200 by 120 design the room is 192 by 92, so Last sits at (148, 67). With its size of
    // 40 by 21 it ends at (188, 88), 4 pixels short of both edges.
    const QSize room = design - QSize(8, 28);  // less the frame window's title bar and borders
    Last = new ui::Edit(this, {"Last", {room.width() - 44, room.height() - 25, 40, 21}});
    OnClose = [this] { ++Closes; };
  }
  void FormCreate() override {
    ShownInCreate = SubWindow() && SubWindow()->isVisible();
    // Runs while CreateChild is still at work, so the frame must cope with a child that is closed
    // before it was ever shown.
    if (CloseInCreate) Close();
  }
};

struct FrameForm : ui::Form {
  ui::MainMenu* Menu = new ui::MainMenu(this);
  ui::MenuItem* Window = Menu->AddMenu("Window1", "&Window");
  ui::MenuItem* Cascade = Window->AddItem("WindowCascadeItem", "&Cascade");
  ui::MdiFrame* Frame = new ui::MdiFrame(this);
  std::vector<int> CountsSeen;
  FrameForm() {
    ui::SetAlign(Frame, ui::Align::Client);
    resize(640, 480);
    Frame->SetWindowMenu(Window);
    // The count is read inside the handler, so the log shows whether a closing child had already
    // been dropped when the frame told of the change.
    Frame->OnActiveChildChange = [this] { CountsSeen.push_back(Frame->ChildCount()); };
  }
};

class MdiFrameTest : public uitest::UiTest {
 protected:
  FrameForm* form = ui::CreateForm<FrameForm>();
  ui::MdiFrame* frame = form->Frame;

  // The pointer is only good until the child has been closed and events have run; tests that go
  // past that point wrap it in a QPointer.
  Child* Open(const char* caption, QSize design = QSize(200, 120)) {
    return frame->CreateChild<Child>(caption, false, design);
  }
  std::vector<QString> Captions() const {
    std::vector<QString> captions;
    for (int i = 0; i < frame->ChildCount(); ++i) captions.push_back(frame->Child(i)->Caption());
    return captions;
  }
  // Opens the menu before reading it, so the list is the one a person would see, and closes it so
  // that the next call starts afresh. A separator becomes "-" and a checked entry gets " *", as in
  // "&2 b *" for the active second child.
  std::vector<QString> WindowMenuEntries() {
    uitest::OpenMenu(form->Window);
    std::vector<QString> entries;
    for (QAction* action : form->Window->SubMenu()->actions()) {
      if (action->isSeparator()) {
        entries.push_back("-");
      } else {
        entries.push_back(action->text() + (action->isChecked() ? " *" : ""));
      }
    }
    form->Window->SubMenu()->close();
    uitest::ProcessEvents();
    return entries;
  }
};

TEST_F(MdiFrameTest, AChildIsCreatedHiddenInItsFrameWindowThenShownActive) {
  Child* first = Open("first");
  EXPECT_FALSE(first->ShownInCreate);
  ASSERT_NE(first->SubWindow(), nullptr);
  EXPECT_TRUE(first->SubWindow()->isVisible());
  EXPECT_EQ(first->Frame(), frame);
  EXPECT_EQ(first->SubWindow()->size(), QSize(200, 120)) << "the design size is the frame window's";
  EXPECT_EQ(first->SubWindow()->windowTitle(), "first");
  first->SetCaption("renamed");
  EXPECT_EQ(first->SubWindow()->windowTitle(), "renamed");
  EXPECT_EQ(frame->ActiveChild(), first);
  EXPECT_TRUE(first->IsActive());
}

TEST_F(MdiFrameTest, ChildrenAreCountedInCreationOrderAndTheNewestIsActive) {
  Child* a = Open("a");
  Child* b = Open("b");
  Child* c = Open("c");
  EXPECT_EQ(Captions(), (std::vector<QString>{"a", "b", "c"}));
  EXPECT_EQ(frame->ActiveChild(), c);
  frame->BringToFront(a);
  EXPECT_EQ(frame->ActiveChild(), a);
  EXPECT_TRUE(a->IsActive());
  EXPECT_FALSE(b->IsActive());
  EXPECT_EQ(Captions(), (std::vector<QString>{"a", "b", "c"})) << "activation does not change the order";
}

TEST_F(MdiFrameTest, EachNewChildStartsAStepLowerAndToTheRight) {
  const QPoint first = Open("a")->SubWindow()->pos();
  const QPoint second = Open("b")->SubWindow()->pos();
  const QPoint third = Open("c")->SubWindow()->pos();
  EXPECT_GT(second.x(), first.x());
  EXPECT_GT(second.y(), first.y());
  // Compares the two steps with each other, so the offset must be constant while its size in
  // pixels stays free.
  EXPECT_EQ(third - second, second - first);
}

TEST_F(MdiFrameTest, AChildClosedDuringCreationIsNeverShownOrCounted) {
  Open("a");
  form->CountsSeen.clear();
  // The child has closed itself by the time this returns but is not yet deleted, so its close
  // count and window can still be read until ProcessEvents runs.
  QPointer<Child> gone = frame->CreateChild<Child>("gone", true);
  EXPECT_EQ(gone->Closes, 1);
  EXPECT_FALSE(gone->SubWindow()->isVisible());
  EXPECT_EQ(frame->ChildCount(), 1);
  uitest::ProcessEvents();
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(Captions(), std::vector<QString>{"a"});
}

TEST_F(MdiFrameTest, ClosingAChildDestroysItAndTellsTheFrameAfterwards) {
  struct Case {
    const char* name;
    std::function<void(Child&)> close;
  };
  // Both ways of closing must have the same outcome, including a single OnClose.
  const Case cases[] = {
      {"Close", [](Child& c) { c.Close(); }},
      {"the close box", [](Child& c) { c.SubWindow()->close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Child* stays = Open("stays");
    QPointer<Child> closed = Open("closed");
    // The frame window is watched as well, since it has to go together with its form.
    QPointer<QMdiSubWindow> window = closed->SubWindow();
    form->CountsSeen.clear();
    c.close(*closed);
    // Must stop the test here, because the next lines dereference the child.
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(closed->Closes, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(frame->ChildCount(), 1) << "a closing child no longer counts";
    uitest::ProcessEvents();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(window.isNull());
    // back() on an empty vector is undefined, hence the assertion. Only the last entry is compared
    // below, so the number of notifications on the way is left open.
    ASSERT_FALSE(form->CountsSeen.empty());
    EXPECT_EQ(form->CountsSeen.back(), 1);
    EXPECT_EQ(frame->ActiveChild(), stays);
    // Closing the last child shows the empty state, a null active child and a count of 0, and also
    // leaves the frame empty for the next case.
    stays->Close();
    uitest::ProcessEvents();
    EXPECT_EQ(frame->ActiveChild(), nullptr);
    EXPECT_EQ(form->CountsSeen.back(), 0);
  }
}

TEST_F(MdiFrameTest, TheActiveChildStaysWhileTheMainWindowIsInactive) {
  Open("a");
  Child* b = Open("b");
  uitest::Activate(frame);
  // A second top-level window takes the activation from the main one. Being the active child is a
  // matter within the frame, so it must not lapse with that.
  auto* other = ui::CreateForm<ui::Form>();
  uitest::Activate(other);
  EXPECT_FALSE(form->isActiveWindow());
  EXPECT_EQ(frame->ActiveChild(), b);
  EXPECT_TRUE(b->IsActive());
}

TEST_F(MdiFrameTest, MinimizeAllGoesFromTheLastChildToTheFirst) {
  std::vector<QString> order;
  // The context object for the connections. It is declared after order and so destroyed before it,
  // which cuts the connections while the vector is still there; the children outlive this function
  // and may change state later.
  QObject watching;
  for (const char* caption : {"a", "b", "c"}) {
    Child* child = Open(caption);
    QObject::connect(child->SubWindow(), &QMdiSubWindow::windowStateChanged, &watching,
                     [child, &order](Qt::WindowStates before, Qt::WindowStates now) {
                       // Holds only when the minimised bit is newly set. A later change of a
                       // window that is already minimised, such as losing activation, has the bit
                       // in both values and adds nothing.
                       if (now & ~before & Qt::WindowMinimized) order.push_back(child->Caption());
                     });
  }
  frame->MinimizeAll();
  EXPECT_EQ(order, (std::vector<QString>{"c", "b", "a"}));
}

TEST_F(MdiFrameTest, ArrangeIconsLinesUpMinimisedChildrenAlongTheBottom) {
  Child* a = Open("a");
  Child* b = Open("b");
  Child* normal = Open("normal");
  a->SubWindow()->showMinimized();
  b->SubWindow()->showMinimized();
  // Moves the first icon out of line, so that ArrangeIcons has something to put right.
  a->SubWindow()->move(300, 40);
  frame->ArrangeIcons();
  const int bottom = frame->viewport()->height();
  // QRect::bottom() is top plus height minus 1, so the edge below the window is one more: a window
  // 30 high at 70 has bottom 99 and ends at 100. The same goes for right() below.
  EXPECT_EQ(a->SubWindow()->geometry().bottom() + 1, bottom);
  EXPECT_EQ(b->SubWindow()->geometry().bottom() + 1, bottom);
  EXPECT_EQ(a->SubWindow()->x(), 0);
  EXPECT_EQ(b->SubWindow()->x(), a->SubWindow()->geometry().right() + 1);
  EXPECT_FALSE(normal->SubWindow()->isMinimized());
}

TEST_F(MdiFrameTest, TileStacksTheChildrenFullWidthWithoutOverlapRestoringMinimisedOnes) {
  Child* a = Open("a");
  Child* b = Open("b");
  Child* c = Open("c");
  // The middle child is minimised, so leaving it out would show as a gap or a wrong top in the
  // stack.
  b->SubWindow()->showMinimized();
  frame->Tile();
  const QSize room = frame->viewport()->size();
  // Where the next child has to begin. Each must start exactly where the one before ended, and the
  // last must end at the viewport's height, which together rule out gaps and overlaps.
  int top = 0;
  for (Child* child : {a, b, c}) {
    SCOPED_TRACE(child->Caption().toStdString());
    const QRect place = child->SubWindow()->geometry();
    EXPECT_FALSE(child->SubWindow()->isMinimized());
    EXPECT_EQ(place.left(), 0);
    EXPECT_EQ(place.width(), room.width());
    EXPECT_EQ(place.top(), top);
    top = place.bottom() + 1;
  }
  EXPECT_EQ(top, room.height());
}

TEST_F(MdiFrameTest, CascadePutsEachChildLowerAndRightOfTheOneBefore) {
  // Piles the children on one spot, so that the steps they were opened with cannot pass for the
  // work of Cascade.
  for (const char* caption : {"a", "b", "c"}) Open(caption)->SubWindow()->move(100, 100);
  frame->Cascade();
  // Just outside the viewport, so a first child at (0, 0) still counts as lower and further right.
  QPoint previous(-1, -1);
  for (int i = 0; i < 3; ++i) {
    const QPoint at = frame->Child(i)->SubWindow()->pos();
    EXPECT_GT(at.x(), previous.x());
    EXPECT_GT(at.y(), previous.y());
    previous = at;
  }
}

TEST_F(MdiFrameTest, CascadeGivesEachChildItsDesignedSizeWhateverHappenedBefore) {
  const QSize small(200, 120), large(260, 150);
  Child* a = Open("a", small);
  Child* b = Open("b", large);
  Child* c = Open("c", small);
  // Iterates in order of the pointers, which does not matter here because each child is checked on
  // its own.
  const std::map<Child*, QSize> design{{a, small}, {b, large}, {c, small}};
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  // The cases run in turn on the same three children with no reset, so each also starts from what
  // the case before left behind.
  const Case cases[] = {
      {"as opened", [] {}},
      {"after Tile", [this] { frame->Tile(); }},
      {"after a resize, a maximised and a minimised child",
       [&] {
         c->SubWindow()->showMinimized();
         a->SubWindow()->resize(130, 60);
         b->SubWindow()->showMaximized();
       }},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.name);
    step.before();
    // Makes b the active child, which Cascade puts last: the places run a, c, b although the
    // children were created as a, b, c.
    frame->BringToFront(b);
    frame->Cascade();
    uitest::ProcessEvents();
    for (auto [child, size] : design) {
      SCOPED_TRACE(child->Caption().toStdString());
      EXPECT_FALSE(child->SubWindow()->isMinimized() || child->SubWindow()->isMaximized());
      EXPECT_EQ(child->SubWindow()->size(), size);
    }
    // Each a step lower and to the right; the active child last, on top.
    const QPoint step1 = c->SubWindow()->pos() - a->SubWindow()->pos();
    EXPECT_GT(step1.x(), 0);
    EXPECT_EQ(step1.x(), step1.y());
    // The step from c to b must equal the one from a to c. With a at (0, 0) and a step of 20, c
    // would be at (20, 20) and b at (40, 40).
    EXPECT_EQ(b->SubWindow()->pos() - c->SubWindow()->pos(), step1);
    EXPECT_EQ(frame->ActiveChild(), b);
    // StackingOrder lists the windows from the bottom up, so the last one is on top.
    EXPECT_EQ(frame->subWindowList(QMdiArea::StackingOrder).last(), b->SubWindow());
  }

  // Maximise and restore through the title bar's buttons.
  QMdiSubWindow* window = b->SubWindow();
  // Taken before maximising, because restoring has to bring back this exact place and size.
  const QRect cascaded = window->geometry();
  uitest::ClickTitleBarButton(window, QStyle::SC_TitleBarMaxButton);
  EXPECT_TRUE(window->isMaximized());
  uitest::ClickTitleBarButton(window, QStyle::SC_TitleBarNormalButton);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), cascaded);
}

TEST_F(MdiFrameTest, AChildSmallerThanItsDesignScrollsToEveryControl) {
  Child* child = Open("a");
  const QSize room = child->size();
  // Smaller than the 200 by 120 design both ways, so the form has to scroll in both directions to
  // reach Last.
  child->SubWindow()->resize(120, 80);
  uitest::ProcessEvents();
  EXPECT_EQ(child->size(), room) << "the form keeps its designed room";

  // Tab from the first edit to the last, which lay out of sight.
  uitest::ClickInto(child->First);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_TRUE(child->Last->hasFocus());
  QWidget* view = child->parentWidget();  // the part of the form in sight
  // The edit's place relative to the visible part, after scrolling. While out of sight it would
  // lie partly or wholly outside the view's rectangle.
  const QRect shown(child->Last->mapTo(view, QPoint(0, 0)), child->Last->size());
  EXPECT_TRUE(view->rect().contains(shown)) << "shown at " << shown.x() << "," << shown.y();

  // Tab goes round the form's controls, never stopping on the frame window,
  // so that the edit left sees a control of its own form take over.
  int exits = 0;
  child->Last->OnExit = [&exits] { ++exits; };
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_TRUE(child->First->hasFocus());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(child->mapTo(view, QPoint(0, 0)), QPoint(0, 0)) << "scrolled back to the first edit";

  // A window larger than the design stretches the form instead.
  child->SubWindow()->resize(400, 300);
  uitest::ProcessEvents();
  // With more space than the design needs, the form fills the view and there is nothing left to
  // scroll, hence the offset of zero.
  EXPECT_EQ(child->size(), view->size());
  EXPECT_EQ(child->mapTo(view, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(MdiFrameTest, TheWindowMenuListsTheChildrenAndActivatesThePickedOne) {
  EXPECT_EQ(WindowMenuEntries(), std::vector<QString>{"&Cascade"}) << "no list without children";
  Child* a = Open("a");
  Open("b");
  // The children are numbered in creation order, with the number as accelerator, and the check
  // mark is on b, the newest and so the active one.
  EXPECT_EQ(WindowMenuEntries(), (std::vector<QString>{"&Cascade", "-", "&1 a", "&2 b *"}));
  EXPECT_EQ(WindowMenuEntries(), (std::vector<QString>{"&Cascade", "-", "&1 a", "&2 b *"})) << "listed once";

  uitest::OpenMenu(form->Window);
  QMenu* menu = form->Window->SubMenu();
  // Action 0 is Cascade and 1 the separator, so 2 is "&1 a". Its rectangle is in the menu's own
  // coordinates, which is why the mouse events below go to the menu.
  const QPoint entry = menu->actionGeometry(menu->actions().at(2)).center();
  // The pointer moves there before the click, as a real one would, so that the menu has the entry
  // under it as its current one.
  QTest::mouseMove(menu, entry);
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry);
  uitest::ProcessEvents();
  EXPECT_EQ(frame->ActiveChild(), a);
  EXPECT_EQ(WindowMenuEntries(), (std::vector<QString>{"&Cascade", "-", "&1 a *", "&2 b"}));
}

}  // namespace
