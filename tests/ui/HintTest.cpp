// Hints: "short|long"; the tooltip shows the short part, the application's
// hint the long part of what is under the mouse or highlighted in a menu.
#include <QMenu>
#include <QTest>

#include "UiTest.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Hint.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/StatusBar.h"

namespace {

// The split of a hint's text is tested by itself first, then its way through a live form. There a
// mouse move or a menu highlight changes the application's hint, OnHint fires, and its handler
// copies the hint to the status bar. Record swaps in a handler that also keeps a list, so that a
// test can check how often the hint changed as well as its last value.
TEST(HintText, SplitsAtTheFirstBar) {
  struct Case {
    const char* hint;
    const char* shortPart;
    const char* longPart;
  };
  // Without a bar the whole text serves as both parts. Only the first bar splits, so "a|b|c" gives
  // "a" and "b|c", and a bar at either end leaves the part on that side empty.
  for (const Case c : {Case{"Open|", "Open", ""}, Case{"Belt slots", "Belt slots", "Belt slots"},
                       Case{"|Create a new file", "", "Create a new file"}, Case{"a|b|c", "a", "b|c"},
                       Case{"", "", ""}}) {
    SCOPED_TRACE(c.hint);
    EXPECT_EQ(ui::ShortHint(c.hint), c.shortPart);
    EXPECT_EQ(ui::LongHint(c.hint), c.longPart);
  }
}

struct HintForm : ui::Form {
  ui::MainMenu* Menu = new ui::MainMenu(this);
  ui::MenuItem* File = Menu->AddMenu("File1", "&File", "File related commands");
  ui::MenuItem* New = File->AddItem("FileNewItem", "&New", "Create a new file");
  ui::MenuItem* Line = File->AddSeparator("N1");
  ui::MenuItem* Exit = File->AddItem("FileExitItem", "E&xit", "Exit the application");
  ui::MenuItem* Help = Menu->AddMenu("Help1", "&Help", "Help topics");
  // Given no hint, while the menu it belongs to has one.
  ui::MenuItem* About = Help->AddItem("HelpAboutItem", "&About");
  // Below the drop-down menus, so no hint lies under an item when its menu closes.
  ui::Panel* Speed = new ui::Panel(this, {"SpeedPanel", {0, 100, 200, 30}});
  // Its parent is Speed and not the form, so a search outwards from this label meets the panel's
  // hint first.
  ui::Label* OnPanel = new ui::Label(Speed, {"OnPanel", {100, 8, 0, 0}}, "plain");
  ui::Label* Open = new ui::Label(Speed, {"Open", {6, 2, 25, 25}}, "open");
  ui::Label* Bare = new ui::Label(this, {"Bare", {10, 140, 0, 0}}, "no hint");
  ui::StatusBar* Status = new ui::StatusBar(this, "StatusBar", 19);
  HintForm() {
    resize(220, 200);
    ui::SetAlign(Status, ui::Align::Bottom);
    // The last argument decides whether the tooltip is shown. With false the hint is still stored
    // and still feeds the application's hint.
    ui::SetHint(Speed, "Tools|The tool bar", false);
    ui::SetHint(Open, "Open|", true);
    ui::Application().OnHint = [this] { Status->SetSimpleText(ui::Application().Hint()); };
  }
};

class HintTest : public uitest::UiTest {
 protected:
  HintForm* form = ui::CreateForm<HintForm>();
  std::vector<QString> Shown() const { return shown_; }
  void SetUp() override {
    UiTest::SetUp();
    shown_.clear();
  }
  void Record() {
    // OnHint holds one handler, so this replaces the one set by the form and has to update the
    // status bar itself. Changes made before Record is called are not in the list.
    ui::Application().OnHint = [this] {
      shown_.push_back(ui::Application().Hint());
      form->Status->SetSimpleText(ui::Application().Hint());
    };
  }

 private:
  std::vector<QString> shown_;
};

TEST_F(HintTest, TheTooltipIsTheShortPartWhenShown) {
  EXPECT_EQ(form->Open->toolTip(), "Open");
  EXPECT_EQ(form->Speed->toolTip(), "") << "not shown";
  EXPECT_EQ(ui::HintOf(form->Speed), "Tools|The tool bar");
}

TEST_F(HintTest, TheMouseOverAControlGivesItsLongPartOrTheNearestAroundIt) {
  Record();
  uitest::MoveMouseTo(form->OnPanel);
  EXPECT_EQ(ui::Application().Hint(), "The tool bar") << "the panel's, as the label has none";
  uitest::MoveMouseTo(form->Open);
  // Open lies on the panel too, but it has a hint, "Open|", so the search stops there and its
  // empty long part is used instead of the panel's.
  EXPECT_EQ(ui::Application().Hint(), "") << "a tool button's long part is empty";
  // A point near the panel's lower right corner, away from Open, so the panel itself is under the
  // mouse.
  uitest::MoveMouseTo(form->Speed, {180, 25});
  EXPECT_EQ(ui::Application().Hint(), "The tool bar");
  uitest::MoveMouseTo(form->Bare);
  EXPECT_EQ(ui::Application().Hint(), "");
  // Four moves give four entries because each changes the hint; a second event with the same hint
  // would have added a fifth.
  EXPECT_EQ(Shown(), (std::vector<QString>{"The tool bar", "", "The tool bar", ""})) << "fires on each change only";
  EXPECT_EQ(form->Status->SimpleText(), "");
}

TEST_F(HintTest, LeavingTheWindowClearsTheHint) {
  uitest::MoveMouseTo(form->OnPanel);
  ASSERT_EQ(ui::Application().Hint(), "The tool bar");
  // The form is 220 by 200, so this point is well outside it.
  QTest::mouseMove(form, QPoint(500, 500));
  uitest::ProcessEvents();
  EXPECT_EQ(ui::Application().Hint(), "");
}

TEST_F(HintTest, TheHighlightedMenuItemGivesItsLongPartToTheStatusLine) {
  Record();
  uitest::OpenMenu(form->File);
  EXPECT_EQ(form->Status->SimpleText(), "File related commands");
  uitest::HighlightMenuItem(form->File, form->New);
  EXPECT_EQ(form->Status->SimpleText(), "Create a new file");
  uitest::HighlightMenuItem(form->File, form->Exit);
  EXPECT_EQ(form->Status->SimpleText(), "Exit the application");
  // Escape goes to the drop-down itself, which is the window that is open at this moment.
  QTest::keyClick(form->File->SubMenu(), Qt::Key_Escape);
  uitest::ProcessEvents();
  EXPECT_EQ(form->Status->SimpleText(), "") << "a closed menu leaves no hint";
}

TEST_F(HintTest, AnItemWithoutHintClearsTheHintOfTheMenu) {
  Record();
  uitest::OpenMenu(form->Help);
  EXPECT_EQ(ui::Application().Hint(), "Help topics");
  uitest::HighlightMenuItem(form->Help, form->About);
  // Unlike a label on a panel, a menu item does not fall back on what surrounds it: "Help topics"
  // is cleared and not kept.
  EXPECT_EQ(ui::Application().Hint(), "");
}

}  // namespace
