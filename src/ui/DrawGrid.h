#pragma once
#include <QPainter>
#include <QWidget>

#include "Controls.h"
#include "Events.h"

namespace ui {

// An owner-drawn grid of equal cells with lines between them. Each grid keeps
// its own current cell, moved by a left click or the arrow keys, and chosen
// again by Space or Return; it takes the focus when clicked, and shows a focus
// frame in its current cell. Tab only brings the focus: it chooses nothing.
class DrawGrid : public QWidget {
  Q_OBJECT
 public:
  DrawGrid(QWidget* parent, const Place& place, int columns, int rows, int cellSize = 25);

  int ColCount() const { return columns_; }
  int RowCount() const { return rows_; }
  int Col() const { return col_; }
  int Row() const { return row_; }
  // The rectangle of a cell, in the grid's coordinates.
  QRect CellRect(int col, int row) const;

  // Paints one cell; valid only inside OnDrawCell.
  QPainter& Canvas();

  // (col, row, rect, isCurrent): fill the cell through Canvas().
  std::function<void(int, int, QRect, bool)> OnDrawCell;
  // A click or an arrow key made (col, row) the current cell.
  std::function<void(int, int)> OnSelectCell;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MoveTo(int col, int row);
  int columns_, rows_, cellSize_;
  int col_ = 0, row_ = 0;
  QPainter* canvas_ = nullptr;
};

}  // namespace ui
