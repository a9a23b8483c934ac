// The undo history's costs for a save of 100 items and for one of 65,535:
// a step after a change (the record's image taken beside the newest one and
// kept), and an undo (the image read back into a record). Beside each, its
// floor: encoding the record, which the modified mark pays after every change
// anyway, and reading the same bytes as opening a file does. The memory that
// a full history of one-byte changes holds is counted against the floor of
// one copy of the save, which its first image must hold.
#include <benchmark/benchmark.h>

#include <vector>

#include "HeapBytes.h"
#include "SampleSave.h"
#include "model/RecordHistory.h"
#include "model/RecordImage.h"

namespace {

// The save of the size the run asks for, with no optional fields.
std::vector<std::uint8_t> SaveFor(const benchmark::State& state) {
  return bench::SampleSave(static_cast<std::size_t>(state.range(0)), false);
}

void TakeStep(benchmark::State& state) {
  model::CharacterRecord record = bench::ReadSave(SaveFor(state));
  model::RecordHistory history(model::ImageOf(record));
  std::uint8_t strength = 0;
  for (auto _ : state) {
    record.Header[model::Header::Strength.Offset] = ++strength;
    benchmark::DoNotOptimize(history.Commit(model::ImageOf(record, &history.Current().Bytes), "Strength"));
  }
}
BENCHMARK(TakeStep)->Arg(100)->Arg(65535);

// Floor: the encoding every change costs already, for the modified mark.
void EncodeFloor(benchmark::State& state) {
  const model::CharacterRecord record = bench::ReadSave(SaveFor(state));
  for (auto _ : state) benchmark::DoNotOptimize(model::EncodeCharacterRecord(record).data());
}
BENCHMARK(EncodeFloor)->Arg(100)->Arg(65535);

void UndoStep(benchmark::State& state) {
  const model::RecordImage image = model::ImageOf(bench::ReadSave(SaveFor(state)));
  for (auto _ : state) {
    model::CharacterRecord record;
    model::ReadImage(image, record);
    benchmark::DoNotOptimize(record.Items().data());
  }
}
BENCHMARK(UndoStep)->Arg(100)->Arg(65535);

// Floor: reading the same bytes as opening the file does.
void ReadFloor(benchmark::State& state) {
  const std::vector<std::uint8_t> file = SaveFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(bench::ReadSave(file).Items().data());
}
BENCHMARK(ReadFloor)->Arg(100)->Arg(65535);

// The heap a history of 100 steps holds, in KiB, and the floor of one copy of the save.
void FullHistoryMemory(benchmark::State& state) {
  const std::vector<std::uint8_t> file = SaveFor(state);
  model::CharacterRecord record = bench::ReadSave(file);
  double held = 0;
  for (auto _ : state) {
    const std::size_t before = bench::HeapBytesInUse();
    {
      model::RecordHistory history(model::ImageOf(record));
      for (std::size_t step = 1; step <= model::RecordHistory::DefaultStepLimit; ++step) {
        record.Header[model::Header::Strength.Offset] = static_cast<std::uint8_t>(step);
        history.Commit(model::ImageOf(record, &history.Current().Bytes), "Strength");
      }
      held = static_cast<double>(bench::HeapBytesInUse() - before) / 1024.0;
    }
  }
  state.counters["history_KiB"] = held;
  state.counters["floor_KiB"] = static_cast<double>(file.size()) / 1024.0;
}
BENCHMARK(FullHistoryMemory)->Arg(100)->Arg(65535)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
