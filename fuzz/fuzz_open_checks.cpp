// The open checks on any bytes: what IdentifySave says agrees with the first
// eight bytes, and whatever the windows would open (a first-release save, or a
// stranger the person chose to open) reads and writes back without a fault.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/CharacterRecord.h"
#include "storage/SaveIdentity.h"

namespace {

void Violation(const char* what, std::size_t size) {
  std::fprintf(stderr, "open check broken (%s) for an input of %zu bytes\n", what, size);
  std::abort();
}

constexpr std::array<std::uint8_t, 4> Signature{0x55, 0xAA, 0x55, 0xAA};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > storage::MaxSaveFileSize) return -1;  // refused before reading
  const storage::SaveIdentity identity = storage::IdentifySave({data, size});
  const bool signed_ = size >= 8 && std::equal(Signature.begin(), Signature.end(), data);
  switch (identity.Kind) {
    case storage::SaveKind::FirstRelease:
      if (size >= 8 && (!signed_ || identity.Version != storage::FirstReleaseVersion)) Violation("first release", size);
      break;
    case storage::SaveKind::LaterRelease:
      if (!signed_ || *storage::ReleaseOfVersion(identity.Version) == '\0') Violation("later release", size);
      return 0;  // read by another image
    case storage::SaveKind::NotRead:
      if (!signed_ || identity.Version == storage::FirstReleaseVersion) Violation("not read", size);
      return 0;  // refused by its number: never read
    case storage::SaveKind::Unknown:
      if (size < 8 || signed_) Violation("unknown", size);
      break;
  }

  model::CharacterRecord record;
  model::MemorySource source({data, size});
  model::ReadCharacterRecord(source, record);
  const std::vector<std::uint8_t> written = model::EncodeCharacterRecord(record);
  if (written.size() < size || std::memcmp(written.data(), data, size) != 0) Violation("round trip", size);
  return 0;
}
