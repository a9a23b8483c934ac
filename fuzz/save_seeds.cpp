// First-release saves built by the test builder, for the save reader's and the
// open checks' corpora: every combination of the five optional fields, each
// bare and with items and trailing bytes, and the first bytes of later
// releases and of other files.
#include <vector>

#include "SaveFileBuilder.h"
#include "SeedFiles.h"

int main(int argc, char** argv) {
  using fixture::Optional;
  constexpr Optional optionals[] = {Optional::StatPoints, Optional::SkillPoints, Optional::Experience,
                                    Optional::GoldOnPerson, Optional::GoldInStash};
  std::vector<fixture::Bytes> files;
  for (unsigned present = 0; present < 32; ++present) {
    fixture::SaveFile save;
    for (unsigned i = 0; i < 5; ++i)
      if (present & (1u << i)) save.With(optionals[i], 1000 * (i + 1));
    files.push_back(save.Build());
    files.push_back(save.Items(3).Trailing({1, 2, 3, 4, 5}).Build());
  }
  for (std::uint32_t version : {87u, 89u, 92u, 96u, 97u, 98u, 72u})
    files.push_back(fixture::SaveFile().Dword(fixture::VersionOffset, version).Build());
  files.push_back({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D});
  return seeds::WriteSeeds(argc, argv, "seed-save-", files);
}
