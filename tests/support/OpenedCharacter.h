#pragma once
// A save's bytes opened as storage opens them, with the release-neutral view
// over the image: what the windows and the command line edit through.
#include <memory>
#include <stdexcept>

#include "ByteHelpers.h"
#include "storage/Characters.h"

namespace fixture {

struct OpenedCharacter {
  storage::SaveImage Image;
  std::unique_ptr<model::Character> View;
};

// Throws with storage's reason when it refuses the bytes.
inline OpenedCharacter OpenCharacter(const Bytes& file) {
  storage::ImageOpened opened = storage::OpenSaveImage(storage::IdentifySave(file), file);
  if (!opened.Image) throw std::runtime_error(opened.Refusal);
  OpenedCharacter result{std::move(*opened.Image), nullptr};
  result.View = storage::CharacterOf(result.Image);
  return result;
}

}  // namespace fixture
