/*
 * Turns a save's bytes into one of the three image types and back. The identity's kind is looked
 * at first; for a later release, the layout found by version then picks the mask reader or the V96
 * reader. Encoding needs no identity, since the variant itself knows which type it holds.
 */
#include "SaveImage.h"

#include "model/ByteStream.h"

namespace storage {

ImageOpened OpenSaveImage(const SaveIdentity& identity, std::vector<std::uint8_t> bytes) {
  if (identity.Kind == SaveKind::NotRead)
    return {std::nullopt, "Saves of " + model::VersionText(identity.Version) + " are not read."};
  // Unknown comes here as well as FirstRelease, so a missing signature alone is not refused.
  if (identity.Kind != SaveKind::LaterRelease) {
    model::CharacterRecord record;
    model::MemorySource source(bytes);
    model::ReadCharacterRecord(source, record);
    return {std::move(record), {}};
  }
  const model::LaterLayout* layout = model::FindLaterLayout(identity.Version);
  if (!layout) return {std::nullopt, "Saves of " + model::VersionText(identity.Version) + " are not read."};
  if (layout->Stats == model::StatForm::Mask) {
    model::MaskRead read = model::ReadMaskRecord(bytes);
    if (!read.Record) return {std::nullopt, read.Reason};
    return {std::move(*read.Record), {}};
  }
  // The last use of the bytes, so they can be moved.
  model::V96Read read = model::ReadV96Record(std::move(bytes));
  if (!read.Record) return {std::nullopt, read.Reason};
  return {std::move(*read.Record), {}};
}

ImageOpened OpenSaveImage(const SaveIdentity& identity, const model::ChunkedBytes& bytes) {
  // NotRead goes this way too, so that its refusal is worded in one place.
  if (identity.Kind != SaveKind::FirstRelease && identity.Kind != SaveKind::Unknown)
    return OpenSaveImage(identity, bytes.ToVector());
  model::CharacterRecord record;
  model::ReadCharacterRecord(bytes, record);
  return {std::move(record), {}};
}

std::vector<std::uint8_t> EncodeSaveImage(const SaveImage& image) {
  struct Encode {
    std::vector<std::uint8_t> operator()(const model::CharacterRecord& record) const {
      return model::EncodeCharacterRecord(record);
    }
    std::vector<std::uint8_t> operator()(const model::MaskRecord& record) const {
      return model::EncodeMaskRecord(record);
    }
    std::vector<std::uint8_t> operator()(const model::V96Record& record) const {
      return model::EncodeV96Record(record);
    }
  };
  // The visit needs Encode to accept each type in SaveImage; a type added there needs an overload
  // here.
  return std::visit(Encode{}, image);
}

}  // namespace storage
