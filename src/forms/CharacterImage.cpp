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

model::RecordImage StepOf(const storage::SaveImage& image) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image)) return model::ImageOf(*record);
  return {storage::EncodeSaveImage(image), {}};
}

storage::SaveImage ImageOfStep(const model::RecordImage& step) {
  storage::SaveImage image = ImageOfSave(step.Bytes);
  if (auto* record = std::get_if<model::CharacterRecord>(&image)) {
    *record = model::CharacterRecord();
    model::ReadImage(step, *record);
  }
  return image;
}

bool WritesAs(const storage::SaveImage& image, std::span<const std::uint8_t> bytes) {
  if (const auto* record = std::get_if<model::CharacterRecord>(&image)) return model::WritesAs(*record, bytes);
  const std::vector<std::uint8_t> written = storage::EncodeSaveImage(image);
  return std::equal(written.begin(), written.end(), bytes.begin(), bytes.end());
}

}  // namespace forms
