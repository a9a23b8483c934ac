// The character window's life (creation, loading, saving, closing) and its
// identity fields: name, allowed difficulty, character-select level, level.
#include "ChildWin.h"
#include "ChangedOnDisk.h"

#include <limits>
#include <optional>
#include <utility>

#include "ControlText.h"
#include "OpenChecks.h"
#include "SaveFailures.h"
#include "StatText.h"
#include "LaterItemEdit.h"
#include "itemedit.h"
#include "CharacterImage.h"
#include "storage/Characters.h"
#include "storage/SafeSave.h"
#include "storage/SaveLock.h"
#include "ui/Application.h"
#include "ui/Events.h"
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
  WireReleaseEvents();
  WireHistoryEvents();
  CreateDiskChangeBar();
  SetImage(model::CharacterRecord());
  DiskBytes = forms::StepOf(Image).Bytes;
  ShowReleaseControls();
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

bool TMDIChild::Modified() const { return ShowsRefusedEntry() || !forms::WritesAs(Image, DiskBytes); }

void TMDIChild::SetImage(storage::SaveImage image) {
  Image = std::move(image);
  character_ = storage::CharacterOf(Image);
}

void TMDIChild::RecordChanged() {
  if (IsClosing() || std::exchange(SavedStepIsNewest, false)) return;
  // One image of the record serves the mark and the history. It shares with
  // the newest step every chunk that did not change; a record that did not
  // change at all is compared with it, not encoded.
  MarkAndTakeStep(forms::StepOf(Image, &History.Current().Bytes));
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
  // These chunks are what is on disk, the record's unread items and the
  // history's first image: the file's bytes are held once, and not as a vector.
  DiskBytes = model::ChunkedBytes(*bytes);
  bytes.reset();
  LoadImage(DiskBytes);
  StartHistory();
  WatchFile();
}

void TMDIChild::LoadImage(std::span<const std::uint8_t> image) {
  // Chunks that did not change since the newest step are shared with it.
  LoadImage(model::ChunkedBytes(image, &History.Current().Bytes));
}

void TMDIChild::LoadImage(const model::ChunkedBytes& image) {
  // A short image is no failure: what it lacks stays zero.
  SetImage(forms::ImageOfSave(image));
  ShowLoadedRecord();
}

void TMDIChild::ShowLoadedRecord() {
  ShowRecord();
  if (ItemEditWindow) ItemEditWindow->ItemsReplaced();
}

void TMDIChild::ShowRecord() {
  using model::CharacterStat;
  const model::Character& character = Character();
  ShowReleaseControls();
  CharNameEdit->SetText(forms::Latin1Text(character.Name()));

  const int difficulty = character.Release().HasDifficultyAllowed ? character.DifficultyAllowed() : 0;
  DifficultyComboBox->SetItemIndex(difficulty);
  ActDifficultyComboBox->SetItemIndex(difficulty);
  ProgressionEdit->SetText(QString::number(character.Progression()));

  const int classId = character.ClassIndex();
  ClassComboBox->SetItemIndex(classId >= 0 && classId < ClassComboBox->ItemCount() ? classId : -1);
  UpdateSkillComboBox();

  SkillEdit->SetText(QString());  // no skill is selected now
  CharSelectLevelEdit->SetText(QString::number(character.SelectLevel()));

  ActComboBox->SetItemIndex(0);
  UpdateActCheckBoxes();

  forms::ShowStat(*StrengthEdit, character, CharacterStat::Strength);
  forms::ShowStat(*EnergyEdit, character, CharacterStat::Energy);
  forms::ShowStat(*DexterityEdit, character, CharacterStat::Dexterity);
  forms::ShowStat(*VitalityEdit, character, CharacterStat::Vitality);

  forms::ShowStat(*StatPointsEdit, character, CharacterStat::StatPoints);
  forms::ShowStat(*SkillPointsEdit, character, CharacterStat::SkillPoints);

  forms::ShowStat(*LifeEdit, character, CharacterStat::Life);
  forms::ShowStat(*MaxLifeEdit, character, CharacterStat::MaxLife);
  forms::ShowStat(*ManaEdit, character, CharacterStat::Mana);
  forms::ShowStat(*MaxManaEdit, character, CharacterStat::MaxMana);
  forms::ShowStat(*StaminaEdit, character, CharacterStat::Stamina);
  forms::ShowStat(*MaxStaminaEdit, character, CharacterStat::MaxStamina);
  forms::ShowStat(*LevelEdit, character, CharacterStat::Level);

  forms::ShowStat(*ExperienceEdit, character, CharacterStat::Experience);  // unsigned: all ten digits
  forms::ShowStat(*GoldPersonEdit, character, CharacterStat::GoldOnPerson);
  forms::ShowStat(*GoldStashEdit, character, CharacterStat::GoldInStash);
  ShowItemCount();
}

namespace {

// Writes the record to a new file beside `path`, which replaces `path` only
// once every byte is on disk, after the bytes it replaces are kept as a
// backup: a failed save leaves the old file as it was. Returns the failure's
// text, or nothing when the file was replaced.
std::optional<QString> WriteSaveFile(TMDIChild& window, const QString& path, const model::ChunkedBytes& image,
                                     const std::optional<storage::OnDisk>& expected) {
  const storage::SaveOutcome outcome =
      storage::SaveBytes(path, image, {.KeepBackup = true, .Unchanged = expected, .PruneLater = true});
  const bool headerWritten = outcome.Status != storage::SaveStatus::WriteFailed || outcome.Written >= model::HeaderSize;
  const bool fileMade = outcome.Status != storage::SaveStatus::CannotCreate && outcome.Status != storage::SaveStatus::BackupFailed;
  // The name field shows the name as it went into the file.
  if (fileMade && headerWritten) window.CharNameEdit->SetText(forms::Latin1Text(window.Character().Name()));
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
  const storage::ByteRuns held(DiskBytes);
  const forms::FileLook look(path, FileName, held);
  if (!MayReplaceFile(look)) return false;
  std::optional<QString> failure;
  model::RecordImage image;
  try {
    // One image serves the save, the mark and the history. A record that did
    // not change since the newest step is only compared with it, and takes
    // all of its chunks; the file is written from the chunks as they are.
    image = forms::StepOf(Image, &History.Current().Bytes);
    failure = WriteSaveFile(*this, path, image.Bytes, look.Expected());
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
  DiskBytes = image.Bytes;
  MarkAndTakeStep(std::move(image));
  // Undo goes back to what is on disk now, and on past it.
  History.Seal();
  // A save is the last thing its action does to the record.
  SavedStepIsNewest = ui::InAction();
  emit Saved();
  return true;
}

void TMDIChild::FormClose() {
  if (TItemWindow* editor = std::exchange(ItemEditWindow, nullptr)) editor->Close();
  if (auto* record = std::get_if<model::CharacterRecord>(&Image)) record->SetStoredItems({});
}

void TMDIChild::WireIdentityEvents() {
  CharNameEdit->OnChange = [this] { CharNameEditChange(); };
  DifficultyComboBox->OnChange = [this] { DifficultyComboBoxChange(); };
  CharSelectLevelEdit->OnExit = [this] { CharSelectLevelEditChange(); };
  LevelEdit->OnExit = [this] { LevelEditExit(); };
}

void TMDIChild::CharNameEditChange() {
  // A longer text (a name field that holds no zero byte) is cut to fit, as the field would.
  if (!RestoringRecord) Character().SetName(forms::Latin1Of(*CharNameEdit).substr(0, Character().Release().NameLength));
}

void TMDIChild::DifficultyComboBoxChange() { Character().SetDifficultyAllowed(DifficultyComboBox->ItemIndex()); }

void TMDIChild::CharSelectLevelEditChange() {
  // Two bytes, the most any release keeps for it; a release with one refuses more.
  constexpr model::ValueRange selectLevel{0, std::numeric_limits<std::uint16_t>::max()};
  const std::int64_t typed = forms::Storable(Character().Release(), selectLevel, forms::IntegerIn(*CharSelectLevelEdit));
  CharSelectLevelEdit->SetText(QString::number(Character().SetSelectLevel(typed)));
}

void TMDIChild::LevelEditExit() {
  forms::CommitStat(*LevelEdit, Character(), model::CharacterStat::Level);
  // The releases that keep the two equal wrote the select-screen level with it.
  CharSelectLevelEdit->SetText(QString::number(Character().SelectLevel()));
}
