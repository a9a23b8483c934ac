/*
 * Moves a character's save between its image, the bytes written to disk and the steps of the undo
 * history. A first-release record goes through the model's own functions; for the other images
 * SavedBytes makes the bytes, and those alone form the step and serve the comparison.
 */
#include "CharacterImage.h"

#include <vector>

#include "model/ByteOrder.h"
#include "model/LaterLayout.h"
#include "model/NumberText.h"
#include "model/V96Record.h"

namespace forms {

storage::SaveImage ImageOfSave(const model::ChunkedBytes& bytes) {
  // The identity is in the first bytes, all in the first chunk.
  storage::ImageOpened opened = storage::OpenSaveImage(storage::IdentifySave(bytes.Chunk(0)), bytes);
  if (!opened.Image) throw model::ConversionError(opened.Refusal);
  return std::move(*opened.Image);
}

std::vector<std::uint8_t> SavedBytes(const storage::SaveImage& image) {
  std::vector<std::uint8_t> bytes = storage::EncodeSaveImage(image);
  if (std::holds_alternative<model::CharacterRecord>(image)) return bytes;
  // The four bytes at offset 4 tell which layout applies; with no layout found, or one that is not
  // sealed, the bytes go out as encoded.
  const model::LaterLayout* layout = model::FindLaterLayout(model::LoadLE<std::uint32_t>(bytes, 4));
  if (layout && layout->Sealed) model::SealV96File(bytes);
  return bytes;
}

model::RecordImage StepOf(const storage::SaveImage& image, const model::ChunkedBytes* neighbour) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image)) return model::ImageOf(*record, neighbour);
  return StepOf(image, SavedBytes(image), neighbour);
}

model::RecordImage StepOf(const storage::SaveImage& image, std::span<const std::uint8_t> bytes,
                          const model::ChunkedBytes* neighbour) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image))
    return model::ImageOf(*record, bytes, neighbour);
  return {model::ChunkedBytes(bytes, neighbour), {}};
}

storage::SaveImage ImageOfStep(const model::RecordImage& step) {
  storage::SaveImage image = ImageOfSave(step.Bytes);
  // The record opened from the bytes alone is cleared and read again from the step, which also
  // brings back the item values held beside the bytes.
  if (auto* record = std::get_if<model::CharacterRecord>(&image)) {
    *record = model::CharacterRecord();
    model::ReadImage(step, *record);
  }
  return image;
}

bool WritesAs(const storage::SaveImage& image, const model::ChunkedBytes& bytes) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image)) return model::WritesAs(*record, bytes);
  return bytes == std::span<const std::uint8_t>(SavedBytes(image));
}

}  // namespace forms
