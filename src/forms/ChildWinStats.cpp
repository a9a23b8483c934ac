// Attributes, life, mana, stamina, unspent points, experience and gold.
#include <array>

#include "ChildWin.h"
#include "ControlText.h"
#include "StatText.h"
#include "ui/Application.h"

namespace {

// Ties an edit to the stat it holds, so that wiring and committing can both loop over one table.
struct StatEdit {
  ui::Edit* TMDIChild::*Edit;
  model::CharacterStat Stat;
};

// The order in which they are committed: a failure leaves the later ones untouched.
constexpr std::array<StatEdit, 10> StatEdits = {{
    {&TMDIChild::StrengthEdit, model::CharacterStat::Strength},
    {&TMDIChild::EnergyEdit, model::CharacterStat::Energy},
    {&TMDIChild::DexterityEdit, model::CharacterStat::Dexterity},
    {&TMDIChild::VitalityEdit, model::CharacterStat::Vitality},
    {&TMDIChild::LifeEdit, model::CharacterStat::Life},
    {&TMDIChild::MaxLifeEdit, model::CharacterStat::MaxLife},
    {&TMDIChild::ManaEdit, model::CharacterStat::Mana},
    {&TMDIChild::MaxManaEdit, model::CharacterStat::MaxMana},
    {&TMDIChild::StaminaEdit, model::CharacterStat::Stamina},
    {&TMDIChild::MaxStaminaEdit, model::CharacterStat::MaxStamina},
}};

// A release that cuts gold to a limit as it is stored says so.
void CommitGold(model::Character& character, ui::Edit& edit, model::CharacterStat place) {
  // Kept as typed, to be compared below with what was stored.
  const std::int64_t typed = forms::IntegerIn(edit);
  const model::ValueRange stored = character.Release().Stored[static_cast<std::size_t>(place)];
  // The amount can change twice: Storable fits it to the range of the field, and SetStat returns
  // what the character really keeps.
  const std::int64_t kept = character.SetStat(place, forms::Storable(character.Release(), stored, typed));
  // Comparing with the typed number notices either change. If 50000 were typed and 10000 kept, the
  // message appears and the edit then shows 10000.
  if (kept != typed)
    ui::Application().CurrentPrompts().Message(
        "Amount of gold can't be raised above max for your level or the game will zero it", "Gold amount too high",
        ui::MessageIcon::None);
  // Shown from the character, so the edit never keeps an amount that was not stored.
  forms::ShowStat(edit, character, place);
}

}  // namespace

// The ten edits of the table share one handler; the points, experience and gold edits are each
// committed alone.
void TMDIChild::WireStatEvents() {
  for (const StatEdit& stat : StatEdits) (this->*stat.Edit)->OnExit = [this] { statsUpdated(); };
  StatPointsEdit->OnExit = [this] { StatPointsEditExit(); };
  SkillPointsEdit->OnExit = [this] { SkillPointsEditExit(); };
  ExperienceEdit->OnExit = [this] { ExperienceEditExit(); };
  GoldPersonEdit->OnExit = [this] { GoldPersonEditExit(); };
  GoldStashEdit->OnExit = [this] { GoldStashEditExit(); };
}

// Whichever of the ten was left, all ten are committed again.
void TMDIChild::statsUpdated() {
  // Edits nobody touched pass through CommitStat too, so their texts must match the character
  // before any of the ten is left.
  for (const StatEdit& stat : StatEdits) forms::CommitStat(*(this->*stat.Edit), Character(), stat.Stat);
}

// Not in StatEdits, so leaving an attribute does not commit the unspent points.
void TMDIChild::StatPointsEditExit() { forms::CommitStat(*StatPointsEdit, Character(), model::CharacterStat::StatPoints); }

void TMDIChild::SkillPointsEditExit() {
  forms::CommitStat(*SkillPointsEdit, Character(), model::CharacterStat::SkillPoints);
}

void TMDIChild::ExperienceEditExit() { forms::CommitStat(*ExperienceEdit, Character(), model::CharacterStat::Experience); }

// Both gold edits go through CommitGold instead of CommitStat, for the message about a changed
// amount.
void TMDIChild::GoldPersonEditExit() { CommitGold(Character(), *GoldPersonEdit, model::CharacterStat::GoldOnPerson); }

void TMDIChild::GoldStashEditExit() { CommitGold(Character(), *GoldStashEdit, model::CharacterStat::GoldInStash); }
