#pragma once
// The image of a save, of the type its identity calls for: each file version
// has its own image type in the model, and this is the one place that picks
// it, from the signature and version. Free of Qt, like the identity.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "SaveIdentity.h"
#include "model/CharacterRecord.h"
#include "model/ChunkedBytes.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace storage {

using SaveImage = std::variant<model::CharacterRecord, model::MaskRecord, model::V96Record>;

struct ImageOpened {
  std::optional<SaveImage> Image;
  std::string Refusal;  // why there is no image, in the words the person is shown
};

// A first-release save, and a file too short or too strange to say, as the
// version-71 image (whether to open a strange file is the caller's choice);
// a later release as the image of its layout family (its layout row says
// which), or refused with the reader's reason; a version not read refused by
// its number.
ImageOpened OpenSaveImage(const SaveIdentity& identity, std::vector<std::uint8_t> bytes);

// The same from a save's chunks. A first-release record leaves its items
// unread, sharing those chunks; a later release is read from a copy.
ImageOpened OpenSaveImage(const SaveIdentity& identity, const model::ChunkedBytes& bytes);

// The bytes the image holds, as a save would write them unedited.
std::vector<std::uint8_t> EncodeSaveImage(const SaveImage& image);

}  // namespace storage
