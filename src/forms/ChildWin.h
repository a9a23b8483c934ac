#pragma once
// The character window: one open save file, its controls, and the handlers by
// which each control reads and changes the record.
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "model/Character.h"
#include "model/CharacterChecks.h"
#include "model/CharacterRecord.h"
#include "model/RecordHistory.h"
#include "model/RecordImage.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "storage/FileWatch.h"
#include "ui/Panel.h"
#include "storage/SaveImage.h"

class TItemWindow;

namespace forms {
class FileLook;
}

class TMDIChild : public ui::Form {
  Q_OBJECT
 public:
  // An empty FileName makes a new character; otherwise FormCreate loads the file.
  explicit TMDIChild(const QString& fileName = {});
  ~TMDIChild() override;

  // Commits the edit being typed in, in whichever of the character's two
  // windows holds the focus. False when that commit failed (it has been
  // reported); the focus then stays in the edit, to put the text right.
  bool CommitTyping();

  // Commits the edit being typed in (here or in the item editor), then writes
  // the record to `name`, or to FileName when `name` is empty. Shows any
  // failure and returns false after it; a failed commit saves nothing.
  bool SaveCharacterData(const QString& name);

  // Replaces the record with the one `image` holds and shows it in every
  // control, as opening a file does; an open item editor follows.
  void LoadImage(std::span<const std::uint8_t> image);
  // The same from chunks, which the record's items then share.
  void LoadImage(const model::ChunkedBytes& image);

  // The save as storage read it, in its release's image type, and the view
  // every control reads and changes it through.
  storage::SaveImage Image;
  model::Character& Character() const { return *character_; }
  // The first release's record, whose items the item editor changes.
  model::CharacterRecord& Record() { return std::get<model::CharacterRecord>(Image); }
  const model::CharacterRecord& Record() const { return std::get<model::CharacterRecord>(Image); }
  // "1.10–1.14d save": the release, for the status line.
  QString ReleaseText() const;

  // Save As, for a window that must save but has no file yet (closing a new
  // character with Save). The frame owns that dialog and sets this; true
  // when the character was saved.
  std::function<bool(TMDIChild&)> OnSaveAs;

  // Reads FileName again (asking first when there are changes to lose).
  void Reload();
  // Watches FileName for changes made on disk by another program (the game):
  // read again at once when this window has no changes; otherwise the bar
  // below asks, and typing goes on (ChildWinWatch.cpp).
  void WatchFile();
  void FileChangedOnDisk();
  // Reads FileName again without asking: the changes here are given up, as
  // one undoable step "Reload". False when the file could not be read.
  bool ReloadDiscarding();
  // Lets the person choose one of the file's backups and loads it as unsaved changes.
  void LoadBackup();
  // The file's name without its folder, or the caption of a new window.
  QString ShownFileName() const;

  // Whether a save would write other bytes than DiskBytes, or an edit of
  // either window shows a text that was refused: derived, never kept.
  bool Modified() const;
  bool ShowsRefusedEntry() const;
  // Called once a change has reached the record, whichever window made it
  // (this one or its item editor): the modified mark follows the record.
  void RecordChanged();
  // A later release's item editor wrote its lists into Image: one step named
  // `step`, and the mark and the item count follow.
  void ItemsStored(const QString& step);

  QString FileName;
  // The bytes last read from or written to FileName; for a new window, its
  // blank record. Changes are counted from these. They share their chunks
  // with the history's images.
  model::ChunkedBytes DiskBytes;
  TItemWindow* ItemEditWindow = nullptr;
  storage::FileWatch DiskWatch;
  bool UpdatingActBoxes = false;
  bool UpdatingQuestBoxes = false;
  bool UpdatingStatusBoxes = false;

  // Whole images of the record, one per step (ChildWinHistory.cpp).
  model::RecordHistory History;
  // Take back the newest step, or do again the step undone last; the record
  // is read from its image and both windows show it again.
  void Undo();
  void Redo();

  // Identity and levels.
  ui::Label* Label1;
  ui::Edit* CharNameEdit;
  ui::Label* Label2;
  ui::ComboBox* DifficultyComboBox;
  ui::Label* ProgressionLabel;
  ui::Edit* ProgressionEdit;
  ui::Label* Label3;
  ui::ComboBox* ClassComboBox;
  ui::CheckBox* HardcoreCheckBox;
  ui::CheckBox* DiedCheckBox;
  ui::CheckBox* ExpansionCheckBox;
  ui::Label* Label8;
  ui::Edit* StatPointsEdit;
  ui::Label* Label4;
  ui::Edit* CharSelectLevelEdit;
  ui::Label* Label26;
  ui::Edit* LevelEdit;
  ui::Label* Label20;
  ui::Edit* ExperienceEdit;
  ui::Label* Label25;

  // Attributes, life, mana and stamina.
  ui::Panel* Panel1;
  ui::Label* Label9;
  ui::Edit* StrengthEdit;
  ui::Label* Label10;
  ui::Edit* EnergyEdit;
  ui::Label* Label11;
  ui::Edit* DexterityEdit;
  ui::Label* Label12;
  ui::Edit* VitalityEdit;
  ui::Label* Label13;
  ui::Edit* LifeEdit;
  ui::Label* Label14;
  ui::Edit* MaxLifeEdit;
  ui::Label* Label15;
  ui::Edit* ManaEdit;
  ui::Label* Label16;
  ui::Edit* MaxManaEdit;
  ui::Label* Label17;
  ui::Edit* StaminaEdit;
  ui::Label* Label18;
  ui::Edit* MaxStaminaEdit;

  // Gold, points, skills, items.
  ui::Label* Label21;
  ui::Edit* GoldPersonEdit;
  ui::Label* Label22;
  ui::Edit* GoldStashEdit;
  ui::Label* Label7;
  ui::Edit* SkillPointsEdit;
  ui::Label* Label19;
  ui::ComboBox* SkillComboBox;
  ui::Edit* SkillEdit;
  ui::Label* ItemCountCaption;
  ui::Button* ItemEditButton;

  // Acts and waypoints.
  ui::GroupBox* ActsGroupBox;
  ui::Label* Label6;
  ui::ComboBox* ActComboBox;
  ui::Label* Label5;
  ui::ComboBox* ActDifficultyComboBox;
  ui::CheckBox* ActEnabledCheckBox;
  ui::CheckBox* WayPoint1CheckBox;
  ui::CheckBox* WayPoint2CheckBox;
  ui::CheckBox* WayPoint3CheckBox;
  ui::CheckBox* WayPoint4CheckBox;
  ui::CheckBox* WayPoint5CheckBox;
  ui::CheckBox* WayPoint6CheckBox;
  ui::CheckBox* WayPoint7CheckBox;
  ui::CheckBox* WayPoint8CheckBox;
  ui::CheckBox* WayPoint9CheckBox;

  // Quest status.
  ui::GroupBox* QuestStatusGroupBox;
  ui::Label* Label24;
  ui::ComboBox* QuestSelectionComboBox;
  ui::CheckBox* QuestStartedCheckBox;
  ui::CheckBox* QuestCompleteCheckBox1;
  ui::CheckBox* QuestCompleteCheckBox2;
  ui::CheckBox* RewardCheckBox;
  ui::CheckBox* Stage1CheckBox;
  ui::CheckBox* Stage2CheckBox;
  ui::CheckBox* Stage3CheckBox;
  ui::CheckBox* Stage4CheckBox;
  ui::CheckBox* Stage5CheckBox;
  ui::CheckBox* Stage6CheckBox;
  ui::CheckBox* MultiplayerDoneCheckBox;
  ui::Button* CowButton;
  ui::Label* Label27;

  // Along the bottom while the file changed on disk under changes made here.
  ui::Panel* DiskChangeBar;
  ui::Label* DiskChangeLabel;
  ui::Button* DiskReloadButton;
  ui::Button* DiskKeepButton;
  void DiskReloadButtonClick();
  void DiskKeepButtonClick();

  // Handlers, named after control and event.
  // Asks about unsaved changes: true when the window may close (nothing to
  // save, saved, or discarded); false when the person cancelled or the save failed.
  bool FormCloseQuery();
  void FormClose();
  void CharNameEditChange();
  void DifficultyComboBoxChange();
  void CharSelectLevelEditChange();
  void LevelEditExit();

  void UpdateSkillComboBox();
  void UpdateSkillEdit();
  void SkillEditExit();

  void UpdateActCheckBoxes();
  void ActEnabledCheckBoxClick();
  void WayPoint5CheckBoxClick();

  void QuestSelectionComboBoxChange();
  void QuestStatusCheckBoxClicked();
  void CowButtonClick();

  void statsUpdated();
  void StatPointsEditExit();
  void SkillPointsEditExit();
  void ExperienceEditExit();
  void GoldPersonEditExit();
  void GoldStashEditExit();

  void StatusCheckBoxClick();
  void ProgressionEditExit();

  // Edit > Check Character (ChildWinCheck.cpp).
  void CheckCharacter();
  std::vector<model::CheckFinding> Findings() const;

  void ItemEditButtonClick();
  // "Number of items: N" from the record's ItemCount; a load into an empty place raises it.
  void ShowItemCount();

 signals:
  // A step was made, taken back or done again.
  void HistoryChanged();
  // The record is on disk at FileName (the recent files follow).
  void Saved();
  // Something to tell in the main window's status line.
  void Notice(const QString& text);

 protected:
  void FormCreate() override;

 private:
  // The designed layout (ChildWinLayout.cpp).
  void CreateControls();
  void SetTabOrder();
  // The stamina pair as designed, or widened for values in 1/256.
  void PlaceVitals(bool inFractions);
  struct VitalsPlace {
    QWidget* Control;
    QRect Designed;
    QRect Fraction;
  };
  std::array<VitalsPlace, 3> vitalsPlaces_{};
  // Each group of handlers wires its own controls, beside the handlers.
  void WireIdentityEvents();
  void WireSkillEvents();
  void WireActEvents();
  void WireQuestEvents();
  void WireStatEvents();
  void WireItemEvents();
  void WireReleaseEvents();
  void WireHistoryEvents();
  void CreateDiskChangeBar();
  void ShowDiskChangeBar(bool shown);
  // The file's bytes replace the record and are what changes count from.
  void TakeFileBytes(std::span<const std::uint8_t> bytes);
  // Fills the controls from the record, in the designed order.
  void ShowRecord();
  // Replaces the image, and the view over it.
  void SetImage(storage::SaveImage image);
  // Shows the controls of the release held, and only those (ChildWinRelease.cpp).
  void ShowReleaseControls();
  // The classes, acts, waypoints and quests the character may have.
  int ShownClassCount() const;
  int ShownActCount() const;
  // The release's numbers of the quests and waypoints of the act chosen.
  std::vector<int> QuestsOfAct() const;
  std::vector<int> WaypointsOfAct() const;
  // Before a save replaces FileName that changed on disk since it was read
  // or written here: asks. True when the save may go ahead; `onDisk` then
  // holds what the file must still hold just before it is replaced (nothing
  // to hold for another file, or none at all).
  bool MayReplaceFile(const forms::FileLook& look);
  // The same, and an open item editor builds its places again: the records it knew are gone.
  void ShowLoadedRecord();
  // The history begins at the record as it is now.
  void StartHistory();
  // The modified mark and a step for the record's image just taken.
  void MarkAndTakeStep(model::RecordImage image);
  // A step for the change that reached the record (`image` is the record's
  // now), named after the control used.
  void TakeStep(model::RecordImage image);
  void MoveThroughHistory(bool (model::RecordHistory::*can)() const,
                          const model::RecordImage& (model::RecordHistory::*move)());
  void Restore(const model::RecordImage& image);
  void GoToFinding(const model::CheckFinding& finding);
  void MendFindings(const std::vector<model::CheckFinding>& findings);
  // While a restored image is shown, showing it must not write it.
  bool RestoringRecord = false;
  // A save in a person's action took the newest step from the very bytes it
  // wrote; the look at the record when that action ends has nothing to find.
  bool SavedStepIsNewest = false;
  std::unique_ptr<model::Character> character_;
};
