/*
 * Copies a live window into plain data and builds a look-alike from it with ordinary Qt widgets.
 * Blueprint walks the named widgets and records kind, parent, place and content as Parts;
 * PlainWindow::Show turns each Part into a widget through Build and puts the result in the frame.
 * Parents are stored as indexes into the same list, so both halves depend on a parent coming
 * before its children.
 */
#include "PlainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include "ui/DrawGrid.h"

namespace bench {
namespace {

// The first match wins. Frame is the fallback rather than a test, because a QLabel is a QFrame too
// and because unlisted kinds also have to end up somewhere.
Kind KindOf(const QWidget* widget) {
  if (qobject_cast<const QLabel*>(widget)) return Kind::Label;
  if (qobject_cast<const QLineEdit*>(widget)) return Kind::Edit;
  if (qobject_cast<const QComboBox*>(widget)) return Kind::ComboBox;
  if (qobject_cast<const QCheckBox*>(widget)) return Kind::CheckBox;
  if (qobject_cast<const QPushButton*>(widget)) return Kind::Button;
  if (qobject_cast<const QGroupBox*>(widget)) return Kind::GroupBox;
  if (qobject_cast<const ui::DrawGrid*>(widget)) return Kind::Grid;
  if (qobject_cast<const ui::Shape*>(widget)) return Kind::Shape;
  return Kind::Frame;
}

}  // namespace

// The controls of a window, as data.
std::vector<Part> Blueprint(const QWidget& window) {
  // parts and seen grow together, so a widget's index in seen is also its Part's index.
  std::vector<Part> parts;
  std::vector<const QWidget*> seen;
  // findChildren goes down the tree parent first, so a named parent is already in seen when its
  // child is reached. A widget whose parent is not there keeps -1 and is later built on the form
  // itself.
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;  // a control's own inner widgets
    Part part{KindOf(widget), -1, widget->geometry(), {}, {}, {}};
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == widget->parentWidget()) part.Parent = static_cast<int>(i);
    if (auto* label = qobject_cast<const QLabel*>(widget)) part.Text = label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) part.Text = edit->text();
    // QAbstractButton covers push buttons and check boxes alike.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) part.Text = button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) part.Text = group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) part.Items << combo->itemText(i);
    // Cells are taken row by row, which makes the first the top left and the last the bottom
    // right; PlainGrid's painting counts on that.
    if (auto* grid = qobject_cast<const ui::DrawGrid*>(widget))
      for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) part.Cells.push_back(grid->CellRect(col, row));
    if (auto* shape = qobject_cast<const ui::Shape*>(widget)) part.Figure = shape->Kind();
    parts.push_back(part);
    seen.push_back(widget);
  }
  return parts;
}

namespace {

// A grid of cells between dark lines, each cell filled.
class PlainGrid : public QWidget {
 public:
  PlainGrid(QWidget* parent, std::vector<QRect> cells) : QWidget(parent), cells_(std::move(cells)) {
    // Qt no longer clears the background before a paint, so paintEvent must cover the whole widget
    // itself, as its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // The first and last cell together span the grid, so one dark fill leaves the lines showing
    // between the light cells painted over it. There must be at least one cell.
    painter.fillRect(cells_.front().united(cells_.back()), Qt::darkGray);
    for (const QRect& cell : cells_) painter.fillRect(cell, Qt::lightGray);
  }

 private:
  std::vector<QRect> cells_;
};

// A filled figure inside a black outline.
class PlainShape : public QWidget {
 public:
  PlainShape(QWidget* parent, ui::ShapeKind figure) : QWidget(parent), figure_(figure) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::lightGray);
    // A one-pixel pen draws its right and bottom edges just outside the rectangle given: in a
    // 20-pixel widget a 19-pixel box outlines exactly 20, where the full rect would lose two
    // sides.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    switch (figure_) {
      case ui::ShapeKind::Circle: painter.drawEllipse(box); break;
      case ui::ShapeKind::RoundRect: painter.drawRoundedRect(box, 8, 8); break;
      case ui::ShapeKind::Rectangle: painter.drawRect(box); break;
    }
  }

 private:
  ui::ShapeKind figure_;
};

// The new widget belongs to `parent`, which deletes it. Place is relative to that parent, as
// geometry() gave it in Blueprint.
QWidget* Build(const Part& part, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (part.Type) {
    case Kind::Label: widget = new QLabel(part.Text, parent); break;
    case Kind::Edit: widget = new QLineEdit(part.Text, parent); break;
    case Kind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->addItems(part.Items);
      widget = combo;
      break;
    }
    case Kind::CheckBox: widget = new QCheckBox(part.Text, parent); break;
    case Kind::Button: widget = new QPushButton(part.Text, parent); break;
    case Kind::GroupBox: widget = new QGroupBox(part.Text, parent); break;
    case Kind::Grid: widget = new PlainGrid(parent, part.Cells); break;
    case Kind::Shape: widget = new PlainShape(parent, part.Figure); break;
    case Kind::Frame: widget = new QFrame(parent); break;
  }
  widget->setGeometry(part.Place);
  return widget;
}

}  // namespace

QMdiSubWindow* PlainWindow::Show(ui::MdiFrame& frame) const {
  auto* form = new QWidget;
  std::vector<QWidget*> built;
  built.reserve(Parts.size());
  // built has the same order as Parts, so built[part.Parent] exists only if the parent's index is
  // lower than the part's own, as Blueprint ensures.
  for (const Part& part : Parts) built.push_back(Build(part, part.Parent < 0 ? form : built[part.Parent]));
  // As every child form, it scrolls when its window is smaller than its design.
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  // The scroll area takes ownership of the form, and with it of every widget built above.
  scroll->setWidget(form);
  auto* window = frame.addSubWindow(scroll);
  window->setWindowIcon(Icon);
  window->setWindowTitle(Caption);
  // Place and caption are set before show(), so the window first appears in its final state.
  // Callers free it by deleting the returned window.
  window->setGeometry(Place);
  window->show();
  return window;
}

}  // namespace bench
