// verdanex-cli's dump and build of saves with 0, 100 and 65,535 items, each
// beside the binary read and write of the same save: the document should cost
// a fixed amount per item, so its time grows linearly with the items.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/JsonText.h"
#include "core/SaveDocument.h"
#include "SampleSave.h"

namespace {

// The save of the size the run asks for, with every optional field present.
std::vector<std::uint8_t> SaveFor(const benchmark::State& state) {
  return bench::SampleSave(static_cast<std::size_t>(state.range(0)), true);
}

void Finish(benchmark::State& state, std::size_t bytes) {
  const auto items = static_cast<double>(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["per_item"] = benchmark::Counter(
      items > 0 ? items : 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Binary: bytes to a record.
void BinaryRead(benchmark::State& state) {
  const auto file = SaveFor(state);
  for (auto _ : state) {
    model::CharacterRecord record = bench::ReadSave(file);
    benchmark::DoNotOptimize(record.Items().data());
  }
  Finish(state, file.size());
}

// Binary: a record to bytes.
void BinaryWrite(benchmark::State& state) {
  const auto file = SaveFor(state);
  const model::CharacterRecord record = bench::ReadSave(file);
  for (auto _ : state) benchmark::DoNotOptimize(model::EncodeCharacterRecord(record).data());
  Finish(state, file.size());
}

// dump: a record to JSON text.
void Dump(benchmark::State& state) {
  const auto file = SaveFor(state);
  const model::CharacterRecord record = bench::ReadSave(file);
  for (auto _ : state) benchmark::DoNotOptimize(cli::DumpRecord(record).dump(2).data());
  Finish(state, file.size());
}

// build: JSON text to a record.
void Build(benchmark::State& state) {
  const auto file = SaveFor(state);
  const std::string text = cli::DumpRecord(bench::ReadSave(file)).dump(2);
  for (auto _ : state) {
    model::CharacterRecord record = cli::BuildRecord(cli::ParseJsonText(text));
    benchmark::DoNotOptimize(record.Items().data());
  }
  Finish(state, file.size());
}

void ItemCounts(benchmark::internal::Benchmark* bench) {
  bench->Arg(0)->Arg(100)->Arg(65535)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BinaryRead)->Apply(ItemCounts);
BENCHMARK(BinaryWrite)->Apply(ItemCounts);
BENCHMARK(Dump)->Apply(ItemCounts);
BENCHMARK(Build)->Apply(ItemCounts);

}  // namespace

BENCHMARK_MAIN();
