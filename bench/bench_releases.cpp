// Reading a save through storage and writing it after one stat edit, one row
// per release, each beside its floor: the bytes copied into a fresh buffer,
// and for a write the copy and, where the release has one, its checksum. The
// saves are built by the tests' builders with a 100 KB item run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "MaskSaveBuilder.h"
#include "PairedRun.h"
#include "SaveFileBuilder.h"
#include "SideBySide.h"
#include "V96SaveBuilder.h"
#include "model/V96Record.h"
#include "storage/Characters.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t ItemBytes = 100 * 1024;
constexpr std::uint32_t Versions[] = {71, 87, 89, 92, 96, 97, 98, 99};

Bytes SaveOf(std::uint32_t version) {
  // 3793 items of 27 bytes make 102,411 bytes, the smallest whole count that reaches ItemBytes
  // (102,400).
  if (version == 71) return fixture::SaveFile().Dword(0, 0xAA55AA55).Dword(4, 71).Items(3793).Build();  // 27 bytes each
  if (version < 96) return fixture::mask::MaskSave(version).Items(8, ItemBytes).Build();
  return fixture::v96::V96Save().Byte(4, static_cast<std::uint8_t>(version)).Tail(ItemBytes).Build();
}

// Builds a release's save on first request and keeps it until the program ends. The reference
// holds only until another version is added, since growing the vector can move its elements; each
// benchmark run asks for a single version.
const Bytes& Save(std::uint32_t version) {
  static std::vector<std::pair<std::uint32_t, Bytes>> saves;
  for (const auto& [v, bytes] : saves)
    if (v == version) return bytes;
  saves.emplace_back(version, SaveOf(version));
  return saves.back().second;
}

bool Sealed(std::uint32_t version) { return version >= 92; }

// Plain new[] leaves the buffer uncleared, where make_unique would zero it first and add that cost
// to the floor.
std::unique_ptr<std::uint8_t[]> CopyOf(const Bytes& bytes) {
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
  std::memcpy(copy.get(), bytes.data(), bytes.size());
  return copy;
}

template <typename T>
void Discard(T&) {}

// Passes in a copy of the bytes, so the cached save stays as built and the path pays for a copy as
// its floor does. The bytes must be a save that opens, because Image is dereferenced at once.
storage::SaveImage Open(const Bytes& bytes) {
  return std::move(*storage::OpenSaveImage(storage::IdentifySave(bytes), Bytes(bytes)).Image);
}

void Read(benchmark::State& state) {
  const Bytes& bytes = Save(static_cast<std::uint32_t>(state.range(0)));
  auto path = bench::MakeSide([&] { return Open(bytes); }, Discard<storage::SaveImage>);
  auto floor = bench::MakeSide([&] { return CopyOf(bytes); }, Discard<std::unique_ptr<std::uint8_t[]>>);
  bench::TimeSideBySide(state, path, floor);
}

void EditAndWrite(benchmark::State& state) {
  const auto version = static_cast<std::uint32_t>(state.range(0));
  const Bytes& bytes = Save(version);
  // Opened once, outside both sides, so opening is not part of the write; every edit lands on this
  // same image.
  storage::SaveImage image = Open(bytes);
  std::int64_t strength = 0;
  auto path = bench::MakeSide(
      [&] {
        // The mask keeps the value within 0 to 1023: after 1023 comes 1024 & 1023 = 0, then 1.
        // Each value differs from the last, so every write follows a real change.
        storage::CharacterOf(image)->SetStat(model::CharacterStat::Strength, ++strength & 1023);
        Bytes out = storage::EncodeSaveImage(image);
        if (Sealed(version)) model::SealV96File(out);
        return out;
      },
      Discard<Bytes>);
  auto floor = bench::MakeSide(
      [&] {
        auto copy = CopyOf(bytes);
        // The checksum is not stored in the copy; DoNotOptimize keeps the compiler from dropping
        // the unused result.
        if (Sealed(version)) benchmark::DoNotOptimize(model::V96Checksum(std::span(copy.get(), bytes.size())));
        return copy;
      },
      Discard<std::unique_ptr<std::uint8_t[]>>);
  bench::TimeSideBySide(state, path, floor);
}

void EveryRelease(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("version")->Unit(benchmark::kMicrosecond)->UseManualTime();
  for (std::uint32_t version : Versions) benchmark->Arg(version);
}

BENCHMARK(Read)->Apply(EveryRelease);
BENCHMARK(EditAndWrite)->Apply(EveryRelease);

}  // namespace

int main(int argc, char** argv) { return bench::RunPairedBenchmarks(argc, argv); }
