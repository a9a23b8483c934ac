// verdanex-cli's dump and build of saves with 0, 100 and 65,535 items, each
// beside the binary read and write of the same save: the document should cost
// a fixed amount per item, so its time grows linearly with the items.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/JsonText.h"
#include "core/SaveDocument.h"
#include "model/CharacterRecord.h"

namespace {

// A save with every optional field present and `items` patterned item records.
std::vector<std::uint8_t> SampleSave(std::size_t items) {
  const std::size_t presence = 5;
  std::vector<std::uint8_t> file(model::HeaderSize + 4 * presence + model::VitalsSize + 36 +
                                 items * model::ItemRecordSize);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
  model::StoreLE<std::uint32_t>(file, model::Header::StatFlags.Offset, 0x00E03000u);
  model::StoreLE<std::uint16_t>(file, model::HeaderSize + 4 * presence + model::VitalsSize + 34,
                                static_cast<std::uint16_t>(items));
  return file;
}

model::CharacterRecord Read(const std::vector<std::uint8_t>& file) {
  model::CharacterRecord record;
  model::MemorySource source(file);
  model::ReadCharacterRecord(source, record);
  return record;
}

void Finish(benchmark::State& state, std::size_t bytes) {
  const auto items = static_cast<double>(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["per_item"] = benchmark::Counter(
      items > 0 ? items : 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Binary: bytes to a record.
void BinaryRead(benchmark::State& state) {
  const auto file = SampleSave(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    model::CharacterRecord record = Read(file);
    benchmark::DoNotOptimize(record.Items.data());
  }
  Finish(state, file.size());
}

// Binary: a record to bytes.
void BinaryWrite(benchmark::State& state) {
  const auto file = SampleSave(static_cast<std::size_t>(state.range(0)));
  const model::CharacterRecord record = Read(file);
  for (auto _ : state) benchmark::DoNotOptimize(model::EncodeCharacterRecord(record).data());
  Finish(state, file.size());
}

// dump: a record to JSON text.
void Dump(benchmark::State& state) {
  const auto file = SampleSave(static_cast<std::size_t>(state.range(0)));
  const model::CharacterRecord record = Read(file);
  for (auto _ : state) benchmark::DoNotOptimize(cli::DumpRecord(record).dump(2).data());
  Finish(state, file.size());
}

// build: JSON text to a record.
void Build(benchmark::State& state) {
  const auto file = SampleSave(static_cast<std::size_t>(state.range(0)));
  const std::string text = cli::DumpRecord(Read(file)).dump(2);
  for (auto _ : state) {
    model::CharacterRecord record = cli::BuildRecord(cli::ParseJsonText(text));
    benchmark::DoNotOptimize(record.Items.data());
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
