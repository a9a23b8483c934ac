#include <QApplication>
#include <QTest>

#include "UiTest.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"

namespace {

using uitest::UiTest;

struct TwoEdits : ui::Form {
  ui::Edit* First = new ui::Edit(this, {"First", {8, 8, 100, 22}});
  ui::Edit* Second = new ui::Edit(this, {"Second", {8, 40, 100, 22}});
  ui::Button* Ok = new ui::Button(this, {"Ok", {8, 72, 75, 25}}, "OK");
  int Changes = 0;
  int Exits = 0;
  TwoEdits() {
    First->OnChange = [this] { ++Changes; };
    First->OnExit = [this] { ++Exits; };
  }
};

class EditTest : public UiTest {};

TEST_F(EditTest, ExitFiresWhenTabLeaves) {
  auto* form = ui::CreateForm<TwoEdits>();
  uitest::ClickInto(form->First);
  EXPECT_EQ(QApplication::focusWidget(), form->First);
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Second);
  EXPECT_EQ(form->Exits, 1);
}

}  // namespace
