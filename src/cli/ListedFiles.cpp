/*
 * Opens a file's items for the commands, as lists or as a first-release record. Each listed file
 * carries its own Encode function, so callers write a stash or a save back without knowing which
 * it is.
 */
#include "ListedFiles.h"

#include "model/items/ItemEdits.h"
#include "model/items/SharedStash.h"
#include "model/items/V96Items.h"

namespace cli {
namespace {

namespace items = model::items;

items::ItemLists ListsOf(const model::V96Record& record, const std::string& path) {
  items::ItemListsRead read = items::ReadItems(record);
  if (!read.Lists)
    throw CommandFailure(FileProblem, ShownPath(path) + " holds item lists that cannot be read: " + read.Reason +
                                          ". Its items are kept as they are, and cannot be listed or edited");
  return std::move(*read.Lists);
}

}  // namespace

items::ItemLists ReadStash(const SaveFile& file) {
  items::ItemListsRead read = items::ReadSharedStash(file.Bytes);
  if (!read.Lists)
    throw CommandFailure(FileProblem, ShownPath(file.Path) + " is a shared stash that cannot be read: " + read.Reason);
  return std::move(*read.Lists);
}

// Takes the file by value and moves it, lock included, into the result, so the lock lasts as long
// as the opened items.
OpenedItems OpenItems(SaveFile file, const Console& console, Use use) {
  OpenedItems opened;
  std::optional<ListedFile>& listed = opened.Listed;
  if (items::LooksLikeSharedStash(file.Bytes)) {
    items::ItemLists lists = ReadStash(file);
    // Braced values are evaluated left to right, so Path is copied before the file is moved from.
    listed = ListedFile{file.Path, std::move(lists), std::move(file),
                        [](const items::ItemLists& edited) { return EncodeItemLists(edited); }};
  } else {
    SaveImage image = OpenImage(file, console, use);
    if (const auto* mask = std::get_if<model::MaskRecord>(&image)) RefuseItemsOf(*mask, file.Path);
    const auto* record = std::get_if<model::V96Record>(&image);
    if (!record) {
      opened.FirstRelease = std::move(std::get<model::CharacterRecord>(image));
      opened.File = std::move(file);
      return opened;
    }
    // The image ends with this block, but Encode needs the whole record later, as the lists are
    // only part of it.
    auto kept = std::make_shared<model::V96Record>(*record);
    items::ItemLists lists = ListsOf(*record, file.Path);
    listed = ListedFile{file.Path, std::move(lists), std::move(file), [kept](const items::ItemLists& edited) {
                          // Works on a copy, so the kept record stays as read and Encode can be
                          // called again.
                          model::V96Record changed = *kept;
                          items::StoreItems(changed, edited);
                          return model::EncodeEditedV96Record(changed);
                        }};
  }
  if (use == Use::Edit && !listed->Lists.EditRefusal.empty())
    throw CommandFailure(FileProblem, ShownPath(file.Path) + ": " + listed->Lists.EditRefusal + ". Nothing was written");
  return opened;
}

void NoItemAt(const std::string& place, const std::string& path) {
  throw CommandFailure(UsageError, "there is no item at " + place + " in " + ShownPath(path));
}

}  // namespace cli
