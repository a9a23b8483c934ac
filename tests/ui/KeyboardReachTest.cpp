// What the keyboard reaches beyond edits and buttons: Tab brings the focus to
// a grid and a group of shapes without choosing, Space and Return choose; the
// group's arrow keys walk its shapes, whose focus frame follows.
#include <QApplication>

#include "UiTest.h"
#include "ui/Controls.h"
#include "ui/DrawGrid.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Shape.h"
#include "ui/ShapeGroup.h"

namespace {

// Drives one form with synthetic keys and clicks, then checks both where the focus lands and which
// handlers ran. The handlers append to one shared log, so comparing the whole log also proves that
// no other logged handler fired. Framed() asks the shapes themselves for the frame, independently
// of that log. Bringing the focus into place can log entries of its own, so the tests clear the
// log before the part they measure.
struct ReachForm : ui::Form {
  ui::Edit* Before = new ui::Edit(this, {"Before", {8, 8, 60, 21}});
  ui::DrawGrid* Grid = new ui::DrawGrid(this, {"Grid", {8, 40, 55, 55}}, 2, 2);
  ui::ShapeGroup* Group = new ui::ShapeGroup(this, {"Group", {80, 8, 150, 90}}, "Shapes");
  ui::Shape* A = new ui::Shape(Group, {"A", {10, 20, 30, 30}}, ui::ShapeKind::Rectangle);
  ui::Shape* B = new ui::Shape(Group, {"B", {50, 20, 30, 30}}, ui::ShapeKind::Circle);
  ui::Shape* C = new ui::Shape(Group, {"C", {90, 20, 30, 30}}, ui::ShapeKind::RoundRect);
  ui::Edit* After = new ui::Edit(this, {"After", {8, 110, 60, 21}});
  std::vector<std::string> Events;

  ReachForm() {
    resize(240, 140);
    ui::SetTabOrder({Before, Grid, Group, After});
    // The logged index is a place in this list: 0 is C, 1 is A and 2 is B. Framed() reports names,
    // which ties the two together.
    Group->SetShapes({C, A, B});  // an order of its own, not the order of creation
    Before->OnExit = [this] { Events.push_back("exit"); };
    Grid->OnSelectCell = [this](int, int) { Events.push_back("cell"); };
    Group->OnSelectShape = [this](int index) { Events.push_back("shape " + std::to_string(index)); };
    for (ui::Shape* shape : {A, B, C}) {
      shape->OnMouseDown = [this, shape](Qt::MouseButton) { Events.push_back("click " + shape->objectName().toStdString()); };
    }
  }
  std::vector<std::string> Framed() const {
    std::vector<std::string> framed;
    for (const ui::Shape* shape : {A, B, C}) {
      if (shape->HasFocusFrame()) framed.push_back(shape->objectName().toStdString());
    }
    return framed;
  }
};

class KeyboardReachTest : public uitest::UiTest {
 protected:
  ReachForm* form = ui::CreateForm<ReachForm>();
  using Events = std::vector<std::string>;
};

TEST_F(KeyboardReachTest, TabOnlyBringsTheFocusAndSpaceOrReturnChooses) {
  uitest::ClickInto(form->Before);
  uitest::PressKey(Qt::Key_Tab);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->Group);
  EXPECT_EQ(form->Events, Events{"exit"}) << "Tab chooses no cell and no shape";
  uitest::PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), form->Grid);
  EXPECT_EQ(form->Events, Events{"exit"});

  form->Events.clear();
  uitest::PressKey(Qt::Key_Space);
  uitest::PressKey(Qt::Key_Tab);
  // The group's first shape is current on arrival, so these three keys each log "shape 0". Right
  // then logs "shape 1" by moving alone, and Return logs it a second time by choosing.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) uitest::PressKey(key);
  uitest::PressKey(Qt::Key_Right);
  uitest::PressKey(Qt::Key_Return);
  EXPECT_EQ(form->Events, (Events{"cell", "shape 0", "shape 0", "shape 0", "shape 1", "shape 1"}));
}

TEST_F(KeyboardReachTest, TheArrowKeysWalkTheGroupsShapesInItsOrderWithTheFocusFrame) {
  uitest::ClickInto(form->Grid);
  EXPECT_TRUE(form->Framed().empty());
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->Group);
  EXPECT_EQ(form->Framed(), std::vector<std::string>{"C"});

  form->Events.clear();
  // Six presses give four events. Down on B, the last shape, would pass the end, so the Right
  // after it stays on B and logs nothing; so does the second Left on C, the first.
  const struct {
    Qt::Key key;
    const char* framed;
  } steps[] = {{Qt::Key_Right, "A"}, {Qt::Key_Down, "B"}, {Qt::Key_Right, "B"}, {Qt::Key_Up, "A"},
               {Qt::Key_Left, "C"},  {Qt::Key_Left, "C"}};
  for (const auto& step : steps) {
    uitest::PressKey(step.key);
    EXPECT_EQ(form->Framed(), std::vector<std::string>{step.framed});
  }
  EXPECT_EQ(form->Events, (Events{"shape 1", "shape 2", "shape 1", "shape 0"})) << "none at either end";

  // A click makes its shape current without an arrow's select, and leaves the focus.
  form->Events.clear();
  uitest::Click(form->B);
  EXPECT_EQ(QApplication::focusWidget(), form->Group);
  EXPECT_EQ(form->Framed(), std::vector<std::string>{"B"});
  // B is index 2, so Left logs 1: the walk goes on from the clicked shape, not from C, where the
  // arrows had stopped.
  uitest::PressKey(Qt::Key_Left);
  EXPECT_EQ(form->Events, (Events{"click B", "shape 1"}));

  uitest::PressKey(Qt::Key_Tab);
  EXPECT_TRUE(form->Framed().empty()) << "no frame once the group has lost the focus";
}

}  // namespace
