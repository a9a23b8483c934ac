// The character window's undo history: a step for each change that reaches
// the record, and Undo and Redo, which read an earlier image back as opening
// a file reads one, and show it in both windows.
#include "ChildWin.h"
#include "CharacterImage.h"
#include "ScopedFlag.h"
#include "StepNames.h"
#include "itemedit.h"

namespace {

// Typing in the name commits at every key; one visit to the edit is one step.
constexpr std::uint64_t NameTyping = 1;

// An entry still being typed in the active window is the newest change: it
// commits, as leaving the edit would, before a step is taken back. False when
// its text was refused (and reported).
bool CommitPendingEntry(ui::Form* form) { return !form || !form->IsActive() || form->CommitActiveControl(); }

}  // namespace

void TMDIChild::WireHistoryEvents() {
  CharNameEdit->OnExit = [this] { History.Seal(); };
}

void TMDIChild::StartHistory() { History = model::RecordHistory(forms::StepOf(Image, &DiskBytes)); }

void TMDIChild::TakeStep(model::RecordImage image) {
  if (RestoringRecord) return;
  forms::Step step = forms::StepOfAction();
  const std::uint64_t continuation = step.Control == CharNameEdit ? NameTyping : 0;
  if (History.Commit(std::move(image), std::move(step.Name), continuation)) emit HistoryChanged();
}

void TMDIChild::Undo() { MoveThroughHistory(&model::RecordHistory::CanUndo, &model::RecordHistory::Undo); }

void TMDIChild::Redo() { MoveThroughHistory(&model::RecordHistory::CanRedo, &model::RecordHistory::Redo); }

void TMDIChild::MoveThroughHistory(bool (model::RecordHistory::*can)() const,
                                   const model::RecordImage& (model::RecordHistory::*move)()) {
  if (!CommitPendingEntry(this) || !CommitPendingEntry(ItemEditWindow)) return;
  TakeStep(forms::StepOf(Image, &History.Current().Bytes));
  if ((History.*can)()) Restore((History.*move)());
}

void TMDIChild::Restore(const model::RecordImage& image) {
  // The lists of the act panel and of the skills keep what the person chose in
  // them, so that the change taken back is in sight.
  const int actDifficulty = ActDifficultyComboBox->ItemIndex();
  const int act = ActComboBox->ItemIndex();
  const int quest = QuestSelectionComboBox->ItemIndex();
  const int skill = SkillComboBox->ItemIndex();
  {
    const ScopedFlag restoring(RestoringRecord);
    SetImage(forms::ImageOfStep(image));
    ShowLoadedRecord();
  }
  ActDifficultyComboBox->SetItemIndex(actDifficulty);
  ActComboBox->SetItemIndex(act);
  UpdateActCheckBoxes();
  if (quest >= 0 && quest < QuestSelectionComboBox->ItemCount()) {
    QuestSelectionComboBox->SetItemIndex(quest);
    QuestSelectionComboBoxChange();
  }
  if (skill >= 0) {
    SkillComboBox->SetItemIndex(skill);
    UpdateSkillEdit();
  }
  emit HistoryChanged();
}
