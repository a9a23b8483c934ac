// Controls at their designed places: names, rectangles, text-sized labels,
// the keyboard order, and the status line.
#include <QApplication>

#include "UiTest.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/StatusBar.h"

namespace {

// Builds one form with controls of several kinds at fixed places and checks that they end up
// there. The tests read names, parents and rectangles back through Qt's own widget functions, so
// they see what Qt will lay out and not what the constructors were told. One label has a designed
// size and one has 0 by 0, which marks it as sized by its caption.
struct Placed : ui::Form {
  ui::GroupBox* Group = new ui::GroupBox(this, {"ActsGroupBox", {100, 10, 150, 100}}, "Acts and Waypoints");
  ui::Edit* InGroup = new ui::Edit(Group, {"InGroup", {10, 20, 60, 22}});
  ui::Label* Fixed = new ui::Label(this, {"Label1", {4, 11, 81, 14}}, "Character Name:");
  ui::Label* Sized = new ui::Label(this, {"Label4", {311, 11, 0, 0}}, "Belt:");
  ui::Edit* A = new ui::Edit(this, {"A", {4, 40, 60, 22}});
  ui::Edit* B = new ui::Edit(this, {"B", {4, 70, 60, 22}});
  ui::Button* C = new ui::Button(this, {"C", {4, 100, 60, 25}}, "C");
  Placed() { resize(400, 140); }
};

class ControlsTest : public uitest::UiTest {
 protected:
  Placed* form = ui::CreateForm<Placed>();
};

TEST_F(ControlsTest, EachControlHasItsNameAndDesignedPlaceInItsParent) {
  EXPECT_EQ(form->Fixed->objectName(), "Label1");
  EXPECT_EQ(form->Fixed->geometry(), QRect(4, 11, 81, 14));
  EXPECT_EQ(form->InGroup->parentWidget(), form->Group);
  EXPECT_EQ(form->InGroup->geometry(), QRect(10, 20, 60, 22)) << "relative to the group box";
  EXPECT_EQ(form->findChild<ui::Edit*>("InGroup"), form->InGroup);
}

TEST_F(ControlsTest, ALabelWithoutSizeFitsItsCaptionAndFollowsIt) {
  EXPECT_EQ(form->Sized->pos(), QPoint(311, 11));
  const QSize belt = form->Sized->size();
  // The width depends on the font in use, so the bound is measured and not a fixed number.
  EXPECT_GE(belt.width(), form->Sized->fontMetrics().horizontalAdvance("Belt:"));
  EXPECT_LE(belt.height(), 16);
  form->Sized->SetCaption("Horadric Cube:");
  EXPECT_GT(form->Sized->width(), belt.width());
  form->Fixed->SetCaption("Level:");
  // "Level:" is much shorter than the first caption, yet the label does not shrink.
  EXPECT_EQ(form->Fixed->size(), QSize(81, 14)) << "a designed size stays";
}

TEST_F(ControlsTest, TabFollowsTheGivenOrder) {
  // The order differs from that of creation and passes through the group box, so neither creation
  // order nor nesting can produce it by chance.
  ui::SetTabOrder({form->C, form->A, form->InGroup, form->B});
  // Focus starts on the first in the order, so three Tabs visit the other three.
  uitest::ClickInto(form->C);
  std::vector<QWidget*> visited;
  for (int i = 0; i < 3; ++i) {
    uitest::PressKey(Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, (std::vector<QWidget*>{form->A, form->InGroup, form->B}));
}

TEST_F(ControlsTest, TheStatusLineShowsOneTextAtItsHeight) {
  auto* status = new ui::StatusBar(form, "StatusBar", 19);
  status->SetSimpleText("Create a new file");
  EXPECT_EQ(status->objectName(), "StatusBar");
  EXPECT_EQ(status->height(), 19);
  EXPECT_EQ(status->SimpleText(), "Create a new file");
}

}  // namespace
