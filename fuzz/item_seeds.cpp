// Writes seed inputs for the item-list fuzz targets into two folders, built
// by the tests' own builder: character runs (with the context byte first)
// of version 96 and of Resurrected, and Resurrected shared stashes.
#include <filesystem>
#include <fstream>

#include "ItemBitsBuilder.h"

namespace {

using namespace fixture::items;
using fixture::Bytes;

void Write(const std::filesystem::path& path, std::uint8_t context, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  // 0xFF stands for no context byte, because a stash is read from its first byte and a character
  // run from its second.
  if (context != 0xFF) out.put(static_cast<char>(context));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Joined(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The order matters, as main picks entries by index: 1, the helm, goes to the mercenary and 3, the
// shield, to the golem.
std::vector<Bytes> Records(Layout layout) {
  RecordFields helm;
  helm.Kind = layout;
  helm.ItemVersion = layout == Layout::V96 ? 101 : 5;
  helm.Code = "cap";
  helm.Quality = 4;
  helm.QualityBits = {{17, 11}, {0, 11}};
  helm.StoredDefence = 13;
  helm.MaxDurability = 12;
  helm.Durability = 9;
  helm.Properties = {{{0, 9}, {40, 8}, {48, 9}, {5, 8}, {9, 9}}};
  // A copy of the helm, so the defence and durability a key must not carry are reset below.
  RecordFields key = helm;
  key.Code = "key";
  key.X = 4;
  key.Quality = 2;
  key.QualityBits = {};
  key.StoredDefence.reset();
  key.MaxDurability.reset();
  key.Durability.reset();
  key.Quantity = 6;
  key.Properties = {{}};
  RecordFields shield = helm;
  shield.Code = "buc";
  shield.X = 6;
  shield.Flags |= SocketedFlag;
  // With one of two sockets filled, the record of the item in it must follow the shield's, so the
  // return joins both into one entry.
  shield.Filled = 1;
  shield.Sockets = 2;
  return {BuildRecord(Simple(layout, "hp1", 2, 0, 0, 0)), BuildRecord(helm), BuildRecord(key),
          Joined(BuildRecord(shield), BuildRecord(Simple(layout, "r04", 6, 0, 0, 0)))};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path v96 = argv[1], resurrected = argv[2];
  std::filesystem::create_directories(v96);
  std::filesystem::create_directories(resurrected);
  for (const Layout layout : {Layout::V96, Layout::Resurrected}) {
    const std::vector<Bytes> records = Records(layout);
    const Bytes player = ListBytes(records);
    const std::filesystem::path folder = layout == Layout::V96 ? v96 : resurrected;
    // Context bit 0 means expansion and bit 1 a mercenary, so 0, 3 and 1 must match how each run
    // is built. The Resurrected target takes the version from the higher bits: 3 >> 2 is 0, giving
    // 97 for all three.
    Write(folder / "classic", 0, BuildRun(CharacterRun().Classic().WithPlayer(player)));
    Write(folder / "expansion", 3,
          BuildRun(CharacterRun().WithPlayer(player).WithMercenary(ListBytes({records[1]}))));
    Write(folder / "golem", 1, BuildRun(CharacterRun().WithPlayer(ListBytes({records[0]})).WithGolem(records[3])));
  }
  // Two tabs back to back, the second without items.
  Write(resurrected / "stash", 0xFF,
        Joined(StashTab(99, 100, ListBytes(Records(Layout::Resurrected))), StashTab(99, 0, ListBytes({}))));
  return 0;
}
