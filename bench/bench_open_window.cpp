// Opening a character window (create it, read its save, fill and show every
// control) and opening its item editor, each against its floor: the same
// widgets, of the same Qt kinds, with the same texts and places, built and
// shown by plain Qt code; owner-drawn grids and shapes as plain widgets that
// paint the same cells and figures. The character window's floor also reads
// the save, with one read of its bytes. Both sides carry the application's one
// style. Each reports the heap its window holds; each is run over saves of
// 0 to 65,535 items.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "HeapUse.h"
#include "PairedRun.h"
#include "SideBySide.h"
#include "SaveFileBuilder.h"
#include "forms/ChildWin.h"
#include "forms/itemedit.h"
#include "ui/Form.h"
#include "ui/Application.h"
#include "ui/DrawGrid.h"
#include "ui/MdiFrame.h"
#include "ui/Shape.h"

namespace {

enum class Kind { Label, Edit, ComboBox, CheckBox, Button, GroupBox, Grid, Shape, Frame };

// One widget of a window as plain Qt would build it.
struct Part {
  Kind Type;
  int Parent;  // index of the parent part, -1 for the window itself
  QRect Place;
  QString Text;
  QStringList Items;
  std::vector<QRect> Cells;  // a grid's
  ui::ShapeKind Figure = ui::ShapeKind::Rectangle;
};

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

// The controls of a window, as data.
std::vector<Part> Blueprint(const QWidget& window) {
  std::vector<Part> parts;
  std::vector<const QWidget*> seen;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;  // a control's own inner widgets
    Part part{KindOf(widget), -1, widget->geometry(), {}, {}, {}};
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == widget->parentWidget()) part.Parent = static_cast<int>(i);
    if (auto* label = qobject_cast<const QLabel*>(widget)) part.Text = label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) part.Text = edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) part.Text = button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) part.Text = group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) part.Items << combo->itemText(i);
    if (auto* grid = qobject_cast<const ui::DrawGrid*>(widget))
      for (int row = 0; row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col) part.Cells.push_back(grid->CellRect(col, row));
    if (auto* shape = qobject_cast<const ui::Shape*>(widget)) part.Figure = shape->Kind();
    parts.push_back(part);
    seen.push_back(widget);
  }
  return parts;
}

// A grid of cells between dark lines, each cell filled.
class PlainGrid : public QWidget {
 public:
  PlainGrid(QWidget* parent, std::vector<QRect> cells) : QWidget(parent), cells_(std::move(cells)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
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

// A plain-Qt window of the blueprint's widgets, shown in the frame as the
// editor shows a form: in a scroll area, in a window of the same place, size
// and caption and, as the editor's, a blank icon.
struct PlainWindow {
  std::vector<Part> Parts;
  QRect Place;
  QString Caption;
  QIcon Icon;

  explicit PlainWindow(const ui::Form& prototype)
      : Parts(Blueprint(prototype)),
        Place(prototype.SubWindow()->geometry()),
        Caption(prototype.SubWindow()->windowTitle()),
        Icon(prototype.SubWindow()->windowIcon()) {}

  QMdiSubWindow* Show(ui::MdiFrame& frame) const {
    auto* form = new QWidget;
    std::vector<QWidget*> built;
    built.reserve(Parts.size());
    for (const Part& part : Parts) built.push_back(Build(part, part.Parent < 0 ? form : built[part.Parent]));
    // As every child form, it scrolls when its window is smaller than its design.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    auto* window = frame.addSubWindow(scroll);
    window->setWindowIcon(Icon);
    window->setWindowTitle(Caption);
    window->setGeometry(Place);
    window->show();
    return window;
  }
};

void Settle() { QCoreApplication::processEvents(); }

void CloseForm(ui::Form* form) {
  form->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Items spread over every place a save holds them, later ones on earlier ones.
fixture::Bytes SaveOf(int itemCount) {
  using fixture::Place;
  struct Spot {
    Place Where;
    int Columns, Rows;
  };
  constexpr Spot kSpots[] = {{Place::Inventory, 10, 4}, {Place::Stash, 6, 4}, {Place::Cube, 3, 4},
                             {Place::Belt, 4, 4},       {Place::Equipped, 1, 11}};
  std::vector<fixture::Item> items;
  items.reserve(static_cast<std::size_t>(itemCount));
  for (int i = 0; i < itemCount; ++i) {
    const Spot& spot = kSpots[i % std::size(kSpots)];
    const int cell = i / static_cast<int>(std::size(kSpots));
    const bool slot = spot.Where == Place::Equipped;
    items.push_back(fixture::Item(static_cast<std::uint8_t>(i))
                        .At(spot.Where, cell % spot.Columns, slot ? 1 + cell % 10 : cell / spot.Columns % spot.Rows));
  }
  return fixture::SaveFile().Items(items).Build();
}

class Fixture {
 public:
  Fixture() {
    host_ = new QWidget;  // a top-level window: the application deletes it at the end
    host_->resize(1200, 900);
    host_->show();
    frame_ = new ui::MdiFrame(host_);
    frame_->setGeometry(0, 0, 1200, 900);
    frame_->show();
  }
  ui::MdiFrame& Frame() { return *frame_; }

  // A save of `itemCount` items, written once.
  const QString& PathOf(int itemCount) {
    auto found = paths_.find(itemCount);
    if (found != paths_.end()) return found->second;
    const QString path = dir_.filePath(QStringLiteral("items-%1.d2s").arg(itemCount));
    const fixture::Bytes bytes = SaveOf(itemCount);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return paths_.emplace(itemCount, path).first->second;
  }

  TMDIChild* OpenCharacter(int itemCount) {
    auto* window = frame_->CreateChild<TMDIChild>(PathOf(itemCount));
    Settle();
    return window;
  }

 private:
  QTemporaryDir dir_;
  std::map<int, QString> paths_;
  QWidget* host_;
  ui::MdiFrame* frame_;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

int ItemCountOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The least an editor must do to have a save's bytes: one read of all of them
// into a buffer that is not cleared first.
std::unique_ptr<std::uint8_t[]> ReadOnce(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  const auto size = static_cast<std::size_t>(QFileInfo(path).size());
  auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  benchmark::DoNotOptimize(::read(fd, bytes.get(), size));
  ::close(fd);
  return bytes;
}

// Both sides report the heap their window holds, then are timed opening it.
template <typename PathSide, typename FloorSide>
void TimeWindows(benchmark::State& state, PathSide& path, FloorSide& floor) {
  state.counters["heap_KiB"] = bench::HeapKiBHeld(path);
  state.counters["floor_heap_KiB"] = bench::HeapKiBHeld(floor);
  bench::TimeSideBySide(state, path, floor);
}

void OpenCharacterWindow(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  const int items = ItemCountOf(state);
  TMDIChild* prototype = fixture.OpenCharacter(items);
  const PlainWindow plain(*prototype);
  delete prototype->SubWindow();
  const QString& path = fixture.PathOf(items);
  auto editor = bench::MakeSide([&] { return fixture.OpenCharacter(items); },
                                [](TMDIChild* window) { delete window->SubWindow(); });
  auto floor = bench::MakeSide(
      [&] {
        benchmark::DoNotOptimize(ReadOnce(path));
        QMdiSubWindow* window = plain.Show(fixture.Frame());
        Settle();
        return window;
      },
      [](QMdiSubWindow* window) { delete window; });
  TimeWindows(state, editor, floor);
}

// The item editor of a character window already open, as Edit Items opens it.
void OpenItemEditor(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  TMDIChild* character = fixture.OpenCharacter(ItemCountOf(state));
  auto editor = bench::MakeSide(
      [&] {
        character->ItemEditButton->click();
        Settle();
        return character->ItemEditWindow;
      },
      CloseForm);
  const PlainWindow plain(*editor.Do());
  CloseForm(character->ItemEditWindow);
  auto floor = bench::MakeSide(
      [&] {
        QMdiSubWindow* window = plain.Show(fixture.Frame());
        Settle();
        return window;
      },
      [](QMdiSubWindow* window) { delete window; });
  TimeWindows(state, editor, floor);
  delete character->SubWindow();
}

void ItemCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("items")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(30);
  for (int count : {0, 100, 1000, 10000, 65535}) benchmark->Arg(count);
}

BENCHMARK(OpenCharacterWindow)->Apply(ItemCounts);
BENCHMARK(OpenItemEditor)->Apply(ItemCounts);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle("Verdanex");
  const int code = bench::RunPairedBenchmarks(argc, argv);
  ui::Application().Finalize();
  return code;
}
