// The item editor's item files: saving the selected record, and putting a
// record read from a file into the selected place.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "ChildWin.h"
#include "OpenChecks.h"
#include "SaveFailures.h"
#include "itemedit.h"
#include "model/ItemFile.h"
#include "storage/SafeSave.h"
#include "ui/Application.h"

using model::DiabloItem;

namespace {

void ShowMessage(const QString& text, const QString& caption) {
  ui::Application().CurrentPrompts().Message(text, caption, ui::MessageIcon::None);
}

// Written to a new file beside the target, which replaces the target only once
// all of it is on disk: a failed save leaves no half-written item file behind.
std::optional<QString> WriteItemFileTo(const QString& path, const DiabloItem& item) {
  model::MemorySink file;
  model::WriteItemFile(item, file);
  return forms::ItemSaveFailure(storage::SaveBytes(path, file.Bytes()));
}

}  // namespace

void TItemEditForm::SaveButtonClick() {
  const DiabloItem* item = Places.SelectedItem;
  if (!item) {
    ShowMessage(Places.SelectedLocation == model::ItemLocation::None
                    ? "No place is chosen. Choose the item to save first; nothing was saved."
                    : "There is no item in the chosen place; nothing was saved.",
                "No item to save");
    return;
  }
  if (item->Gemmed()) ShowMessage("Selected item is gemmed, and the gems will NOT be saved with it", "Notice:");
  if (!SaveDialog1.Execute()) return;
  if (const std::optional<QString> failure = WriteItemFileTo(SaveDialog1.FileName(), *item)) ShowMessage(*failure, "Error");
}

void TItemEditForm::LoadButtonClick() {
  if (Places.SelectedItem && Places.SelectedItem->Gemmed()) {
    ShowMessage("The selected item is gemmed.  Gemmed items cannot currently be moved/removed.",
                "Sorry, can't do that yet");
    return;
  }
  if (!OpenDialog1.Execute()) return;
  std::unique_ptr<DiabloItem> item = forms::ReadItemToLoad(OpenDialog1.FileName());
  if (!item) return;
  model::EncodeLocation(*item, Places.SelectedLocation, Places.SelectedRow, Places.SelectedColumn);
  PutInSelectedPlace(std::move(item));
}

void TItemEditForm::PutInSelectedPlace(std::unique_ptr<DiabloItem> item) {
  std::uint16_t& count = CharacterWindow->Record().ItemCount;
  DiabloItem* replaced = Places.SelectedItem;
  model::ItemRecords::Records& items = Items();
  constexpr std::size_t most = std::numeric_limits<std::uint16_t>::max();
  if (!replaced && (count == most || items.size() >= most)) {
    // One more would wrap the file's 16-bit count to 0, or make a save larger
    // than any that opens again: either leaves a corrupt save.
    ShowMessage(QString("The character already holds %1 items, the most a save can hold. Nothing was changed.")
                    .arg(std::max<std::size_t>(count, items.size())),
                "Too many items");
    return;
  }
  // The only step that can fail comes first, while nothing has changed yet:
  // after it the old record goes and the new one comes in without a throw.
  // The room grows by doubling, so that many loads stay linear.
  if (items.capacity() == items.size()) items.reserve(std::max<std::size_t>(2 * items.capacity(), 1));
  if (replaced) {
    Places.Forget(replaced);
    std::erase_if(items, [replaced](const auto& entry) { return entry.get() == replaced; });
  } else {
    ++count;
  }
  DiabloItem* placed = item.get();
  items.push_back(std::move(item));
  Places.Store(Places.SelectedLocation, Places.SelectedColumn, Places.SelectedRow, placed);

  if (!replaced) CharacterWindow->ShowItemCount();
  // Show the place at once, as a fresh choice of it would. With nothing
  // selected the record lies in no grid or slot, and nothing on screen changes.
  if (Places.SelectedLocation != model::ItemLocation::None) ShowItem(Places.ItemAtSelection());
}
