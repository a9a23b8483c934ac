// The editor's menu paths as a person takes them, each beside its floor in one
// run, over saves of 0 to 65,535 items. Each path goes through the main
// window's own action on real widgets (offscreen), so whatever it does on the
// way (the settings it writes, the backup, the undo history) is in its time:
// - File > Open: the dialog answered, the save read with its checks, the
//   window made, filled, shown and drawn once; against one read of the file's
//   bytes and the same widgets built, shown and drawn by plain Qt code
//   (PlainWindow.h). The heap each holds is counted too: the floor's holds
//   the file's bytes once.
// - File > Save: the record put in place with its backup; against one write
//   of the same bytes to a new file, fdatasync, rename and folder fsync.
// - Edit Items: the button clicked and the item editor shown and drawn;
//   against its widgets in plain Qt.
// - Edit Items first in a window just opened: the item records are read then,
//   from the bytes the window keeps, and held by the window from then on
//   (no floor: the time and heap are what the first look at the items costs).
// - 100 steps of a one-byte change in an open window, typed: the heap the
//   history adds (no floor: the target is a sum, under 1 MiB at 65,535 items).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

#include "FloorWork.h"
#include "HeapUse.h"
#include "PairedRun.h"
#include "PersonInput.h"
#include "PlainWindow.h"
#include "SaveFileBuilder.h"
#include "SideBySide.h"
#include "ScratchSettings.h"
#include "forms/ChildWin.h"
#include "forms/Main.h"
#include "forms/itemedit.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/ScriptedPrompts.h"

namespace {

void Settle() { QCoreApplication::processEvents(); }

// Draws the window holding `widget` once, whole, as its first paint does
// when nothing covers it: where the bench's windows stand in the frame (one
// over another, or cascaded out of view) decides whether Qt paints them at
// all, so each side draws its own window into a picture instead.
void DrawOnce(QWidget* widget) {
  QWidget* window = widget;
  for (QWidget* up = widget; up; up = up->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(up)) window = up;
  benchmark::DoNotOptimize(window->grab());
}

// What a window does in the moments after it opened (its deferred layout and
// first paints) is done before a path that follows is timed, so that it is
// not counted to that path.
void SettleAfterOpen() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Trigger(ui::MenuItem* item) {
  item->Action()->trigger();
  Settle();
}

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
    auto prompts = std::make_unique<ui::ScriptedPrompts>();
    prompts_ = prompts.get();
    ui::Application().SetPrompts(std::move(prompts));
    main_ = ui::CreateForm<TMainForm>();  // the application deletes it at the end
    ui::Application().SetMainForm(main_);
    main_->resize(1200, 900);
    Settle();
  }
  TMainForm& Main() { return *main_; }
  ui::MdiFrame& Frame() { return *main_->MdiFrame; }

  // The save of `itemCount` items, in a folder of its own (its backups go beside it).
  const QString& PathOf(int itemCount, const char* kind = "open") {
    const QString key = QStringLiteral("%1-%2").arg(kind).arg(itemCount);
    auto found = paths_.find(key);
    if (found != paths_.end()) return found->second;
    QDir().mkpath(dir_.filePath(key));
    const QString path = dir_.filePath(key + "/hero.d2s");
    const fixture::Bytes bytes = SaveOf(itemCount);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return paths_.emplace(key, path).first->second;
  }

  // File > Open, the dialog answered with `path`.
  TMDIChild* Open(const QString& path) {
    prompts_->AnswerNextDialog(path);
    Trigger(main_->FileOpenItem);
    return qobject_cast<TMDIChild*>(main_->MdiFrame->ActiveChild());
  }

 private:
  QTemporaryDir dir_{QDir::currentPath() + "/bench-XXXXXX"};  // on the disk the program saves to, not tmpfs
  std::map<QString, QString> paths_;
  ui::ScriptedPrompts* prompts_;
  TMainForm* main_;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

int ItemCountOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

std::size_t SizeOf(const QString& path) { return static_cast<std::size_t>(QFileInfo(path).size()); }

// Both sides report the heap their window holds, then are timed opening it.
template <typename PathSide, typename FloorSide>
void TimeWindows(benchmark::State& state, PathSide& path, FloorSide& floor) {
  state.counters["heap_KiB"] = bench::HeapKiBHeld(path);
  state.counters["floor_heap_KiB"] = bench::HeapKiBHeld(floor);
  bench::TimeSideBySide(state, path, floor);
}

// A window and the bytes it was shown with, as the floor holds them.
struct PlainShown {
  QMdiSubWindow* Window;
  std::unique_ptr<std::uint8_t[]> Bytes;
};

void FileOpen(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  const QString& path = fixture.PathOf(ItemCountOf(state));
  TMDIChild* prototype = fixture.Open(path);
  const bench::PlainWindow plain(*prototype);
  CloseForm(prototype);
  const QByteArray name = QFile::encodeName(path);
  const std::size_t size = SizeOf(path);
  auto editor = bench::MakeSide(
      [&] {
        TMDIChild* window = fixture.Open(path);
        DrawOnce(window);
        return window;
      },
      CloseForm);
  auto floor = bench::MakeSide(
      [&] {
        PlainShown shown{nullptr, bench::ReadOnce(name, size)};
        shown.Window = plain.Show(fixture.Frame());
        Settle();
        DrawOnce(shown.Window);
        return shown;
      },
      [](auto&& shown) {
        delete shown.Window;
        shown.Bytes.reset();
      });
  TimeWindows(state, editor, floor);
}

void FileSave(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  const int items = ItemCountOf(state);
  TMDIChild* window = fixture.Open(fixture.PathOf(items, "save"));
  SettleAfterOpen();
  const QString floorTarget = fixture.PathOf(items, "floor");
  const QByteArray folder = bench::FolderOf(floorTarget), target = QFile::encodeName(floorTarget);
  const fixture::Bytes bytes = SaveOf(items);
  auto editor = bench::TimedOnly([&] {
    Trigger(fixture.Main().FileSaveItem);
    return true;
  });
  auto floor = bench::TimedOnly([&] {
    bench::ReplaceByHand(folder, target, bytes);
    return true;
  });
  bench::TimeSideBySide(state, editor, floor);
  if (window->Modified()) state.SkipWithError("a save failed");
  CloseForm(window);
}

void EditItems(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  TMDIChild* character = fixture.Open(fixture.PathOf(ItemCountOf(state)));
  auto editor = bench::MakeSide(
      [&] {
        character->ItemEditButton->click();
        Settle();
        DrawOnce(character->ItemEditWindow);
        return character->ItemEditWindow;
      },
      CloseForm);
  const bench::PlainWindow plain(*editor.Do());
  CloseForm(character->ItemEditWindow);
  auto floor = bench::MakeSide(
      [&] {
        QMdiSubWindow* window = plain.Show(fixture.Frame());
        Settle();
        DrawOnce(window);
        return window;
      },
      [](QMdiSubWindow* window) { delete window; });
  TimeWindows(state, editor, floor);
  CloseForm(character);
}

void FirstEditItems(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Fixture& fixture = TheFixture();
  const QString& path = fixture.PathOf(ItemCountOf(state));
  std::vector<double> held;
  for (auto _ : state) {
    TMDIChild* character = fixture.Open(path);
    const std::size_t before = bench::HeapInUse();
    const Clock::time_point start = Clock::now();
    character->ItemEditButton->click();
    Settle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    held.push_back((static_cast<double>(bench::HeapInUse()) - static_cast<double>(before)) / 1024.0);
    CloseForm(character->ItemEditWindow);
    CloseForm(character);
  }
  std::sort(held.begin(), held.end());
  state.counters["heap_KiB"] = held.empty() ? 0 : held[held.size() / 2];
}

// Strength typed and left with Tab, as a person commits it: one step each
// time, a change of one byte in the save.
void HundredSteps(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  TMDIChild* window = fixture.Open(fixture.PathOf(ItemCountOf(state)));
  double added = 0;
  for (auto _ : state) {
    const std::size_t before = bench::HeapInUse();
    for (int step = 1; step <= 100; ++step) person::CommitText(window->StrengthEdit, QString::number(100 + step));
    added = (static_cast<double>(bench::HeapInUse()) - static_cast<double>(before)) / 1024.0;
    state.counters["steps"] = static_cast<double>(window->History.UndoCount());
    while (window->History.CanUndo()) window->Undo();
  }
  state.counters["history_KiB"] = added;
  CloseForm(window);
}

void ItemCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("items")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20);
  for (int count : {0, 100, 1000, 10000, 65535}) benchmark->Arg(count);
}

BENCHMARK(FileOpen)->Apply(ItemCounts);
BENCHMARK(FileSave)->Apply(ItemCounts);
BENCHMARK(EditItems)->Apply(ItemCounts);
BENCHMARK(FirstEditItems)->Apply(ItemCounts);
BENCHMARK(HundredSteps)->ArgName("items")->Arg(65535)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  person::KeepSettingsInScratchFolder();
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle("Verdanex");
  const int code = bench::RunPairedBenchmarks(argc, argv);
  ui::Application().Finalize();
  return code;
}
