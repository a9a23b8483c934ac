// Opening a character window (create, load the file, fill and show every
// control) against its floor: the same widgets, of the same Qt kinds, with
// the same texts and places, built and shown by plain Qt code. Both carry the
// application's one style. Each also reports the heap its window holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "HeapUse.h"
#include "forms/ChildWin.h"
#include "ui/Application.h"
#include "ui/MdiFrame.h"

namespace {

enum class Kind { Label, Edit, ComboBox, CheckBox, Button, GroupBox, Frame };

// One widget of a window as plain Qt would build it.
struct Part {
  Kind Type;
  int Parent;  // index of the parent part, -1 for the window itself
  QRect Place;
  QString Text;
  QStringList Items;
};

Kind KindOf(const QWidget* widget) {
  if (qobject_cast<const QLabel*>(widget)) return Kind::Label;
  if (qobject_cast<const QLineEdit*>(widget)) return Kind::Edit;
  if (qobject_cast<const QComboBox*>(widget)) return Kind::ComboBox;
  if (qobject_cast<const QCheckBox*>(widget)) return Kind::CheckBox;
  if (qobject_cast<const QPushButton*>(widget)) return Kind::Button;
  if (qobject_cast<const QGroupBox*>(widget)) return Kind::GroupBox;
  return Kind::Frame;
}

// The controls of a loaded character window, as data.
std::vector<Part> Blueprint(const TMDIChild& window) {
  std::vector<Part> parts;
  std::vector<const QWidget*> seen;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;  // a control's own inner widgets
    Part part{KindOf(widget), -1, widget->geometry(), {}, {}};
    for (std::size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == widget->parentWidget()) part.Parent = static_cast<int>(i);
    if (auto* label = qobject_cast<const QLabel*>(widget)) part.Text = label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) part.Text = edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) part.Text = button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) part.Text = group->title();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) part.Items << combo->itemText(i);
    parts.push_back(part);
    seen.push_back(widget);
  }
  return parts;
}

QWidget* Build(const Part& part, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (part.Type) {
    case Kind::Label:
      widget = new QLabel(part.Text, parent);
      break;
    case Kind::Edit:
      widget = new QLineEdit(part.Text, parent);
      break;
    case Kind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->addItems(part.Items);
      widget = combo;
      break;
    }
    case Kind::CheckBox:
      widget = new QCheckBox(part.Text, parent);
      break;
    case Kind::Button:
      widget = new QPushButton(part.Text, parent);
      break;
    case Kind::GroupBox:
      widget = new QGroupBox(part.Text, parent);
      break;
    case Kind::Frame:
      widget = new QFrame(parent);
      break;
  }
  widget->setGeometry(part.Place);
  return widget;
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
    path_ = dir_.filePath("hero.d2s");
    QFile file(path_);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes(581 + 28 + 2 + 30 + 2, '\0');
    bytes.append("\x03\x00", 2);  // three items
    bytes.append(QByteArray(3 * 27, '\x10'));
    file.write(bytes);
  }
  ui::MdiFrame* Frame() { return frame_; }
  const QString& Path() const { return path_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  QWidget* host_;
  ui::MdiFrame* frame_;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void Settle() { QCoreApplication::processEvents(); }

void BM_OpenCharacterWindow(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  auto open = [&] {
    auto* window = fixture.Frame()->CreateChild<TMDIChild>(fixture.Path());
    Settle();
    return window;
  };
  auto close = [](TMDIChild* window) { delete window->SubWindow(); };
  state.counters["heap_KiB"] = HeapKiBHeldWhileOpen(open, close);
  for (auto _ : state) close(open());
}
BENCHMARK(BM_OpenCharacterWindow)->Unit(benchmark::kMicrosecond);

void BM_PlainQtWidgetsFloor(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  auto* prototype = fixture.Frame()->CreateChild<TMDIChild>(fixture.Path());
  const std::vector<Part> parts = Blueprint(*prototype);
  delete prototype->SubWindow();
  state.counters["widgets"] = static_cast<double>(parts.size());
  auto open = [&] {
    auto* form = new QWidget;
    std::vector<QWidget*> built;
    built.reserve(parts.size());
    for (const Part& part : parts) built.push_back(Build(part, part.Parent < 0 ? form : built[part.Parent]));
    auto* window = fixture.Frame()->addSubWindow(form);
    window->resize(678, 410);
    window->show();
    Settle();
    return window;
  };
  auto close = [](QMdiSubWindow* window) { delete window; };
  state.counters["heap_KiB"] = HeapKiBHeldWhileOpen(open, close);
  for (auto _ : state) close(open());
}
BENCHMARK(BM_PlainQtWidgetsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle("Verdanex");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ui::Application().Finalize();
  return 0;
}
