// Group boxes as the windows were designed: a one-pixel frame starting half a
// line down, its top line broken where the caption sits on it.
#include <QImage>
#include <QPalette>

#include "UiTest.h"
#include "ui/Form.h"
#include "ui/Panel.h"

namespace {

struct GroupForm : ui::Form {
  ui::GroupBox* Group = new ui::GroupBox(this, {"ActsGroupBox", {10, 10, 200, 100}}, "Acts and Waypoints");
  GroupForm() { resize(220, 120); }
};

class GroupBoxTest : public uitest::UiTest {
 protected:
  GroupForm* form = ui::CreateForm<GroupForm>();
};

// The columns of a row that are drawn in `color`, as runs [first, last].
std::vector<std::pair<int, int>> RunsOf(const QImage& image, int row, QRgb color) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, row) != color) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  return runs;
}

TEST_F(GroupBoxTest, FrameStartsHalfALineDownAndTheCaptionBreaksItsTopLine) {
  const QImage image = form->Group->grab().toImage();
  const QRgb line = form->Group->palette().color(QPalette::Mid).rgb();
  const int frameTop = 6, right = image.width() - 1, bottom = image.height() - 1;

  for (int y = 0; y < frameTop; ++y) EXPECT_NE(image.pixel(right, y), line) << "above the frame, row " << y;
  for (int y = frameTop; y <= bottom; ++y) {
    EXPECT_EQ(image.pixel(0, y), line) << "left line, row " << y;
    EXPECT_EQ(image.pixel(right, y), line) << "right line, row " << y;
  }
  EXPECT_EQ(RunsOf(image, bottom, line), (std::vector<std::pair<int, int>>{{0, right}}));

  const auto top = RunsOf(image, frameTop, line);
  ASSERT_EQ(top.size(), 2u) << "the top line, broken once";
  EXPECT_EQ(top[0], std::make_pair(0, 5)) << "the caption's gap starts six pixels in";
  EXPECT_EQ(top[1].second, right);
  const int gap = top[1].first - top[0].second - 1;
  EXPECT_GE(gap, form->Group->fontMetrics().horizontalAdvance(form->Group->title()) + 4)
      << "the whole caption and a little room either side";
}

}  // namespace
