// A version-96 save with a 100 KB tail, read, edited and written, beside the
// floor of copying the same bytes into a fresh buffer and from it into
// another (no zero fill), and the checksum on its own, in one run. Reading
// starts from the bytes as storage hands them over: a vector of the file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>
#include <memory>
#include <vector>

#include "model/V96Edits.h"
#include "model/V96Record.h"

namespace {

constexpr std::size_t TailSize = 100 * 1024;

std::vector<std::uint8_t> SampleSave() {
  namespace v96 = model::v96;
  model::V96Record record;
  for (std::size_t i = 0; i < record.Header.size(); ++i) record.Header[i] = static_cast<std::uint8_t>(i * 13 + 5);
  record.Set(v96::Header::Signature, v96::Header::SignatureValue);
  record.Set(v96::Header::Version, v96::FileVersion);
  for (std::size_t id = 0; id < v96::StatCount; ++id) record.Stats[id] = v96::MaxValue(static_cast<v96::Stat>(id)) / 3;
  v96::SetLevel(record, 50);
  record.Tail.resize(TailSize);
  for (std::size_t i = 0; i < record.Tail.size(); ++i) record.Tail[i] = static_cast<std::uint8_t>(i * 7 + 3);
  record.Tail[0] = 'J';
  record.Tail[1] = 'M';
  return model::EncodeEditedV96Record(record);
}

const std::vector<std::uint8_t>& Save() {
  static const std::vector<std::uint8_t> save = SampleSave();
  return save;
}

// The file's bytes in a fresh buffer, as a read of the file gives them.
std::vector<std::uint8_t> FileBytes() { return Save(); }

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Save().size()));
}

void ReadEditWrite(benchmark::State& state) {
  std::int64_t strength = 0;
  for (auto _ : state) {
    model::V96Read read = model::ReadV96Record(FileBytes());
    model::v96::SetStat(*read.Record, model::v96::Stat::Strength, ++strength & 1023);
    const std::vector<std::uint8_t> out = model::EncodeEditedV96Record(*read.Record);
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state);
}
BENCHMARK(ReadEditWrite);

// Unedited: the stream goes back as read and nothing is sealed.
void ReadWrite(benchmark::State& state) {
  for (auto _ : state) {
    const model::V96Read read = model::ReadV96Record(FileBytes());
    const std::vector<std::uint8_t> out = model::EncodeV96Record(*read.Record);
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state);
}
BENCHMARK(ReadWrite);

void Checksum(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(model::V96Checksum(Save()));
  SetBytes(state);
}
BENCHMARK(Checksum);

// Floor: the bytes copied into an image and from it into a new buffer.
void CopyFloor(benchmark::State& state) {
  const std::size_t size = Save().size();
  for (auto _ : state) {
    std::unique_ptr<std::uint8_t[]> image(new std::uint8_t[size]);
    std::memcpy(image.get(), Save().data(), size);
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[size]);
    std::memcpy(out.get(), image.get(), size);
    benchmark::DoNotOptimize(out.get());
  }
  SetBytes(state);
}
BENCHMARK(CopyFloor);

}  // namespace

// Freed buffers stay with the allocator: otherwise each fresh 100 KB buffer
// costs page faults that dwarf the copying being compared.
int main(int argc, char** argv) {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
