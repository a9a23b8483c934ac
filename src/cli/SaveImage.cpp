#include "SaveImage.h"

#include <ostream>

#include "model/ByteStream.h"

namespace cli {

model::CharacterRecord ReadRecord(const std::vector<std::uint8_t>& bytes) {
  model::CharacterRecord record;
  model::MemorySource source(bytes);
  model::ReadCharacterRecord(source, record);
  return record;
}

SaveImage OpenImage(const SaveFile& save, const Console& console) {
  switch (save.Identity.Kind) {
    case storage::SaveKind::FirstRelease:
      break;
    case storage::SaveKind::LaterRelease:
      throw CommandFailure(
          FileProblem, ShownPath(save.Path) + " is a save of version " + std::to_string(save.Identity.Version) + ": " +
                           storage::ReleaseOfVersion(save.Identity.Version) + ". This tool reads version " +
                           std::to_string(storage::FirstReleaseVersion) + ", the saves of Diablo II's first release");
    case storage::SaveKind::Unknown:
      console.Err << "verdanex-cli: " << ShownPath(save.Path)
                  << " does not look like a first-release character save; reading it as one\n";
      break;
  }
  return ReadRecord(save.Bytes);
}

std::vector<std::uint8_t> EncodeImage(const SaveImage& image) {
  return std::visit([](const auto& record) { return model::EncodeCharacterRecord(record); }, image);
}

SaveImage CopyImage(const SaveImage& image) { return ReadRecord(EncodeImage(image)); }

}  // namespace cli
