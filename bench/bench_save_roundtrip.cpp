// Reading and writing a save of 100 items, in memory and through stdio files,
// each beside the floor of simply copying the same bytes the same way.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/CharacterRecord.h"

namespace {

constexpr int ItemCount = 100;

// A save with every optional field present, 100 items and a few trailing bytes.
std::vector<std::uint8_t> SampleSave() {
  const std::size_t presence = 5;
  std::vector<std::uint8_t> file(model::HeaderSize + 4 * presence + model::VitalsSize + 36 +
                                 ItemCount * model::ItemRecordSize + 5);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
  model::StoreLE<std::uint32_t>(file, model::Header::StatFlags.Offset, 0x00E03000u);
  return file;
}

const std::vector<std::uint8_t>& Save() {
  static const std::vector<std::uint8_t> save = SampleSave();
  return save;
}

// The sample written to a temporary file once, and a path to write copies to.
struct TempFiles {
  std::filesystem::path In;
  std::filesystem::path Out;
  TempFiles() {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid());
    In = dir / ("verdanex_bench_in_" + tag + ".d2s");
    Out = dir / ("verdanex_bench_out_" + tag + ".d2s");
    std::FILE* f = std::fopen(In.c_str(), "wb");
    std::fwrite(Save().data(), 1, Save().size(), f);
    std::fclose(f);
  }
  ~TempFiles() {
    std::filesystem::remove(In);
    std::filesystem::remove(Out);
  }
};

const TempFiles& Files() {
  static const TempFiles files;
  return files;
}

void MemoryRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    model::CharacterRecord record;
    model::MemorySource source(Save());
    model::ReadCharacterRecord(source, record);
    model::MemorySink sink;
    model::WriteCharacterRecord(record, sink);
    benchmark::DoNotOptimize(sink.Bytes().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Save().size()));
}
BENCHMARK(MemoryRoundTrip);

// Floor: the bytes copied into an image and from it into a new buffer.
void MemoryCopyFloor(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::uint8_t> image(Save().size());
    std::memcpy(image.data(), Save().data(), image.size());
    std::vector<std::uint8_t> out(image.size());
    std::memcpy(out.data(), image.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Save().size()));
}
BENCHMARK(MemoryCopyFloor);

void FileRoundTrip(benchmark::State& state) {
  const TempFiles& files = Files();
  for (auto _ : state) {
    model::CharacterRecord record;
    std::FILE* in = std::fopen(files.In.c_str(), "rb");
    model::StdioSource source(in);
    model::ReadCharacterRecord(source, record);
    std::fclose(in);
    std::FILE* out = std::fopen(files.Out.c_str(), "wb");
    model::StdioSink sink(out);
    model::WriteCharacterRecord(record, sink);
    std::fclose(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Save().size()));
}
BENCHMARK(FileRoundTrip);

// Floor: the whole file read with one fread and written with one fwrite.
void FileCopyFloor(benchmark::State& state) {
  const TempFiles& files = Files();
  std::vector<std::uint8_t> buffer(Save().size());
  for (auto _ : state) {
    std::FILE* in = std::fopen(files.In.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), in));
    std::fclose(in);
    std::FILE* out = std::fopen(files.Out.c_str(), "wb");
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    std::fclose(out);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Save().size()));
}
BENCHMARK(FileCopyFloor);

}  // namespace

BENCHMARK_MAIN();
