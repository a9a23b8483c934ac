// The later release's item editor and its item files: the chosen item saved
// with its socketed records, and an item file put into the chosen free place.
#include "ItemFactsText.h"
#include "LaterItemEdit.h"
#include "SaveFailures.h"
#include "model/items/ItemEdits.h"
#include "model/items/ItemFiles.h"
#include "storage/FileReading.h"
#include "storage/SafeSave.h"
#include "storage/SaveIdentity.h"
#include "ui/Application.h"

using model::items::Item;

namespace {

void Tell(const QString& text, const QString& caption) {
  ui::Application().CurrentPrompts().Message(text, caption, ui::MessageIcon::None);
}

}  // namespace

// The item is looked up before the dialog opens, so no file name is asked for when there is
// nothing to save. chosen_ tells the two empty cases apart: a place without an item, or no place
// at all.
void TLaterItemEditForm::SaveButtonClick() {
  const Item* item = ChosenItem();
  if (!item) {
    Tell(chosen_ ? "There is no item in the chosen place; nothing was saved."
                 : "No place is chosen. Choose the item to save first; nothing was saved.",
         "No item to save");
    return;
  }
  if (!SaveDialog1.Execute()) return;
  // Encoding uses the format of the loaded lists and runs only once the dialog has been accepted.
  const std::vector<std::uint8_t> file = model::items::EncodeItemFile(*item, *lists_->Format);
  if (const std::optional<QString> failure = forms::ItemSaveFailure(storage::SaveBytes(SaveDialog1.FileName(), file)))
    Tell(*failure, "Error");
}

// Each refusal returns before the lists are touched, so a failed load leaves them as they were and
// commits no step.
void TLaterItemEditForm::LoadButtonClick() {
  if (!chosen_) {
    Tell("No place is chosen. Choose a free place for the item first; nothing was loaded.", "No place to load into");
    return;
  }
  if (const Item* there = ChosenItem()) {
    Tell("The chosen place holds " + forms::ItemWords(*there) +
             ". Choose a free place for the item, or delete this one first; nothing was loaded.",
         "No place to load into");
    return;
  }
  if (!OpenDialog1.Execute()) return;
  const QString path = OpenDialog1.FileName();
  storage::ReadResult file = storage::ReadWholeFile(path, storage::MaxItemFileSize);
  if (file.Status != storage::ReadStatus::Ok) {
    Tell(path + " cannot be read. Nothing was loaded.", "Error opening file");
    return;
  }
  model::items::ItemFileRead read = model::items::ReadItemFile(file.Bytes);
  if (!read.Read) {
    Tell(path + " holds no item that can be read: " + QString::fromStdString(read.Reason) + ". Nothing was loaded.",
         "Error opening file");
    return;
  }
  // chosen_->List is a position in lists_->Lists, not a ListKind, hence the cast to an index.
  model::items::ItemList& list = lists_->Lists[static_cast<std::size_t>(chosen_->List)];
  // The item is moved out of read here, so read.Read must not be used after this call. The version
  // found in the file goes along with it.
  model::items::InsertItem(*lists_, list, std::move(read.Read), read.FileVersion, chosen_->At);
  Commit("Load item");
}
