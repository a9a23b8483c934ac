// Draw grids: equal cells with lines between, each painted by OnDrawCell;
// OnSelectCell when a left click or an arrow key makes a cell current.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "UiTest.h"
#include "ui/DrawGrid.h"
#include "ui/Form.h"

namespace {

// Checks a 4 by 4 grid by its geometry, by its pixels and by the calls it makes to its two
// handlers. While painting, the grid calls OnDrawCell, which logs the cell in Drawing and fills it
// yellow or dark blue; clicks and keys end in OnSelectCell, which logs to Selections. Both logs
// only grow, so a test clears them after its setup to see just the calls it is about. Picture
// clears Drawing itself before it paints.
struct Drawn {
  int col, row;
  QRect rect;
  bool current;
  bool operator==(const Drawn&) const = default;
};

struct GridForm : ui::Form {
  ui::DrawGrid* Belt = new ui::DrawGrid(this, {"BeltGrid", {10, 10, 107, 107}}, 4, 4);
  std::vector<Drawn> Drawing;
  std::vector<std::pair<int, int>> Selections;
  GridForm() {
    resize(130, 130);
    Belt->OnDrawCell = [this](int col, int row, QRect rect, bool current) {
      Drawing.push_back({col, row, rect, current});
      Belt->Canvas().fillRect(rect, current ? Qt::yellow : Qt::darkBlue);
    };
    Belt->OnSelectCell = [this](int col, int row) { Selections.emplace_back(col, row); };
  }
  // Paints now, so Drawing holds what the grid asked for.
  QImage Picture() {
    Drawing.clear();
    return Belt->grab().toImage();
  }
};

class DrawGridTest : public uitest::UiTest {
 protected:
  GridForm* form = ui::CreateForm<GridForm>();
  ui::DrawGrid* grid = form->Belt;

  // Aims at the centre of the cell, clear of the lines, and lets pending events run so that the
  // handlers have been called on return.
  void ClickCell(int col, int row) {
    uitest::Activate(grid);
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(col, row).center());
    uitest::ProcessEvents();
  }
};

TEST_F(DrawGridTest, CellsOfTheDesignedSizeWithOneLineBetweenFillTheSunkenBorder) {
  // Two pixels of border, then cells of 25 with a line of 1, a step of 26: column 1 starts at 2 +
  // 26 = 28 and column 3 at 2 + 78 = 80.
  EXPECT_EQ(grid->CellRect(0, 0), QRect(2, 2, 25, 25));
  EXPECT_EQ(grid->CellRect(1, 0), QRect(28, 2, 25, 25));
  EXPECT_EQ(grid->CellRect(3, 3), QRect(80, 80, 25, 25));
  // The bottom right of a QRect is its last pixel, here 104; one more and the border of 2 give the
  // width of 107.
  EXPECT_EQ(grid->CellRect(3, 3).bottomRight() + QPoint(1 + 2, 1 + 2), QPoint(grid->width(), grid->height()))
      << "two pixels of border after the last cell";
}

TEST_F(DrawGridTest, PaintsEveryCellThroughTheHandlerWithTheCurrentCellMarked) {
  const QImage picture = form->Picture();
  ASSERT_EQ(form->Drawing.size(), 16u);
  for (const Drawn& cell : form->Drawing) {
    EXPECT_EQ(cell.rect, grid->CellRect(cell.col, cell.row));
    EXPECT_EQ(cell.current, cell.col == 0 && cell.row == 0);
  }
  EXPECT_EQ(picture.pixelColor(grid->CellRect(0, 0).center()), QColor(Qt::yellow));
  EXPECT_EQ(picture.pixelColor(grid->CellRect(2, 3).center()), QColor(Qt::darkBlue));
  // Column 0 covers x 2 to 26, so 27 is the line.
  EXPECT_NE(picture.pixelColor(27, 10), QColor(Qt::darkBlue)) << "the line between two cells";
  EXPECT_NE(picture.pixelColor(0, 0), picture.pixelColor(106, 106)) << "a sunken edge is dark at the top left";
}

TEST_F(DrawGridTest, TheLinesBetweenCellsAreDarkAndNoneOfTheCellColours) {
  const QImage picture = form->Picture();
  // The colours the item editor fills its cells with.
  const QColor cellColors[] = {{255, 255, 0}, {128, 128, 128}, {0, 0, 128}, {192, 192, 192}};
  // Lines lie at 27, 53 and 79, each one pixel before the next cell.
  for (QPoint line : {QPoint(27, 10), QPoint(10, 53), QPoint(79, 79)}) {  // between columns, between rows, crossing
    SCOPED_TRACE(QString("%1,%2").arg(line.x()).arg(line.y()).toStdString());
    const QColor color = picture.pixelColor(line);
    // Names hold just red, green and blue, so the comparison does not hang on how each QColor
    // stores its value.
    for (const QColor& cell : cellColors) EXPECT_NE(color.name(), cell.name());
    EXPECT_LT(color.lightness(), 100) << "seen against an empty, silver cell";
  }
}

TEST_F(DrawGridTest, ALeftClickMakesTheCellCurrentAndTakesTheFocus) {
  ClickCell(2, 1);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  ClickCell(2, 1);
  EXPECT_EQ(form->Selections, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}})) << "a click re-selects the current cell";
}

TEST_F(DrawGridTest, OtherButtonsAndThePlaceBetweenCellsAndBorderSelectNothing) {
  uitest::Activate(grid);
  QTest::mouseClick(grid, Qt::RightButton, Qt::NoModifier, grid->CellRect(1, 1).center());
  // This point lies inside the border, which is two pixels wide.
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  uitest::ProcessEvents();
  EXPECT_TRUE(form->Selections.empty());
  EXPECT_EQ(grid->Col(), 0);
}

TEST_F(DrawGridTest, AClickOnALineSelectsTheCellBeforeIt) {
  uitest::Activate(grid);
  // x 27 is the line after column 0 and y 53 the line after row 1, hence cell (0, 1).
  QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(27, 53));
  uitest::ProcessEvents();
  EXPECT_EQ(form->Selections, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(DrawGridTest, ArrowKeysMoveTheCurrentCellAndStopAtTheEdges) {
  ClickCell(0, 0);
  form->Selections.clear();
  // Left and Up do nothing at (0, 0), and the third Right in a row does nothing at column 3, so
  // nine keys give six selections.
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
    uitest::PressKey(key);
  }
  EXPECT_EQ(form->Selections, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}))
      << "keys that cannot move fire nothing";
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(QApplication::focusWidget(), grid) << "arrow keys do not leave the grid";
}

TEST_F(DrawGridTest, SpaceAndReturnChooseTheCurrentCellAsAClickOnItDoes) {
  ClickCell(2, 1);
  form->Selections.clear();
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) uitest::PressKey(key);
  EXPECT_EQ(form->Selections, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}, {2, 1}}));
  EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(DrawGridTest, SelectingRepaintsTheOldAndTheNewCurrentCell) {
  // Lets the first painting of the whole grid finish, so that Drawing then holds only what the
  // click repaints.
  uitest::ProcessEvents();
  form->Drawing.clear();
  ClickCell(1, 2);
  QTest::qWait(0);
  uitest::ProcessEvents();
  const auto painted = [this](int col, int row, bool current) {
    return std::find(form->Drawing.begin(), form->Drawing.end(), Drawn{col, row, grid->CellRect(col, row), current}) !=
           form->Drawing.end();
  };
  // Looked up before Picture is called, which empties Drawing.
  EXPECT_TRUE(painted(0, 0, false));
  EXPECT_TRUE(painted(1, 2, true));
  const QImage picture = form->Picture();
  EXPECT_EQ(picture.pixelColor(grid->CellRect(1, 2).center()), QColor(Qt::yellow));
  EXPECT_EQ(picture.pixelColor(grid->CellRect(0, 0).center()), QColor(Qt::darkBlue));
}

}  // namespace
