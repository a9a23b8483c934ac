/*
 * Draws a grid of equal cells and turns mouse, keyboard and drag events into calls of its handlers
 * with a column and a row. Painting and hit testing share one geometry, CellRect going from cell
 * to pixels and CellAt back. Clicks and keys both end in MoveTo, which alone changes the current
 * cell. Drags go through DragStart on the way out and the shared drop functions on the way in.
 */
#include "DrawGrid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>
#include <qdrawutil.h>
#include <algorithm>

#include "FocusFrame.h"

namespace ui {

namespace {
constexpr int kBorder = 2;     // sunken edge around the cells
constexpr int kLineWidth = 1;  // between cells
// Dark gray: it shows between light cells and is still set apart from dark ones.
const QColor kLineColor(64, 64, 64);
}  // namespace

DrawGrid::DrawGrid(QWidget* parent, const Place& place, int columns, int rows, int cellSize)
    : QWidget(parent), columns_(columns), rows_(rows), cellSize_(cellSize) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAcceptDrops(true);
  Position(this, parent, place);
}

QRect DrawGrid::CellRect(int col, int row) const {
  // With cells of 25 the pitch is 26, so column 2 starts at 2 + 2 * 26 = 54.
  const int pitch = cellSize_ + kLineWidth;
  return QRect(kBorder + col * pitch, kBorder + row * pitch, cellSize_, cellSize_);
}

QPainter& DrawGrid::Canvas() {
  Q_ASSERT(canvas_);
  return *canvas_;
}

void DrawGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QRect cells = CellRect(0, 0).united(CellRect(columns_ - 1, rows_ - 1));
  // The lines are never drawn one by one: they are what the cells, painted over this block, leave
  // showing.
  painter.fillRect(cells, kLineColor);
  canvas_ = &painter;
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < columns_; ++col) {
      const QRect cell = CellRect(col, row);
      if (!event->rect().intersects(cell)) continue;
      painter.save();
      // The clip holds the handler to its cell, and save and restore keep its pen, brush or font
      // from reaching the next one.
      painter.setClipRect(cell);
      painter.fillRect(cell, palette().base());
      FireDrawing(OnDrawCell, col, row, cell, col == col_ && row == row_);
      painter.restore();
    }
  }
  // Cleared before the painter goes out of scope, so that Canvas() cannot hand out a dead one.
  canvas_ = nullptr;
  if (hasFocus()) DrawFocusFrame(painter, CellRect(col_, row_));
  qDrawWinPanel(&painter, rect(), palette(), true);
}

// A cell takes in the line to its right and below it; the room past the last
// cell belongs to none.
std::optional<QPoint> DrawGrid::CellAt(QPoint at) const {
  const QPoint inside = at - QPoint(kBorder, kBorder);
  const int pitch = cellSize_ + kLineWidth;
  // Needed before the division, which rounds towards zero: -1 / 26 would give column 0.
  if (inside.x() < 0 || inside.y() < 0) return std::nullopt;
  const int col = inside.x() / pitch, row = inside.y() / pitch;
  if (col >= columns_ || row >= rows_) return std::nullopt;
  return QPoint(col, row);
}

void DrawGrid::mousePressEvent(QMouseEvent* event) {
  drag_.Pressed(*event);
  if (event->button() != Qt::LeftButton) return;
  if (const std::optional<QPoint> cell = CellAt(event->position().toPoint())) MoveTo(cell->x(), cell->y());
}

void DrawGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_.Moved(*event)) return;
  // The cell is the one pressed, not the one the pointer has reached by now.
  if (const std::optional<QPoint> cell = CellAt(drag_.From())) Fire(OnStartDrag, cell->x(), cell->y());
}

void DrawGrid::dragEnterEvent(QDragEnterEvent* event) { AnswerDrag(event, OnDragOver); }

void DrawGrid::dragMoveEvent(QDragMoveEvent* event) { AnswerDrag(event, OnDragOver); }

void DrawGrid::dropEvent(QDropEvent* event) { TakeDrop(event, OnDragOver, OnDrop); }

bool DrawGrid::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && OnCellHint) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<QPoint> cell = CellAt(help->pos());
    const QString hint = cell ? OnCellHint(cell->x(), cell->y()) : QString();
    if (!hint.isEmpty()) {
      QToolTip::showText(help->globalPos(), hint, this, CellRect(cell->x(), cell->y()));
      return true;
    }
  }
  // A cell without a hint falls through to here, where QWidget shows the grid's own tooltip.
  return QWidget::event(event);
}

void DrawGrid::keyPressEvent(QKeyEvent* event) {
  int col = col_, row = row_;
  switch (event->key()) {
    case Qt::Key_Left:
      col = std::max(col - 1, 0);
      break;
    case Qt::Key_Right:
      col = std::min(col + 1, columns_ - 1);
      break;
    case Qt::Key_Up:
      row = std::max(row - 1, 0);
      break;
    case Qt::Key_Down:
      row = std::min(row + 1, rows_ - 1);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      MoveTo(col_, row_);  // chooses the current cell, as a click on it does
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // At an edge the clamped cell equals the current one, so an arrow key there fires nothing.
  if (col != col_ || row != row_) MoveTo(col, row);
}

void DrawGrid::MoveTo(int col, int row) {
  // Both the cell left and the cell entered are repainted. The new position is stored before
  // OnSelectCell fires, so a handler that asks Col() and Row() gets the new cell.
  update(CellRect(col_, row_));
  col_ = col;
  row_ = row;
  update(CellRect(col_, row_));
  Fire(OnSelectCell, col, row);
}

}  // namespace ui
