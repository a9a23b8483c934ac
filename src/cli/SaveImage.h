#pragma once
// The image of a save, of the type its identity calls for, as storage hands
// it over. Commands dispatch on it with std::visit, each with an overload per
// image type.
#include <cstdint>
#include <vector>

#include "Console.h"
#include "Files.h"
#include "storage/SaveImage.h"

namespace cli {

using SaveImage = storage::SaveImage;

// What a command does with the save it opens.
enum class Use { Read, Edit };

// Throws CommandFailure(FileProblem) for a save of a release this tool cannot
// read, naming its version, or a later-release save its reader refuses. A file that looks like no
// release's save is read as a first-release one, as the editor offers to,
// with a warning; it is never edited, since writing it back as a save would
// destroy whatever it is.
SaveImage OpenImage(const SaveFile& save, const Console& console, Use use = Use::Read);

model::CharacterRecord ReadRecord(const std::vector<std::uint8_t>& bytes);

// "versions 71 (1.00–1.06), 87 (1.07), ...": what this tool reads, from the one table of releases.
std::string ReadVersionsText();

// The bytes as the image holds them: what build writes.
std::vector<std::uint8_t> EncodeImage(const SaveImage& image);
// The bytes an edit saves: a later-release save with its select-screen level,
// and where it has them its size and checksum, made right.
std::vector<std::uint8_t> EncodeEditedImage(const SaveImage& image);

// An image of its own, equal to this one.
SaveImage CopyImage(const SaveImage& image);

// The image of the same type read from `bytes`, which an image of it wrote.
SaveImage ImageOfBytes(const SaveImage& like, const std::vector<std::uint8_t>& bytes);

// Refuses a later-release save for a command that needs its items understood.
[[noreturn]] void RefuseItemsOf(const model::MaskRecord& record, const std::string& path);

}  // namespace cli
