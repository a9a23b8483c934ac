#pragma once
// The release-neutral view of whichever image storage picked: what the
// character window and verdanex-cli edit and show through.
#include <memory>

#include "SaveImage.h"
#include "model/Character.h"

namespace storage {

// A view over `image`, which must outlive it; its edits change the image.
std::unique_ptr<model::Character> CharacterOf(SaveImage& image);

}  // namespace storage
