#include "CharacterImage.h"

#include <vector>

#include "model/NumberText.h"

namespace forms {

storage::SaveImage ImageOfSave(std::span<const std::uint8_t> bytes) {
  storage::ImageOpened opened =
      storage::OpenSaveImage(storage::IdentifySave(bytes), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  if (!opened.Image) throw model::ConversionError(opened.Refusal);
  return std::move(*opened.Image);
}

model::RecordImage StepOf(const storage::SaveImage& image, const model::ChunkedBytes* neighbour) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image)) return model::ImageOf(*record, neighbour);
  return StepOf(image, storage::EncodeSaveImage(image), neighbour);
}

model::RecordImage StepOf(const storage::SaveImage& image, std::span<const std::uint8_t> bytes,
                          const model::ChunkedBytes* neighbour) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image))
    return model::ImageOf(*record, bytes, neighbour);
  return {model::ChunkedBytes(bytes, neighbour), {}};
}

storage::SaveImage ImageOfStep(const model::RecordImage& step) {
  storage::SaveImage image = ImageOfSave(step.Bytes.ToVector());
  if (auto* record = std::get_if<model::CharacterRecord>(&image)) {
    *record = model::CharacterRecord();
    model::ReadImage(step, *record);
  }
  return image;
}

bool WritesAs(const storage::SaveImage& image, const model::ChunkedBytes& bytes) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image)) return model::WritesAs(*record, bytes);
  return bytes == std::span<const std::uint8_t>(storage::EncodeSaveImage(image));
}

}  // namespace forms
