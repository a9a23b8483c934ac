// The end of a person's action: once the outermost handler is done, returned
// or failed, and never in the middle of the handlers it set off.
#include <QSignalSpy>
#include <stdexcept>

#include "UiTest.h"
#include "ui/Button.h"
#include "ui/DrawGrid.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/HandlersDone.h"

namespace {

struct Pair : ui::Form {
  ui::Edit* Text = new ui::Edit(this, {"Text", {8, 8, 80, 22}});
  ui::Button* Push = new ui::Button(this, {"Push", {8, 40, 75, 25}}, "Push");
  Pair() { resize(120, 80); }
};

class HandlersDoneTest : public uitest::UiTest {
 protected:
  Pair* form = ui::CreateForm<Pair>();
  QSignalSpy done{&ui::AfterHandlers(), &ui::HandlersDone::Done};
};

TEST_F(HandlersDoneTest, HandlersSetOffInsideAHandlerEndItOnce) {
  int doneSeenInside = -1;
  form->Text->OnChange = [] {};
  form->Push->OnClick = [&] {
    form->Text->SetText("one");  // its OnChange runs inside this handler
    form->Text->SetText("two");
    doneSeenInside = static_cast<int>(done.count());
  };
  done.clear();
  uitest::Click(form->Push);
  EXPECT_EQ(doneSeenInside, 0);
  EXPECT_EQ(done.count(), 1);
}

TEST_F(HandlersDoneTest, AFailedHandlerEndsTheActionToo) {
  form->Push->OnClick = [] { throw std::runtime_error("refused"); };
  done.clear();
  EXPECT_FALSE(ui::Fire(form->Push->OnClick));
  EXPECT_EQ(done.count(), 1);
  EXPECT_EQ(Prompts().Messages.size(), 1u);
  EXPECT_TRUE(ui::Fire([] {}));
  EXPECT_EQ(done.count(), 2);
}

// A window's derived state is worked out from all of its record after each
// action; painting a grid is none, however many cells it paints.
TEST_F(HandlersDoneTest, PaintingAGridEndsNoAction) {
  auto* grid = new ui::DrawGrid(form, {"Grid", {8, 70, 107, 107}}, 4, 4);
  int cellsPainted = 0;
  grid->OnDrawCell = [&](int, int, QRect, bool) { ++cellsPainted; };
  form->resize(130, 190);
  done.clear();
  grid->grab();
  EXPECT_EQ(cellsPainted, 16);
  EXPECT_EQ(done.count(), 0);
}

TEST_F(HandlersDoneTest, AFailedPaintIsReportedAsAnyHandler) {
  auto* grid = new ui::DrawGrid(form, {"Grid", {8, 70, 107, 107}}, 1, 1);
  grid->OnDrawCell = [](int, int, QRect, bool) { throw std::runtime_error("no colour"); };
  form->resize(130, 190);
  grid->grab();
  ASSERT_EQ(Prompts().Messages.size(), 1u);
  EXPECT_EQ(Prompts().Messages[0].Text, "no colour.");
}

}  // namespace
