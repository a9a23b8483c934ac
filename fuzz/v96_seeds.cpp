// Version-96 saves built by the test builder, for the version-96 reader's corpus.
#include "SeedFiles.h"
#include "V96SaveBuilder.h"

int main(int argc, char** argv) {
  using namespace fixture::v96;
  const fixture::Bytes files[] = {
      V96Save().Build(),
      V96Save().Byte(StatusAt, 0x20).Byte(ClassAt, 6).Stat(Experience, 123456).Stat(GoldInStash, 99999).Tail(200).Build(),
      V96Save().RawStats(PackStats({{Level, 7}, {Energy, 3}, {Energy, 4}})).Waypoint(2, 38).Build(),
  };
  return seeds::WriteSeeds(argc, argv, "seed-v96-", files);
}
