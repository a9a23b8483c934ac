#pragma once
#include <QPainter>
#include <QWidget>
#include <optional>

#include "Controls.h"
#include "Dragging.h"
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
  // The cell (column, row) at a point of the grid, or nothing between and past the cells.
  std::optional<QPoint> CellAt(QPoint at) const;

  // Paints one cell; valid only inside OnDrawCell.
  QPainter& Canvas();

  // (col, row, rect, isCurrent): fill the cell through Canvas().
  std::function<void(int, int, QRect, bool)> OnDrawCell;
  // A click or an arrow key made (col, row) the current cell.
  std::function<void(int, int)> OnSelectCell;
  // (col, row): the tooltip of a cell; the grid's own hint where it gives none.
  std::function<QString(int, int)> OnCellHint;
  // (col, row): a press on that cell has moved far enough to be a drag.
  std::function<void(int, int)> OnStartDrag;
  // What is dragged over the grid and dropped on it; the point is the grid's.
  DropCheck OnDragOver;
  DropHandler OnDrop;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void MoveTo(int col, int row);
  int columns_, rows_, cellSize_;
  int col_ = 0, row_ = 0;
  QPainter* canvas_ = nullptr;
  DragStart drag_;
};

}  // namespace ui
