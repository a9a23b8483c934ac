// The quest editor: eleven flags of the selected quest, and the cow-level
// preset. The flags sit at the same bits in every release.
#include <algorithm>
#include <array>

#include "ChildWin.h"
#include "ScopedFlag.h"
#include "model/Quests.h"

namespace {

struct QuestBox {
  ui::CheckBox* TMDIChild::*Box;
  int Bit;
};

// In the order the boxes are set and read.
constexpr std::array<QuestBox, 11> QuestBoxes = {{
    {&TMDIChild::QuestStartedCheckBox, model::QuestBit::Started},
    {&TMDIChild::QuestCompleteCheckBox1, model::QuestBit::CompletionFlag1},
    {&TMDIChild::QuestCompleteCheckBox2, model::QuestBit::CompletionFlag2},
    {&TMDIChild::RewardCheckBox, model::QuestBit::Reward},
    {&TMDIChild::Stage1CheckBox, model::QuestBit::Stage1},
    {&TMDIChild::Stage2CheckBox, model::QuestBit::Stage2},
    {&TMDIChild::Stage3CheckBox, model::QuestBit::Stage3},
    {&TMDIChild::Stage4CheckBox, model::QuestBit::Stage4},
    {&TMDIChild::Stage5CheckBox, model::QuestBit::Stage5},
    {&TMDIChild::Stage6CheckBox, model::QuestBit::Stage6},
    {&TMDIChild::MultiplayerDoneCheckBox, model::QuestBit::MultiplayerDone},
}};

void ShowQuestFlags(TMDIChild& window, std::uint16_t flags) {
  for (const QuestBox& quest : QuestBoxes) (window.*quest.Box)->SetChecked((flags >> quest.Bit) & 1u);
}

constexpr int FirstAct = 0;

}  // namespace

void TMDIChild::WireQuestEvents() {
  QuestSelectionComboBox->OnChange = [this] { QuestSelectionComboBoxChange(); };
  for (const QuestBox& quest : QuestBoxes) (this->*quest.Box)->OnClick = [this] { QuestStatusCheckBoxClicked(); };
  CowButton->OnClick = [this] { CowButtonClick(); };
}

void TMDIChild::QuestSelectionComboBoxChange() {
  const std::vector<int> quests = QuestsOfAct();
  const int chosen = QuestSelectionComboBox->ItemIndex();
  const std::uint16_t flags = chosen >= 0 && chosen < static_cast<int>(quests.size())
                                  ? Character().QuestFlags(ActDifficultyComboBox->ItemIndex(), quests[static_cast<std::size_t>(chosen)])
                                  : 0;
  // Without the guard the first box set would write the new quest's first
  // flag together with ten boxes still showing the previous quest.
  const ScopedFlag updating(UpdatingQuestBoxes);
  ShowQuestFlags(*this, flags);
}

void TMDIChild::QuestStatusCheckBoxClicked() {
  if (UpdatingQuestBoxes) return;
  const std::vector<int> quests = QuestsOfAct();
  const int chosen = QuestSelectionComboBox->ItemIndex();
  if (chosen < 0 || chosen >= static_cast<int>(quests.size())) return;
  // The bits no box shows stay as they were.
  const int difficulty = ActDifficultyComboBox->ItemIndex();
  const int index = quests[static_cast<std::size_t>(chosen)];
  std::uint16_t shown = 0, flags = 0;
  for (const QuestBox& quest : QuestBoxes) {
    shown |= static_cast<std::uint16_t>(1u << quest.Bit);
    if ((this->*quest.Box)->Checked()) flags |= static_cast<std::uint16_t>(1u << quest.Bit);
  }
  Character().SetQuestFlags(difficulty, index, static_cast<std::uint16_t>((Character().QuestFlags(difficulty, index) & ~shown) | flags));
}

void TMDIChild::CowButtonClick() {
  ActComboBox->SetItemIndex(FirstAct);
  UpdateActCheckBoxes();
  const std::vector<int> quests = QuestsOfAct();
  const auto cow = std::find(quests.begin(), quests.end(), Character().Release().CowLevelQuest);
  if (cow == quests.end()) return;
  QuestSelectionComboBox->SetItemIndex(static_cast<int>(cow - quests.begin()));
  // Unguarded: each box that changes writes the pair as the boxes then stand.
  ShowQuestFlags(*this, model::CowLevelFlags);
  // And once more, for the case that no box changed.
  QuestStatusCheckBoxClicked();
}
