// The character window's life (creation, loading, saving, closing) and its
// identity fields: name, allowed difficulty, character-select level, level.
#include "ChildWin.h"

#include <optional>
#include <utility>

#include "ControlText.h"
#include "OpenChecks.h"
#include "SaveFailures.h"
#include "StatText.h"
#include "itemedit.h"
#include "model/Identity.h"
#include "storage/SafeSave.h"
#include "storage/SaveLock.h"
#include "ui/Application.h"
#include "ui/HandlersDone.h"

TMDIChild::TMDIChild(const QString& fileName) : FileName(fileName) {
  CreateControls();
  SetTabOrder();
  OnCloseQuery = [this] { return FormCloseQuery(); };
  OnClose = [this] { FormClose(); };
  WireIdentityEvents();
  WireSkillEvents();
  WireActEvents();
  WireQuestEvents();
  WireStatEvents();
  WireItemEvents();
  WireHistoryEvents();
  CreateDiskChangeBar();
  DiskBytes = model::ImageOf(Record).Bytes;
  StartHistory();
  SetModifiedMark(false);
  // Every change reaches the record inside a handler; when the outermost one
  // is done, the mark is brought up to date.
  connect(&ui::AfterHandlers(), &ui::HandlersDone::Done, this, &TMDIChild::RecordChanged);
}

TMDIChild::~TMDIChild() = default;

// A refused text on show is a change the file does not hold yet.
bool TMDIChild::ShowsRefusedEntry() const {
  return ui::Form::HoldsRefusedEntry() || (ItemEditWindow && ItemEditWindow->HoldsRefusedEntry());
}

bool TMDIChild::Modified() const { return ShowsRefusedEntry() || !model::WritesAs(Record, DiskBytes); }

void TMDIChild::RecordChanged() {
  if (IsClosing()) return;
  // One image of the record serves the mark and the history. It shares with
  // the newest step every chunk that did not change; a record that did not
  // change at all is compared with it, not encoded.
  MarkAndTakeStep(model::ImageOf(Record, &History.Current().Bytes));
}

void TMDIChild::MarkAndTakeStep(model::RecordImage image) {
  SetModifiedMark(image.Bytes != DiskBytes || ShowsRefusedEntry());
  TakeStep(std::move(image));
}

void TMDIChild::FormCreate() {
  // A new window shows its blank record as an opened one shows its file: the
  // controls' designed texts ("WayPoint1CheckBox") are no values.
  if (FileName.isEmpty()) {
    ShowLoadedRecord();
    StartHistory();
    return;
  }

  std::optional<std::vector<std::uint8_t>> bytes = forms::ReadSaveToEdit(FileName);
  if (!bytes) {
    Close();
    return;
  }
  DiskBytes = model::ChunkedBytes(*bytes);
  LoadImage(*bytes);
  StartHistory();
  WatchFile();
}

void TMDIChild::LoadImage(std::span<const std::uint8_t> image) {
  // A short image is no failure: what it lacks stays zero.
  Record = model::CharacterRecord();
  model::MemorySource source(image);
  model::ReadCharacterRecord(source, Record);
  ShowLoadedRecord();
}

void TMDIChild::ShowLoadedRecord() {
  ShowRecord();
  if (ItemEditWindow) ItemEditWindow->ItemsReplaced();
}

void TMDIChild::ShowRecord() {
  using model::StatField;
  CharNameEdit->SetText(forms::Latin1Text(model::CharacterName(Record)));

  const int difficulty = model::DifficultyAllowed(Record);
  DifficultyComboBox->SetItemIndex(difficulty);
  ActDifficultyComboBox->SetItemIndex(difficulty);

  const int classId = Record.Get(model::Header::ClassId);
  ClassComboBox->SetItemIndex(classId < ClassComboBox->ItemCount() ? classId : -1);
  UpdateSkillComboBox();

  SkillEdit->SetText(QString());  // no skill is selected now
  forms::ShowStat(*CharSelectLevelEdit, Record, StatField::CharSelectLevel);

  ActComboBox->SetItemIndex(0);
  UpdateActCheckBoxes();

  forms::ShowStat(*StrengthEdit, Record, StatField::Strength);
  forms::ShowStat(*EnergyEdit, Record, StatField::Energy);
  forms::ShowStat(*DexterityEdit, Record, StatField::Dexterity);
  forms::ShowStat(*VitalityEdit, Record, StatField::Vitality);

  StatPointsEdit->SetText(QString::number(Record.StatPoints));
  SkillPointsEdit->SetText(QString::number(Record.SkillPoints));

  forms::ShowStat(*LifeEdit, Record, StatField::Life);
  forms::ShowStat(*MaxLifeEdit, Record, StatField::MaxLife);
  forms::ShowStat(*ManaEdit, Record, StatField::Mana);
  forms::ShowStat(*MaxManaEdit, Record, StatField::MaxMana);
  forms::ShowStat(*StaminaEdit, Record, StatField::Stamina);
  forms::ShowStat(*MaxStaminaEdit, Record, StatField::MaxStamina);
  forms::ShowStat(*LevelEdit, Record, StatField::Level);

  ExperienceEdit->SetText(QString::number(Record.Experience));  // unsigned: all ten digits
  GoldPersonEdit->SetText(QString::number(Record.GoldOnPerson));
  GoldStashEdit->SetText(QString::number(Record.GoldInStash));
  ShowItemCount();
}

namespace {

// Writes the record to a new file beside `path`, which replaces `path` only
// once every byte is on disk, after the bytes it replaces are kept as a
// backup: a failed save leaves the old file as it was. Returns the failure's
// text, or nothing when the file was replaced.
std::optional<QString> WriteSaveFile(TMDIChild& window, const QString& path, std::span<const std::uint8_t> image,
                                     const std::optional<std::vector<std::uint8_t>>& onDisk) {
  storage::SaveOptions options{.KeepBackup = true};
  if (onDisk) options.Unchanged = storage::OnDisk{true, *onDisk};
  const storage::SaveOutcome outcome = storage::SaveBytes(path, image, options);
  const bool headerWritten = outcome.Status != storage::SaveStatus::WriteFailed || outcome.Written >= model::HeaderSize;
  const bool fileMade = outcome.Status != storage::SaveStatus::CannotCreate && outcome.Status != storage::SaveStatus::BackupFailed;
  // The name field shows the name as it went into the file.
  if (fileMade && headerWritten) window.CharNameEdit->SetText(forms::Latin1Text(model::CharacterName(window.Record)));
  return forms::CharacterSaveFailure(outcome, path);
}

}  // namespace

bool TMDIChild::CommitTyping() {
  // A refused text is still being typed, wherever the focus went since.
  if (!CommitRefusedEntry() || (ItemEditWindow && !ItemEditWindow->CommitRefusedEntry())) return false;
  ui::Form* typing = nullptr;
  if (IsActive()) typing = this;
  else if (ItemEditWindow && ItemEditWindow->IsActive()) typing = ItemEditWindow;
  if (typing && !typing->CommitActiveControl()) return false;
  ClearActiveControl();
  return true;
}

bool TMDIChild::SaveCharacterData(const QString& name) {
  if (!CommitTyping()) return false;
  const QString path = name.isEmpty() ? FileName : name;
  // One writer of ours at a time, from the look at the file to its replacement.
  const storage::SaveLock lock(path);
  if (lock.Result() == storage::SaveLock::State::Busy) {
    ui::Application().CurrentPrompts().Message(forms::LockedFailure(path), "Error saving the character",
                                               ui::MessageIcon::None);
    return false;
  }
  std::optional<std::vector<std::uint8_t>> onDisk;
  if (!MayReplaceFile(path, onDisk)) return false;
  std::optional<QString> failure;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = model::EncodeCharacterRecord(Record);
    failure = WriteSaveFile(*this, path, bytes, onDisk);
  } catch (...) {
    failure = "An unknown error has occured";
  }
  if (failure) {
    ui::Application().CurrentPrompts().Message(*failure, "Error saving the character", ui::MessageIcon::None);
    return false;
  }
  FileName = path;
  SetCaption(path);
  WatchFile();
  // The bytes written are what is on disk and the record's image: one
  // encoding serves the save, the mark and the history.
  model::RecordImage image = model::ImageOf(Record, bytes, &History.Current().Bytes);
  DiskBytes = image.Bytes;
  MarkAndTakeStep(std::move(image));
  // Undo goes back to what is on disk now, and on past it.
  History.Seal();
  emit Saved();
  return true;
}

void TMDIChild::FormClose() {
  if (TItemEditForm* editor = std::exchange(ItemEditWindow, nullptr)) editor->Close();
  Record.Items.clear();
}

void TMDIChild::WireIdentityEvents() {
  CharNameEdit->OnChange = [this] { CharNameEditChange(); };
  DifficultyComboBox->OnChange = [this] { DifficultyComboBoxChange(); };
  CharSelectLevelEdit->OnExit = [this] { CharSelectLevelEditChange(); };
  LevelEdit->OnExit = [this] { LevelEditExit(); };
}

void TMDIChild::CharNameEditChange() {
  if (!RestoringRecord) model::SetCharacterName(Record, forms::Latin1Of(*CharNameEdit));
}

void TMDIChild::DifficultyComboBoxChange() { model::SetDifficultyAllowed(Record, DifficultyComboBox->ItemIndex()); }

void TMDIChild::CharSelectLevelEditChange() {
  forms::CommitStat(*CharSelectLevelEdit, Record, model::StatField::CharSelectLevel);
}

void TMDIChild::LevelEditExit() { forms::CommitStat(*LevelEdit, Record, model::StatField::Level); }
