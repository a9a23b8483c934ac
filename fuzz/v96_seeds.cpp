// Writes version-96 saves built by the test builder into a corpus folder, so
// that the fuzzer starts from files its reader accepts.
#include <cstdio>
#include <string>

#include "V96SaveBuilder.h"

namespace {

bool WriteSeed(const std::string& path, const fixture::Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
    return 2;
  }
  using namespace fixture::v96;
  const std::string folder = argv[1];
  const fixture::Bytes seeds[] = {
      V96Save().Build(),
      V96Save().Byte(StatusAt, 0x20).Byte(ClassAt, 6).Stat(Experience, 123456).Stat(GoldInStash, 99999).Tail(200).Build(),
      V96Save().RawStats(PackStats({{Level, 7}, {Energy, 3}, {Energy, 4}})).Waypoint(2, 38).Build(),
  };
  int index = 0;
  for (const fixture::Bytes& seed : seeds)
    if (!WriteSeed(folder + "/seed-v96-" + std::to_string(index++), seed)) {
      std::fprintf(stderr, "cannot write a seed in %s\n", folder.c_str());
      return 3;
    }
  return 0;
}
