// A save read and written the ways the editor reads and writes one, each
// beside its floor, over saves of 0 to 65,535 items:
// - read: the file read with its checks and the record made from its bytes,
//   against one open, read and close of the same bytes;
// - save: the record's bytes made and put safely in place (a new file
//   beside the target, written, synced, renamed over it, the folder synced),
//   against the same system work done by hand, with one write;
// - the editor's own save, which first keeps the bytes it replaces in the
//   backups folder, against that work by hand with one read and one write more;
// - in memory: the record made from bytes and its bytes made again, against
//   two copies of them into buffers that are not cleared first.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>

#include "FloorWork.h"
#include "PairedRun.h"
#include "SideBySide.h"
#include "SaveFileBuilder.h"
#include "model/CharacterRecord.h"
#include "storage/SafeSave.h"
#include "storage/SaveFiles.h"

namespace {

class Files {
 public:
  // The save of `itemCount` items, every optional field present and a few trailing bytes.
  const fixture::Bytes& SaveOf(int itemCount) {
    auto found = saves_.find(itemCount);
    if (found != saves_.end()) return found->second;
    fixture::SaveFile save;
    for (auto field : {fixture::Optional::StatPoints, fixture::Optional::SkillPoints, fixture::Optional::Experience,
                       fixture::Optional::GoldOnPerson, fixture::Optional::GoldInStash})
      save.With(field, 1000);
    return saves_.emplace(itemCount, save.Items(itemCount).Trailing({1, 2, 3, 4, 5}).Build()).first->second;
  }

  // A file holding that save, to be read.
  const QString& PathOf(int itemCount) {
    auto found = paths_.find(itemCount);
    if (found != paths_.end()) return found->second;
    const QString path = dir_.filePath(QStringLiteral("in-%1.d2s").arg(itemCount));
    const fixture::Bytes& bytes = SaveOf(itemCount);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return paths_.emplace(itemCount, path).first->second;
  }

  // A save to be replaced, in a folder of its own (its backups go beside it).
  QString TargetOf(const char* kind, int itemCount) {
    const QString folder = dir_.filePath(QStringLiteral("%1-%2").arg(kind).arg(itemCount));
    QDir().mkpath(folder);
    const QString target = folder + "/hero.d2s";
    if (!QFile::exists(target)) QFile::copy(PathOf(itemCount), target);
    return target;
  }

 private:
  QTemporaryDir dir_{QDir::currentPath() + "/bench-XXXXXX"};  // on the disk the program saves to, not tmpfs
  std::map<int, fixture::Bytes> saves_;
  std::map<int, QString> paths_;
};

Files& TheFiles() {
  static Files files;
  return files;
}

int ItemCountOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

model::CharacterRecord RecordOf(std::span<const std::uint8_t> bytes) {
  model::CharacterRecord record;
  model::MemorySource source(bytes);
  model::ReadCharacterRecord(source, record);
  return record;
}

// Frees what a side made, outside the time measured.
constexpr auto Discard = [](auto& made) { made = {}; };

using bench::FolderOf;
using bench::ReadOnce;
using bench::ReplaceByHand;
using bench::UnclearedBuffer;

void Read(benchmark::State& state) {
  const int items = ItemCountOf(state);
  const QString path = TheFiles().PathOf(items);
  const QByteArray nativePath = QFile::encodeName(path);
  const std::size_t size = TheFiles().SaveOf(items).size();
  auto editor = bench::MakeSide([&] { return RecordOf(storage::ReadSaveFile(path).Bytes); }, Discard);
  auto floor = bench::MakeSide([&] { return ReadOnce(nativePath, size); }, Discard);
  bench::TimeSideBySide(state, editor, floor);
}

// The record's bytes made and put in place by storage, the way the editor saves.
auto SaveThroughStorage(benchmark::State& state, const QString& target, const storage::SaveOptions& options) {
  return bench::TimedOnly([&state, target, options, record = RecordOf(TheFiles().SaveOf(ItemCountOf(state)))] {
    const std::vector<std::uint8_t> bytes = model::EncodeCharacterRecord(record);
    const bool done = storage::SaveBytes(target, bytes, options).Status == storage::SaveStatus::Done;
    if (!done) state.SkipWithError("save failed");
    return done;
  });
}

void Save(benchmark::State& state) {
  const int items = ItemCountOf(state);
  const fixture::Bytes& bytes = TheFiles().SaveOf(items);
  const QString floorTarget = TheFiles().TargetOf("save-floor", items);
  const QByteArray folder = FolderOf(floorTarget), target = QFile::encodeName(floorTarget);
  auto editor = SaveThroughStorage(state, TheFiles().TargetOf("save", items), {});
  auto floor = bench::TimedOnly([&] {
    ReplaceByHand(folder, target, bytes);
    return true;
  });
  bench::TimeSideBySide(state, editor, floor);
}

// The editor's save keeps the bytes it replaces in the backups folder first.
// Its floor reads them once and keeps them with one write (synced, the folder
// synced), then puts the new bytes in place.
void EditorSave(benchmark::State& state) {
  const int items = ItemCountOf(state);
  const fixture::Bytes& bytes = TheFiles().SaveOf(items);
  const QString floorTarget = TheFiles().TargetOf("editor-floor", items);
  const QByteArray folder = FolderOf(floorTarget), target = QFile::encodeName(floorTarget);
  const QByteArray backups = folder + "/backups";
  QDir().mkpath(QFile::decodeName(backups));
  auto editor = SaveThroughStorage(state, TheFiles().TargetOf("editor", items), {.KeepBackup = true});
  auto floor = bench::TimedOnly([&] {
    const auto old = ReadOnce(target, bytes.size());
    ReplaceByHand(backups, backups + "/hero.d2s.bak", std::span(old.get(), bytes.size()));
    ReplaceByHand(folder, target, bytes);
    return true;
  });
  bench::TimeSideBySide(state, editor, floor);
}

void InMemory(benchmark::State& state) {
  const fixture::Bytes& bytes = TheFiles().SaveOf(ItemCountOf(state));
  auto editor = bench::MakeSide(
      [&] {
        model::CharacterRecord record = RecordOf(bytes);
        std::vector<std::uint8_t> again = model::EncodeCharacterRecord(record);
        return std::make_pair(std::move(record), std::move(again));
      },
      Discard);
  auto floor = bench::MakeSide(
      [&] {
        auto image = UnclearedBuffer(bytes.size());
        std::memcpy(image.get(), bytes.data(), bytes.size());
        auto again = UnclearedBuffer(bytes.size());
        std::memcpy(again.get(), image.get(), bytes.size());
        return std::make_pair(std::move(image), std::move(again));
      },
      Discard);
  bench::TimeSideBySide(state, editor, floor);
}

void ItemCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("items")->Unit(benchmark::kMicrosecond)->UseManualTime();
  for (int count : {0, 100, 1000, 10000, 65535}) benchmark->Arg(count);
}

BENCHMARK(Read)->Apply(ItemCounts);
BENCHMARK(Save)->Apply(ItemCounts)->Iterations(20);
BENCHMARK(EditorSave)->Apply(ItemCounts)->Iterations(20);
BENCHMARK(InMemory)->Apply(ItemCounts);

}  // namespace

int main(int argc, char** argv) { return bench::RunPairedBenchmarks(argc, argv); }
