// Writes the saves of the end-to-end test into a folder: hero.d2s, a character
// named "Tester", and expected.d2s, the same character renamed "Zerae", as the
// program must write it after the rename; gold.d2s, with 500 gold in the
// stash, and gold-expected.d2s, the same with 1200 there.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "SaveFileBuilder.h"

namespace {

bool Write(const std::string& path, const fixture::Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: verdanex_e2e_saves FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  const fixture::SaveFile hero = fixture::SaveFile().Name("Tester").Items(2);
  if (!Write(folder + "/hero.d2s", hero.Build()) ||
      !Write(folder + "/expected.d2s", fixture::SaveFile(hero).Name("Zerae").Build()) ||
      !Write(folder + "/gold.d2s", fixture::SaveFile(hero).With(fixture::Optional::GoldInStash, 500).Build()) ||
      !Write(folder + "/gold-expected.d2s",
             fixture::SaveFile(hero).With(fixture::Optional::GoldInStash, 1200).Build())) {
    std::cerr << "verdanex_e2e_saves: cannot write into " << folder << "\n";
    return 1;
  }
  return 0;
}
