#pragma once
// The image of a save, of the type its identity calls for. Commands dispatch
// on it with std::visit, so another release's image type comes in as another
// alternative with its own overloads.
#include <cstdint>
#include <variant>
#include <vector>

#include "Console.h"
#include "Files.h"
#include "model/CharacterRecord.h"

namespace cli {

using SaveImage = std::variant<model::CharacterRecord>;

// Throws CommandFailure(FileProblem) for a save of a release this tool cannot
// read. A file that looks like no release's save is read as a first-release
// one, as the editor offers to, with a warning.
SaveImage OpenImage(const SaveFile& save, const Console& console);

model::CharacterRecord ReadRecord(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> EncodeImage(const SaveImage& image);

// An image of its own, read back from the bytes this one writes.
SaveImage CopyImage(const SaveImage& image);

}  // namespace cli
