// Saves of every later release built by the test builders, for the readers' corpora.
#include "MaskSaveBuilder.h"
#include "SeedFiles.h"
#include "V96SaveBuilder.h"

int main(int argc, char** argv) {
  using namespace fixture::v96;
  using fixture::mask::MaskSave;
  fixture::Bytes headerOnly = V96Save().Byte(4, 98).Byte(StatusAt, 1).Build();
  headerOnly.resize(335);
  // WriteSeeds numbers the seeds by their place here: headerOnly becomes seed-later-5, and an
  // entry put in the middle renames those after it.
  const fixture::Bytes files[] = {
      V96Save().Build(),
      V96Save().Byte(StatusAt, 0x20).Byte(ClassAt, 6).Stat(Experience, 123456).Stat(GoldInStash, 99999).Tail(200).Build(),
      V96Save().RawStats(PackStats({{Level, 7}, {Energy, 3}, {Energy, 4}})).Waypoint(2, 38).Build(),
      V96Save().Byte(4, 97).Build(),
      V96Save().Byte(4, 99).Name("").Build(),
      headerOnly,
      MaskSave(87).Build(),
      MaskSave(89).Stat(4, 0).Items(8, 150).Build(),
      MaskSave(92).Stat(13, 500).Absent(6).Build(),
  };
  // The folder must exist already: WriteSeeds does not create it, and a seed that cannot be opened
  // ends the run with 3.
  return seeds::WriteSeeds(argc, argv, "seed-later-", files);
}
