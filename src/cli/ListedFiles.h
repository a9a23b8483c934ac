#pragma once
// The item lists of a file the item commands work on: a version-96 save or
// a Resurrected shared stash, with the way to write the file back once its
// lists changed (counts, tab sizes, the save's size and checksum made right).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Files.h"
#include "SaveImage.h"
#include "model/items/ItemLists.h"

namespace cli {

struct ListedFile {
  std::string Path;
  model::items::ItemLists Lists;
  SaveFile File;  // as read, with its lock when it is to be edited
  std::function<std::vector<std::uint8_t>(const model::items::ItemLists&)> Encode;
};

// The lists of a shared stash or of a save whose image has them; or a
// first-release save, whose items are records of their own kind. A save of
// 1.07 to 1.09, whose items are not understood, is refused.
struct OpenedItems {
  std::optional<ListedFile> Listed;
  std::optional<model::CharacterRecord> FirstRelease;
  SaveFile File;  // the first-release save as read
};

// Throws CommandFailure(FileProblem) when the lists cannot be read, saying
// where and why; with Use::Edit also when the file's items may not be edited.
OpenedItems OpenItems(SaveFile file, const Console& console, Use use);

// A shared stash's lists, read from its bytes; throws CommandFailure(FileProblem) naming the fault.
model::items::ItemLists ReadStash(const SaveFile& file);

// "the item at inventory:3,1", for messages.
[[noreturn]] void NoItemAt(const std::string& place, const std::string& path);

}  // namespace cli
