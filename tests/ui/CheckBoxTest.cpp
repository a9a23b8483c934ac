// Check boxes: OnClick whenever Checked changes, by the person or by code.
#include <QTest>

#include "UiTest.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"

namespace {

// Checks when a check box reports a change and how much of its area reacts to the mouse. The
// handler logs the state of Box at each firing, so Clicks tells both how often it ran and what it
// saw. The tests compare that log, or the box itself, with the input they gave.
struct CheckForm : ui::Form {
  ui::CheckBox* Box = new ui::CheckBox(this, {"Box", {8, 8, 73, 17}}, "Socketed");
  ui::CheckBox* Wide = new ui::CheckBox(this, {"Wide", {8, 30, 200, 17}}, "Identified");
  std::vector<bool> Clicks;
  CheckForm() {
    resize(220, 60);
    Box->OnClick = [this] { Clicks.push_back(Box->Checked()); };
  }
};

class CheckBoxTest : public uitest::UiTest {
 protected:
  CheckForm* form = ui::CreateForm<CheckForm>();
};

TEST_F(CheckBoxTest, ClickFiresForEveryChangeByThePerson) {
  uitest::Click(form->Box);
  uitest::PressKey(Qt::Key_Space);
  EXPECT_EQ(form->Clicks, (std::vector<bool>{true, false}));
}

TEST_F(CheckBoxTest, AClickAnywhereInTheBoxTogglesIt) {
  ui::CheckBox* box = form->Wide;
  uitest::Activate(box);
  // Wide is 200 by 17, so these are x 198 and y 16, well away from the short caption.
  const int right = box->width() - 2, bottom = box->height() - 1;
  for (QPoint at : {QPoint(right, box->height() / 2), QPoint(right, 0), QPoint(box->width() / 2, bottom)}) {
    SCOPED_TRACE(QString("%1,%2").arg(at.x()).arg(at.y()).toStdString());
    // Each click starts from the state the one before it left.
    const bool before = box->Checked();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    uitest::ProcessEvents();
    EXPECT_EQ(box->Checked(), !before);
  }
}

TEST_F(CheckBoxTest, ClickFiresWhenCodeChangesTheState) {
  form->Box->SetChecked(true);
  form->Box->SetChecked(true);
  form->Box->SetChecked(false);
  EXPECT_EQ(form->Clicks, (std::vector<bool>{true, false})) << "setting the same state is no change";
}

TEST_F(CheckBoxTest, CaptionCanChange) {
  form->Box->SetCaption("Identified");
  EXPECT_EQ(form->Box->Caption(), "Identified");
}

}  // namespace
