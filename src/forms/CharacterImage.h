#pragma once
// The character window's save image, whichever release it is: opened from
// bytes, kept in the undo history, restored from it, and compared with the
// file. The first release's record carries its items' file values beside the
// bytes; every other image is its bytes alone.
#include <cstdint>
#include <span>
#include <vector>

#include "model/RecordImage.h"
#include "storage/SaveImage.h"

namespace forms {

// The image of bytes that ReadSaveToEdit let through (or a new window's),
// held as chunks: a first-release record's items stay those chunks, unread.
// Throws model::ConversionError with storage's reason for any others.
storage::SaveImage ImageOfSave(const model::ChunkedBytes& bytes);

// The bytes a save of the image writes now: a later release's size and
// checksum made right where its layout keeps them; every other byte as the
// image holds it (the select-screen level too, which the window shows).
std::vector<std::uint8_t> SavedBytes(const storage::SaveImage& image);

// A step of the history, sharing with `neighbour` every chunk that did not
// change; the second from the bytes the image writes, encoded already.
model::RecordImage StepOf(const storage::SaveImage& image, const model::ChunkedBytes* neighbour = nullptr);
model::RecordImage StepOf(const storage::SaveImage& image, std::span<const std::uint8_t> bytes,
                          const model::ChunkedBytes* neighbour);
storage::SaveImage ImageOfStep(const model::RecordImage& step);

// Whether a save of the image would write exactly `bytes`.
bool WritesAs(const storage::SaveImage& image, const model::ChunkedBytes& bytes);

}  // namespace forms
