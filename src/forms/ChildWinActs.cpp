// The act panel: act access and the waypoints of one difficulty and act.
#include <array>

#include "ChildWin.h"
#include "ControlText.h"
#include "ScopedFlag.h"
#include "model/ActsWaypoints.h"
#include "model/Quests.h"

namespace {

// Box k shows waypoint k, bit k-1 of the act's bits.
constexpr std::array<ui::CheckBox* TMDIChild::*, model::MaxWaypointsPerAct> WaypointBoxes = {
    &TMDIChild::WayPoint1CheckBox, &TMDIChild::WayPoint2CheckBox, &TMDIChild::WayPoint3CheckBox,
    &TMDIChild::WayPoint4CheckBox, &TMDIChild::WayPoint5CheckBox, &TMDIChild::WayPoint6CheckBox,
    &TMDIChild::WayPoint7CheckBox, &TMDIChild::WayPoint8CheckBox, &TMDIChild::WayPoint9CheckBox,
};

}  // namespace

void TMDIChild::WireActEvents() {
  ActComboBox->OnChange = [this] { UpdateActCheckBoxes(); };
  ActDifficultyComboBox->OnChange = [this] { UpdateActCheckBoxes(); };
  ActEnabledCheckBox->OnClick = [this] { ActEnabledCheckBoxClick(); };
  for (auto box : WaypointBoxes) (this->*box)->OnClick = [this] { WayPoint5CheckBoxClick(); };
}

void TMDIChild::UpdateActCheckBoxes() {
  {
    // The boxes fire their clicks as they are set; those must not write the
    // half-built display back into the record.
    const ScopedFlag updating(UpdatingActBoxes);
    // A new window has chosen neither; the panel then starts at the first of each.
    if (ActDifficultyComboBox->ItemIndex() < 0) ActDifficultyComboBox->SetItemIndex(0);
    if (ActComboBox->ItemIndex() < 0) ActComboBox->SetItemIndex(0);
    const int difficulty = ActDifficultyComboBox->ItemIndex();
    const int act = ActComboBox->ItemIndex();
    const bool enabled = model::IsActEnabled(Record, difficulty, act);
    const std::uint32_t bits = model::GetWaypointBits(Record, difficulty, act);

    ActEnabledCheckBox->SetChecked(enabled);
    const int shown = model::WaypointCount(act);
    for (int k = 0; k < model::MaxWaypointsPerAct; ++k) {
      ui::CheckBox* box = this->*WaypointBoxes[k];
      box->setEnabled(enabled);
      box->setVisible(k < shown);
      // Hidden boxes hold their bits too, so a write stores them back unchanged.
      box->SetChecked((bits >> k) & 1u);
      if (k < shown) box->SetCaption(forms::Latin1Text(model::WaypointName(act, k)));
    }

    QuestSelectionComboBox->ClearItems();
    for (int quest = 0; quest < model::QuestCount(act); ++quest)
      QuestSelectionComboBox->AddItem(forms::Latin1Text(model::QuestName(act, quest)));
    QuestSelectionComboBox->SetItemIndex(0);
  }
  QuestSelectionComboBoxChange();
}

void TMDIChild::ActEnabledCheckBoxClick() {
  if (UpdatingActBoxes) return;
  model::SetActEnabled(Record, ActDifficultyComboBox->ItemIndex(), ActComboBox->ItemIndex(),
                       ActEnabledCheckBox->Checked());
  UpdateActCheckBoxes();
}

void TMDIChild::WayPoint5CheckBoxClick() {
  if (UpdatingActBoxes) return;
  std::uint32_t bits = 0;
  for (int k = 0; k < model::MaxWaypointsPerAct; ++k)
    if ((this->*WaypointBoxes[k])->Checked()) bits |= 1u << k;
  model::SetWaypointBits(Record, ActDifficultyComboBox->ItemIndex(), ActComboBox->ItemIndex(), bits);
}
