// The act panel: act access and the waypoints of one difficulty and act, as
// the release names them.
#include <array>

#include "ChildWin.h"
#include "ControlText.h"
#include "ScopedFlag.h"

namespace {

// Box k shows the act's k-th waypoint; the acts have at most nine.
constexpr std::array<ui::CheckBox* TMDIChild::*, 9> WaypointBoxes = {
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

std::vector<int> TMDIChild::WaypointsOfAct() const {
  std::vector<int> waypoints;
  const std::span<const model::WaypointEntry> all = Character().Release().Waypoints;
  for (std::size_t w = 0; w < all.size(); ++w)
    if (all[w].Act == ActComboBox->ItemIndex()) waypoints.push_back(static_cast<int>(w));
  return waypoints;
}

std::vector<int> TMDIChild::QuestsOfAct() const {
  std::vector<int> quests;
  const std::span<const model::QuestEntry> all = Character().Release().Quests;
  for (std::size_t q = 0; q < all.size(); ++q)
    if (all[q].Act == ActComboBox->ItemIndex()) quests.push_back(static_cast<int>(q));
  return quests;
}

void TMDIChild::UpdateActCheckBoxes() {
  {
    // The boxes fire their clicks as they are set; those must not write the
    // half-built display back into the record.
    const ScopedFlag updating(UpdatingActBoxes);
    // A new window has chosen neither; the panel then starts at the first of each.
    if (ActDifficultyComboBox->ItemIndex() < 0) ActDifficultyComboBox->SetItemIndex(0);
    if (ActComboBox->ItemIndex() < 0) ActComboBox->SetItemIndex(0);
    const model::Character& character = Character();
    const int difficulty = ActDifficultyComboBox->ItemIndex();
    const int act = ActComboBox->ItemIndex();
    // A release that opens each act on its own shows whether this one is.
    const bool enabled = !character.Release().HasActAccess || character.ActOpen(difficulty, act);

    ActEnabledCheckBox->SetChecked(enabled);
    const std::vector<int> waypoints = WaypointsOfAct();
    for (std::size_t k = 0; k < WaypointBoxes.size(); ++k) {
      ui::CheckBox* box = this->*WaypointBoxes[k];
      const bool shown = k < waypoints.size();
      box->setEnabled(enabled);
      box->setVisible(shown);
      box->SetChecked(shown && character.Waypoint(difficulty, waypoints[k]));
      if (shown) box->SetCaption(forms::Latin1Text(character.Release().Waypoints[static_cast<std::size_t>(waypoints[k])].Name));
    }

    QuestSelectionComboBox->ClearItems();
    for (int quest : QuestsOfAct())
      QuestSelectionComboBox->AddItem(forms::Latin1Text(character.Release().Quests[static_cast<std::size_t>(quest)].Name));
    QuestSelectionComboBox->SetItemIndex(0);
  }
  QuestSelectionComboBoxChange();
}

void TMDIChild::ActEnabledCheckBoxClick() {
  if (UpdatingActBoxes) return;
  Character().SetActOpen(ActDifficultyComboBox->ItemIndex(), ActComboBox->ItemIndex(), ActEnabledCheckBox->Checked());
  UpdateActCheckBoxes();
}

void TMDIChild::WayPoint5CheckBoxClick() {
  if (UpdatingActBoxes) return;
  const std::vector<int> waypoints = WaypointsOfAct();
  for (std::size_t k = 0; k < waypoints.size(); ++k)
    Character().SetWaypoint(ActDifficultyComboBox->ItemIndex(), waypoints[k], (this->*WaypointBoxes[k])->Checked());
}
