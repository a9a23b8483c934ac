// The item lists of a version-96 save read and written, beside their floor,
// over saves of 0 to 1,000 items (a quarter each of potions, magic helms
// with properties, stacks of keys and shields with a rune in a socket):
// - read: the save's record and its item lists made from the file's bytes,
//   against one copy of the bytes into a buffer that is not cleared first;
// - write: the lists written back into the record and the sealed save made,
//   against one copy of the bytes and their checksum;
// - both, as an item edit costs: read, one item moved, written and sealed.
// Each should grow in step with the items; the ratio table shows the growth per item.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "ItemBitsBuilder.h"
#include "PairedRun.h"
#include "SideBySide.h"
#include "V96SaveBuilder.h"
#include "model/items/ItemEdits.h"
#include "model/items/V96Items.h"

namespace {

namespace items = model::items;
using namespace fixture::items;
using fixture::Bytes;

Bytes ItemOfKind(int index) {
  RecordFields fields = Simple(Layout::V96, "hp1", 2, index % 16, 0, 0);
  if (index % 4 == 0) return BuildRecord(fields);
  fields.Flags &= ~SimpleFlag;
  fields.Location = 0;
  fields.Store = 1;
  fields.X = index % 9;
  fields.Y = index % 3;
  fields.Quality = 2;
  if (index % 4 == 1) {
    fields.Code = "cap";
    fields.Quality = 4;
    fields.QualityBits = {{17, 11}, {3, 11}};
    fields.StoredDefence = 13;
    fields.MaxDurability = 12;
    fields.Durability = 9;
    fields.Properties = {{{0, 9}, {40, 8}, {48, 9}, {5, 8}, {9, 9}, {39, 9}, {80, 8}}};
    return BuildRecord(fields);
  }
  if (index % 4 == 2) {
    fields.Code = "key";
    fields.Quantity = 12;
    return BuildRecord(fields);
  }
  fields.Code = "buc";
  fields.Flags |= SocketedFlag;
  fields.Filled = 1;
  fields.StoredDefence = 14;
  fields.MaxDurability = 12;
  fields.Durability = 12;
  fields.Sockets = 1;
  Bytes records = BuildRecord(fields);
  const Bytes rune = BuildRecord(Simple(Layout::V96, "r04", 6, 0, 0, 0));
  records.insert(records.end(), rune.begin(), rune.end());
  return records;
}

const Bytes& SaveOf(int itemCount) {
  static std::map<int, Bytes> saves;
  auto found = saves.find(itemCount);
  if (found != saves.end()) return found->second;
  std::vector<Bytes> records;
  for (int i = 0; i < itemCount; ++i) records.push_back(ItemOfKind(i));
  const Bytes run = BuildRun(CharacterRun().WithPlayer(ListBytes(records)));
  return saves.emplace(itemCount, fixture::v96::V96Save().Byte(fixture::v96::StatusAt, 0x20).Dword(179, 0).RawTail(run).Build())
      .first->second;
}

struct Opened {
  model::V96Record Record;
  items::ItemLists Lists;
};

Opened Open(const Bytes& bytes) {
  model::V96Record record = std::move(model::ReadV96Record(bytes).Record.value());
  items::ItemListsRead read = items::ReadItems(record);
  if (!read.Lists) throw std::runtime_error("the sample save does not read: " + read.Reason);
  items::ItemLists lists = std::move(*read.Lists);
  return {std::move(record), std::move(lists)};
}

std::vector<std::uint8_t> Written(Opened& opened) {
  items::StoreItems(opened.Record, opened.Lists);
  return model::EncodeEditedV96Record(opened.Record);
}

constexpr auto Discard = [](auto& made) { made = {}; };

auto CopyOf(const Bytes& bytes) {
  auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
  std::memcpy(copy.get(), bytes.data(), bytes.size());
  return copy;
}

// The least a write does: the bytes once more, and their checksum.
auto CopyAndChecksum(const Bytes& bytes) {
  auto copy = CopyOf(bytes);
  benchmark::DoNotOptimize(model::V96Checksum(std::span(copy.get(), bytes.size())));
  return copy;
}

void Read(benchmark::State& state) {
  const Bytes& bytes = SaveOf(static_cast<int>(state.range(0)));
  auto path = bench::MakeSide([&] { return Open(bytes); }, Discard);
  auto floor = bench::MakeSide([&] { return CopyOf(bytes); }, Discard);
  bench::TimeSideBySide(state, path, floor);
}

void Write(benchmark::State& state) {
  const Bytes& bytes = SaveOf(static_cast<int>(state.range(0)));
  Opened opened = Open(bytes);
  auto path = bench::MakeSide([&] { return Written(opened); }, Discard);
  auto floor = bench::MakeSide([&] { return CopyAndChecksum(bytes); }, Discard);
  bench::TimeSideBySide(state, path, floor);
}

void MoveOne(benchmark::State& state) {
  const Bytes& bytes = SaveOf(static_cast<int>(state.range(0)));
  auto path = bench::MakeSide(
      [&] {
        Opened opened = Open(bytes);
        items::ItemList& player = opened.Lists.Lists.front();
        if (!player.Items.empty()) items::MoveItem(opened.Lists, *player.Items.front(), player, {items::Area::Stash, 0, 0});
        return Written(opened);
      },
      Discard);
  auto floor = bench::MakeSide([&] { return std::make_pair(CopyOf(bytes), CopyAndChecksum(bytes)); }, Discard);
  bench::TimeSideBySide(state, path, floor);
}

void ItemCounts(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("items")->Unit(benchmark::kMicrosecond)->UseManualTime();
  for (int count : {0, 10, 100, 1000}) benchmark->Arg(count);
}

BENCHMARK(Read)->Apply(ItemCounts);
BENCHMARK(Write)->Apply(ItemCounts);
BENCHMARK(MoveOne)->Apply(ItemCounts);

}  // namespace

int main(int argc, char** argv) { return bench::RunPairedBenchmarks(argc, argv); }
