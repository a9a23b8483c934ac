/*
 * Edits a shared stash file in a window of its own. Bytes holds the stash as edited, DiskBytes the
 * content last read or saved, and History the images that undo and redo go back to. FormCreate
 * fills all three before the base form is set up; an edit then arrives through StoreItemLists,
 * which encodes the lists into Bytes and commits a step. Save writes Bytes under a lock and, once
 * it succeeds, makes them the new DiskBytes.
 */
#include "StashWin.h"

#include <QFileInfo>

#include "ChangedOnDisk.h"
#include "SaveFailures.h"
#include "model/items/SharedStash.h"
#include "storage/FileReading.h"
#include "storage/SafeSave.h"
#include "storage/SaveLock.h"
#include "storage/SaveIdentity.h"
#include "ui/Application.h"

namespace {

// StoreItemLists passes the current image as the neighbour; the first image of a history has none
// and passes null.
model::RecordImage ImageOf(const std::vector<std::uint8_t>& bytes, const model::RecordImage* neighbour) {
  return {model::ChunkedBytes(bytes, neighbour ? &neighbour->Bytes : nullptr), {}};
}

ui::Prompts& Prompts() { return ui::Application().CurrentPrompts(); }

}  // namespace

TStashForm::TStashForm(const QString& fileName) : TLaterItemEditForm(this), FileName(fileName) {}

// A file that cannot be read or is over the size limit gives false, so the main window goes on to
// treat it as a character.
bool TStashForm::HoldsSharedStash(const QString& path) {
  const storage::ReadResult file = storage::ReadWholeFile(path, storage::MaxSaveFileSize);
  return file.Status == storage::ReadStatus::Ok && model::items::LooksLikeSharedStash(file.Bytes);
}

void TStashForm::FormCreate() {
  storage::ReadResult file = storage::ReadWholeFile(FileName, storage::MaxSaveFileSize);
  if (file.Status != storage::ReadStatus::Ok) {
    Prompts().Message(FileName + " cannot be read. It was not opened.", "Failed to open file", ui::MessageIcon::None);
    // Closing here is how OpenStashFile learns of the failure, as it tests IsClosing() after
    // creating the window. OnCloseQuery is not set yet, so nothing is asked.
    Close();
    return;
  }
  Bytes = std::move(file.Bytes);
  DiskBytes = Bytes;
  History = model::RecordHistory(ImageOf(Bytes, nullptr));
  // Runs after Bytes is filled, because ReadItemLists decodes whatever Bytes holds at that moment.
  TLaterItemEditForm::FormCreate();
  OnCloseQuery = [this] { return FormCloseQuery(); };
}

QString TStashForm::ItemFileName() const { return QFileInfo(FileName).fileName(); }

model::items::ItemListsRead TStashForm::ReadItemLists() const { return model::items::ReadSharedStash(Bytes); }

void TStashForm::StoreItemLists(const model::items::ItemLists& lists, const QString& step) {
  Bytes = model::items::EncodeItemLists(lists);
  // Bytes is replaced first, so the committed image is the state after the edit, and step is the
  // name it is listed under.
  History.Commit(ImageOf(Bytes, &History.Current()), step.toStdString());
  SetModifiedMark(Modified());
  emit HistoryChanged();
}

void TStashForm::ShowCaption() { SetCaption(FileName); }

// Another program's write since this window read the file is asked about first.
bool TStashForm::MayReplaceFile(const forms::FileLook& look) const {
  if (!look.Changed()) return true;
  return Prompts().Ask({.Text = ItemFileName() + " changed on disk since this window read or saved it, perhaps by "
                                                 "the game. Save over it? The file on disk is kept as a backup first.",
                        .Caption = "Stash changed on disk",
                        .Buttons = {ui::Answer::Save, ui::Answer::Cancel},
                        .Default = ui::Answer::Cancel}) == ui::Answer::Save;
}

bool TStashForm::Save(const QString& path) {
  // An entry still being typed is committed first, so that it is part of what is saved; a refused
  // one stops the save.
  if (!CommitActiveControl()) return false;
  const QString target = path.isEmpty() ? FileName : path;
  // Held until the method returns, so the look at the disk, the question and the write all happen
  // under one lock.
  const storage::SaveLock lock(target);
  if (lock.Result() == storage::SaveLock::State::Busy) {
    Prompts().Message(forms::LockedFailure(target), "Error saving the stash", ui::MessageIcon::None);
    return false;
  }
  const storage::ByteRuns held(DiskBytes);
  const forms::FileLook look(target, FileName, held);
  if (!MayReplaceFile(look)) return false;
  // Handing over what the look expects lets the save itself stop with ChangedMeanwhile if the file
  // changes after the question.
  const storage::SaveOutcome outcome =
      storage::SaveBytes(target, Bytes, {.KeepBackup = true, .Unchanged = look.Expected(), .PruneLater = true});
  if (const std::optional<QString> failure = forms::CharacterSaveFailure(outcome, target)) {
    Prompts().Message(*failure, "Error saving the stash", ui::MessageIcon::None);
    return false;
  }
  // Reached only after a successful save, so a failed Save As leaves the window with its old name
  // and its changes still marked.
  FileName = target;
  ShowCaption();
  DiskBytes = Bytes;
  History.Seal();
  SetModifiedMark(false);
  return true;
}

// Undo and Redo both end here: the bytes are replaced before ItemsReplaced, and the mark is worked
// out again because a step can lead back to the saved state.
void TStashForm::Restore(const model::RecordImage& image) {
  Bytes = image.Bytes.ToVector();
  ItemsReplaced();
  SetModifiedMark(Modified());
  emit HistoryChanged();
}

void TStashForm::Undo() {
  if (History.CanUndo()) Restore(History.Undo());
}

void TStashForm::Redo() {
  if (History.CanRedo()) Restore(History.Redo());
}

bool TStashForm::FormCloseQuery() {
  // Committed before Modified() is asked, or an entry still in its box could be missed and lost
  // without a question.
  if (!CommitActiveControl()) return false;
  if (!Modified()) return true;
  switch (Prompts().Ask({.Text = "Save changes to " + ItemFileName() + "?",
                         .Caption = "Unsaved changes",
                         .Buttons = {ui::Answer::Save, ui::Answer::Discard, ui::Answer::Cancel},
                         .Default = ui::Answer::Cancel})) {
    // A save that fails or is cancelled returns false, which keeps the window open with its
    // changes.
    case ui::Answer::Save: return Save();
    case ui::Answer::Discard: return true;
    default: return false;
  }
}
