// Shapes: OnMouseDown for any button; filled with the brush colour inside a
// black outline.
#include <QImage>
#include <QTest>

#include "UiTest.h"
#include "ui/Form.h"
#include "ui/Shape.h"

namespace {

const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);

// Head is square, 47 by 47, so its circle can touch the top edge of the control; Chest and Amulet
// are not square.
struct ShapeForm : ui::Form {
  ui::Shape* Head = new ui::Shape(this, {"HeadShape", {10, 10, 47, 47}}, ui::ShapeKind::Circle);
  ui::Shape* Chest = new ui::Shape(this, {"ChestShape", {70, 10, 64, 88}}, ui::ShapeKind::RoundRect);
  ui::Shape* Amulet = new ui::Shape(this, {"AmuletShape", {150, 10, 24, 23}}, ui::ShapeKind::Rectangle);
  std::vector<Qt::MouseButton> Presses;
  ShapeForm() {
    resize(200, 110);
    Head->OnMouseDown = [this](Qt::MouseButton button) { Presses.push_back(button); };
    // All three start silver, so a navy pixel found later comes from the brush a test has set.
    for (ui::Shape* shape : {Head, Chest, Amulet}) shape->SetBrushColor(kSilver);
  }
};

class ShapeTest : public uitest::UiTest {
 protected:
  // Built in the fixture's constructor, which GoogleTest runs anew for each test and before SetUp,
  // so Presses starts empty.
  ShapeForm* form = ui::CreateForm<ShapeForm>();
};

// The control is rendered into a pixmap, so nothing is read from the screen; `at` counts image
// pixels, which equal widget coordinates at a device pixel ratio of 1.
QColor PixelOf(QWidget* control, QPoint at) { return control->grab().toImage().pixelColor(at); }

TEST_F(ShapeTest, MouseDownFiresForEveryButton) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) uitest::Click(form->Head, button);
  EXPECT_EQ(form->Presses, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
}

TEST_F(ShapeTest, PaintsTheBrushColourInsideABlackOutline) {
  struct Case {
    ui::Shape* shape;
    bool cornerOutlined;  // the figure reaches into its corners
  };
  for (const Case c : {Case{form->Amulet, true}, Case{form->Chest, false}, Case{form->Head, false}}) {
    SCOPED_TRACE(c.shape->objectName().toStdString());
    c.shape->SetBrushColor(kNavy);
    const QImage picture = c.shape->grab().toImage();
    const QPoint centre = c.shape->rect().center();
    EXPECT_EQ(picture.pixelColor(centre), kNavy);
    // For the circle this is its topmost point, which lies in row 0 only because Head is as wide
    // as it is high.
    EXPECT_EQ(picture.pixelColor(centre.x(), 0), QColor(Qt::black)) << "top edge";
    EXPECT_EQ(picture.pixelColor(0, 0) == QColor(Qt::black), c.cornerOutlined) << "top left corner";
    // Whether outline or background shows there, the fill must not reach the corner.
    EXPECT_NE(picture.pixelColor(0, 0), kNavy);
  }
}

TEST_F(ShapeTest, ACircleKeepsToTheShorterSide) {
  // The diameter is the width, 20, and the centred circle covers about rows 10 to 30: (10, 20) is
  // its middle, (10, 5) lies above it.
  auto* tall = new ui::Shape(form, {"Tall", {0, 0, 20, 40}}, ui::ShapeKind::Circle);
  tall->SetBrushColor(kNavy);
  EXPECT_EQ(PixelOf(tall, {10, 20}), kNavy);
  EXPECT_NE(PixelOf(tall, {10, 5}), kNavy) << "above the circle";
}

TEST_F(ShapeTest, ChangingTheBrushRepaints) {
  form->Amulet->SetBrushColor(Qt::yellow);
  uitest::ProcessEvents();
  EXPECT_EQ(PixelOf(form->Amulet, {12, 11}), QColor(Qt::yellow));
  EXPECT_EQ(form->Amulet->BrushColor(), QColor(Qt::yellow));
}

}  // namespace
