#include "SaveImage.h"

#include <ostream>

#include "model/ByteStream.h"
#include "storage/CutShort.h"

namespace cli {
namespace {

// A cut-short save is read with zeros for what is missing; written back, it
// would become a save made of those zeros.
void RefuseOrTellCutShort(const SaveFile& save, const Console& console, Use use) {
  const std::optional<std::string> cut = storage::FirstReleaseCutShort(save.Bytes);
  if (!cut) return;
  const std::string text = ShownPath(save.Path) + " is cut short: " + *cut;
  if (use == Use::Edit) throw CommandFailure(FileProblem, text + ", so it is not edited. Nothing was written");
  console.Err << "verdanex-cli: " << text << "; the missing bytes read as zero\n";
}

}  // namespace

model::CharacterRecord ReadRecord(const std::vector<std::uint8_t>& bytes) {
  model::CharacterRecord record;
  model::MemorySource source(bytes);
  model::ReadCharacterRecord(source, record);
  return record;
}

SaveImage OpenImage(const SaveFile& save, const Console& console, Use use) {
  if (save.Identity.Kind == storage::SaveKind::Unknown && use == Use::Edit)
    throw CommandFailure(FileProblem, ShownPath(save.Path) +
                                          " does not look like a first-release character save, so it is not edited. "
                                          "Nothing was written");
  if (save.Identity.Kind == storage::SaveKind::Unknown)
    console.Err << "verdanex-cli: " << ShownPath(save.Path)
                << " does not look like a first-release character save; reading it as one\n";
  if (save.Identity.Kind == storage::SaveKind::FirstRelease) RefuseOrTellCutShort(save, console, use);
  storage::ImageOpened opened = storage::OpenSaveImage(save.Identity, save.Bytes);
  if (opened.Image) return std::move(*opened.Image);
  const std::uint32_t version = save.Identity.Version;
  if (version == model::v96::FileVersion)
    throw CommandFailure(FileProblem,
                         ShownPath(save.Path) + " is a save of version 96 that cannot be read: " + opened.Refusal);
  throw CommandFailure(FileProblem, ShownPath(save.Path) + " is a save of version " + std::to_string(version) + ": " +
                                        storage::ReleaseOfVersion(version) + ". This tool reads version " +
                                        std::to_string(storage::FirstReleaseVersion) +
                                        ", the saves of Diablo II's first release, and version 96, those of 1.10 "
                                        "to 1.14d");
}

std::vector<std::uint8_t> EncodeImage(const SaveImage& image) { return storage::EncodeSaveImage(image); }

std::vector<std::uint8_t> EncodeEditedImage(const SaveImage& image) {
  if (const auto* v96 = std::get_if<model::V96Record>(&image)) return model::EncodeEditedV96Record(*v96);
  return EncodeImage(image);
}

SaveImage CopyImage(const SaveImage& image) {
  if (const auto* v96 = std::get_if<model::V96Record>(&image)) return *v96;
  return ReadRecord(EncodeImage(image));
}

SaveImage ImageOfBytes(const SaveImage& like, const std::vector<std::uint8_t>& bytes) {
  if (std::holds_alternative<model::V96Record>(like)) return std::move(*model::ReadV96Record(bytes).Record);
  return ReadRecord(bytes);
}

void RefuseItemsOf(const model::V96Record&, const std::string& path) {
  throw CommandFailure(FileProblem, ShownPath(path) + " is a save of version 96, whose items this tool does not understand: "
                                           "it keeps them as they are, but cannot take one out or put one in. "
                                           "Nothing was written");
}

}  // namespace cli
