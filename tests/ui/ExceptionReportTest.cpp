// A failure escaping any handler is reported in the standard way and the
// program goes on; the rest of that handler is skipped.
#include <QPixmap>
#include <QTest>
#include <stdexcept>

#include "UiTest.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/DrawGrid.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/Menu.h"
#include "ui/Shape.h"

namespace {

// Each test makes an event handler throw and then reads the recorded prompts to see what was
// reported. Fail supplies the usual exception, and EveryControl gathers on one form the controls
// whose events are to be guarded; the fixture creates that form anew for each test. The table test
// arms one event at a time, performs the gesture that sets it off and expects exactly one message.
// Creation, closing and the change of the active child are tested apart, since they need forms or
// a frame of their own.
[[noreturn]] void Fail() { throw std::runtime_error("'x' is not a valid integer value"); }

// Members are initialised in the order they are declared, so Menu has to stand before File, and
// File before New, as each is built from the one above. Other comes right after Text to give Tab
// an edit to move on to when Text is left.
struct EveryControl : ui::Form {
  ui::MainMenu* Menu = new ui::MainMenu(this);
  ui::MenuItem* File = Menu->AddMenu("File1", "&File");
  ui::MenuItem* New = File->AddItem("FileNewItem", "&New");
  ui::Edit* Text = new ui::Edit(this, {"Text", {8, 30, 80, 22}});
  ui::Edit* Other = new ui::Edit(this, {"Other", {8, 60, 80, 22}});
  ui::ComboBox* List = new ui::ComboBox(this, {"List", {8, 90, 80, 22}}, {"a", "b"});
  ui::CheckBox* Box = new ui::CheckBox(this, {"Box", {8, 120, 80, 17}}, "Box");
  ui::Button* Push = new ui::Button(this, {"Push", {100, 30, 75, 25}}, "Push");
  ui::ToolButton* Tool = new ui::ToolButton(this, {"Tool", {100, 60, 25, 25}}, QPixmap(20, 20), QPixmap(20, 20));
  ui::Shape* Figure = new ui::Shape(this, {"Figure", {100, 90, 24, 23}}, ui::ShapeKind::Rectangle);
  ui::DrawGrid* Grid = new ui::DrawGrid(this, {"Grid", {190, 30, 55, 55}}, 2, 2);
  EveryControl() { resize(260, 150); }
};

class ExceptionReportTest : public uitest::UiTest {
 protected:
  EveryControl* form = ui::CreateForm<EveryControl>();
};

TEST_F(ExceptionReportTest, AFailureInAHandlerIsReportedWithAFullStopTheTitleAndAStopIcon) {
  bool restRan = false;
  form->Push->OnClick = [&] {
    Fail();
    // Fail does not return, so the flag can only stay false if the exception left the handler at
    // the line above.
    restRan = true;
  };
  uitest::Click(form->Push);
  ASSERT_EQ(Prompts().Messages.size(), 1u);
  // The thrown text has no full stop; the one expected here is added by the report.
  EXPECT_EQ(Prompts().Messages[0].Text, "'x' is not a valid integer value.");
  EXPECT_EQ(Prompts().Messages[0].Caption, "Verdanex");
  EXPECT_EQ(Prompts().Messages[0].Icon, ui::MessageIcon::Stop);
  EXPECT_FALSE(restRan);

  // The handler is still armed, so a second click has to raise a second message: the count going
  // from 1 to 2 shows that the button still fires after a failure.
  uitest::Click(form->Push);
  EXPECT_EQ(Prompts().Messages.size(), 2u) << "the program goes on";
}

TEST_F(ExceptionReportTest, TheMessageIsEightBitText) {
  // \xE9 is a single byte, é in Latin-1, and is not valid UTF-8 before a "t". The text therefore
  // comes out right only if the report reads it as eight-bit text. Each escape ends at the first
  // character that is no hex digit, here "t" and the quote.
  form->Push->OnClick = [] { throw std::runtime_error("'\xE9t\xE9' is not a valid integer value"); };
  uitest::Click(form->Push);
  ASSERT_EQ(Prompts().Messages.size(), 1u);
  EXPECT_EQ(Prompts().Messages[0].Text, QString::fromUtf8("'\u00E9t\u00E9' is not a valid integer value."));
}

TEST_F(ExceptionReportTest, EveryEventOfEveryControlIsGuarded) {
  struct Case {
    const char* name;
    // arm installs the failing handler and act performs the gesture, so a failure can only come
    // from the gesture and not from the set-up.
    std::function<void(EveryControl&)> arm, act;
  };
  const Case cases[] = {
      {"edit change", [](EveryControl& f) { f.Text->OnChange = Fail; },
       [](EveryControl& f) { uitest::TypeInto(f.Text, "1"); }},
      {"combo change", [](EveryControl& f) { f.List->OnChange = Fail; },
       [](EveryControl& f) { uitest::PickWithMouse(f.List, 1); }},
      {"check box click", [](EveryControl& f) { f.Box->OnClick = Fail; },
       [](EveryControl& f) { f.Box->SetChecked(!f.Box->Checked()); }},
      {"tool button click", [](EveryControl& f) { f.Tool->OnClick = Fail; },
       [](EveryControl& f) { uitest::Click(f.Tool); }},
      {"shape mouse down", [](EveryControl& f) { f.Figure->OnMouseDown = [](Qt::MouseButton) { Fail(); }; },
       [](EveryControl& f) { uitest::Click(f.Figure, Qt::RightButton); }},
      {"grid select", [](EveryControl& f) { f.Grid->OnSelectCell = [](int, int) { Fail(); }; },
       [](EveryControl& f) { uitest::Click(f.Grid); }},
      {"menu item click", [](EveryControl& f) { f.New->OnClick = Fail; },
       [](EveryControl& f) { uitest::Trigger(f.New->Action()); }},
      {"application hint", [](EveryControl&) { ui::Application().OnHint = Fail; },
       [](EveryControl&) { ui::Application().SetHint("changed"); }},
      // Last: the refused text keeps the focus, and would be refused again by the clicks above.
      {"edit exit", [](EveryControl& f) { f.Text->OnExit = Fail; },
       [](EveryControl& f) {
         // Text must hold the focus first, or Tab would not leave it and OnExit would not run.
         uitest::ClickInto(f.Text);
         uitest::PressKey(Qt::Key_Tab);
       }},
  };
  // All cases share one form and nothing is disarmed between them, so each gesture must set off
  // its own event and none armed earlier. Clearing the messages first makes the count below belong
  // to this case alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts().Messages.clear();
    c.arm(*form);
    c.act(*form);
    ASSERT_EQ(Prompts().Messages.size(), 1u);
    EXPECT_EQ(Prompts().Messages[0].Text, "'x' is not a valid integer value.");
  }
  // This handler sits on the application and not on the form, so it is taken off here instead of
  // being left to fail at a later hint change.
  ui::Application().OnHint = nullptr;
}

struct FailingCreate : ui::Form {
  // A member and not a local, because the test reads it from the form after CreateForm has
  // returned.
  bool RestRan = false;
  void FormCreate() override {
    Fail();
    RestRan = true;
  }
};

struct FailingClose : ui::Form {
  // Armed in the constructor, so the handler is in place however early the form is closed.
  FailingClose() { OnClose = Fail; }
};

TEST_F(ExceptionReportTest, AFailureInCreationIsReportedAndTheFormStillShows) {
  // The exception must not escape CreateForm: the pointer it returns is used below.
  auto* created = ui::CreateForm<FailingCreate>();
  EXPECT_EQ(Prompts().Messages.size(), 1u);
  EXPECT_FALSE(created->RestRan);
  EXPECT_TRUE(created->isVisible());
}

TEST_F(ExceptionReportTest, AFailureWhileClosingIsReportedAndTheFormStillCloses) {
  // A QPointer turns null when its object is destroyed, so it can still be asked after the form is
  // gone, where a plain pointer would dangle.
  QPointer<FailingClose> closing = ui::CreateForm<FailingClose>();
  closing->Close();
  uitest::ProcessEvents();
  EXPECT_EQ(Prompts().Messages.size(), 1u);
  EXPECT_TRUE(closing.isNull());
}

TEST_F(ExceptionReportTest, AFailureWhenTheActiveChildChangesIsReported) {
  auto* frame = new ui::MdiFrame(form);
  frame->setGeometry(0, 0, 260, 150);
  frame->show();
  // Set before the child is created, since creating it is what changes the active child.
  frame->OnActiveChildChange = Fail;
  frame->CreateChild<ui::Form>();
  // A lower bound only: the test does not settle how often the event fires while one child is
  // created.
  EXPECT_GE(Prompts().Messages.size(), 1u);
  EXPECT_EQ(frame->ChildCount(), 1);
}

}  // namespace
