// Which controls take the focus when clicked: a push button and a grid do, so
// that a pending edit commits first; a tool button, a shape and a menu item
// leave it where it is.
#include <QApplication>
#include <QPixmap>

#include "UiTest.h"
#include "ui/Button.h"
#include "ui/DrawGrid.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/Shape.h"

namespace {

// The form logs what its handlers see: each one appends a word to Events, so a test can compare
// both which handlers ran and in what order. The tests put the focus in Pending, clear the log,
// then click or press keys and check the log together with the application's focus widget. An
// "exit" in the log means that Pending lost the focus.
struct FocusForm : ui::Form {
  ui::MainMenu* Menu = new ui::MainMenu(this);
  ui::MenuItem* File = Menu->AddMenu("File1", "&File");
  ui::MenuItem* Save = File->AddItem("SaveItem", "&Save");
  // The order of creation from here on is also the Tab order that the Tab test relies on: Pending,
  // Push, Tool, Figure, Grid.
  ui::Edit* Pending = new ui::Edit(this, {"Pending", {8, 30, 80, 22}});
  ui::Button* Push = new ui::Button(this, {"Push", {8, 60, 75, 25}}, "Push");
  ui::ToolButton* Tool = new ui::ToolButton(this, {"Tool", {100, 30, 25, 25}}, Picture(), Picture());
  ui::Shape* Figure = new ui::Shape(this, {"Figure", {100, 60, 24, 23}}, ui::ShapeKind::Rectangle);
  ui::DrawGrid* Grid = new ui::DrawGrid(this, {"Grid", {140, 30, 107, 107}}, 4, 4);
  std::vector<std::string> Events;

  FocusForm() {
    resize(260, 150);
    Pending->OnExit = [this] { Events.push_back("exit"); };
    Push->OnClick = [this] { Events.push_back("push"); };
    Tool->OnClick = [this] { Events.push_back("tool"); };
    Figure->OnMouseDown = [this](Qt::MouseButton) { Events.push_back("shape"); };
    Grid->OnSelectCell = [this](int, int) { Events.push_back("cell"); };
    Save->OnClick = [this] { Events.push_back("menu"); };
  }
  // Static, so that the initialiser of Tool can call it while the form is still being built. The
  // fill matters because a new QPixmap of a given size starts with undefined contents.
  static QPixmap Picture() {
    QPixmap picture(20, 20);
    picture.fill(Qt::darkYellow);
    return picture;
  }
};

class FocusTest : public uitest::UiTest {
 protected:
  FocusForm* form = ui::CreateForm<FocusForm>();
};

TEST_F(FocusTest, ButtonAndGridTakeTheFocusAfterThePendingEditCommits) {
  struct Case {
    const char* name;
    QWidget* control;
    const char* event;
  };
  for (const Case& c : {Case{"button", form->Push, "push"}, Case{"grid", form->Grid, "cell"}}) {
    SCOPED_TRACE(c.name);
    uitest::ClickInto(form->Pending);
    // Cleared after the focus is in Pending, so that only what the next click sets off is
    // compared.
    form->Events.clear();
    uitest::Click(c.control);
    EXPECT_EQ(QApplication::focusWidget(), c.control);
    // The order is the point: for the button the log must read "exit", "push", so the edit has
    // committed before the click handler runs.
    EXPECT_EQ(form->Events, (std::vector<std::string>{"exit", c.event}));
  }
}

TEST_F(FocusTest, ToolButtonShapeAndMenuItemLeaveTheFocusWhereItIs) {
  struct Case {
    const char* name;
    // A function and not a widget, because a menu item is reached through its menu and takes two
    // arguments to click.
    std::function<void()> click;
    const char* event;
  };
  const Case cases[] = {
      {"tool button", [this] { uitest::Click(form->Tool); }, "tool"},
      {"shape", [this] { uitest::Click(form->Figure); }, "shape"},
      {"menu item", [this] { uitest::ClickMenuItem(form->File, form->Save); }, "menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uitest::ClickInto(form->Pending);
    form->Events.clear();
    c.click();
    EXPECT_EQ(QApplication::focusWidget(), form->Pending);
    // One entry only: an "exit" before it would show that Pending had lost the focus for a moment,
    // even if it got it back.
    EXPECT_EQ(form->Events, std::vector<std::string>{c.event});
  }
}

TEST_F(FocusTest, TabPassesOverToolButtonAndShape) {
  uitest::ClickInto(form->Pending);
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Push);
  // Tool and Figure were created between Push and Grid, so landing on Grid shows that both were
  // passed over.
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Grid);
}

TEST_F(FocusTest, AFocusedButtonIsPressedBySpaceOrReturnOnce) {
  uitest::ClickInto(form->Pending);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->Push);
  // Drops the "exit" that Tab has just caused.
  form->Events.clear();
  uitest::PressKey(Qt::Key_Return);
  // The Enter key of the keypad has a key code of its own and carries the keypad modifier, so it
  // is tried apart from Return.
  uitest::PressKey(Qt::Key_Enter, Qt::KeypadModifier);
  uitest::PressKey(Qt::Key_Space);
  EXPECT_EQ(form->Events, (std::vector<std::string>{"push", "push", "push"}));
  EXPECT_EQ(QApplication::focusWidget(), form->Push);
}

}  // namespace
