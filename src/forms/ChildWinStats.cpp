// Attributes, life, mana, stamina, unspent points, experience and gold.
#include <array>

#include "ChildWin.h"
#include "ControlText.h"
#include "StatText.h"
#include "model/Attributes.h"
#include "model/Identity.h"
#include "ui/Application.h"

namespace {

struct StatEdit {
  ui::Edit* TMDIChild::*Edit;
  model::StatField Field;
};

// The order in which they are committed: a failure leaves the later ones untouched.
constexpr std::array<StatEdit, 10> StatEdits = {{
    {&TMDIChild::StrengthEdit, model::StatField::Strength},
    {&TMDIChild::EnergyEdit, model::StatField::Energy},
    {&TMDIChild::DexterityEdit, model::StatField::Dexterity},
    {&TMDIChild::VitalityEdit, model::StatField::Vitality},
    {&TMDIChild::LifeEdit, model::StatField::Life},
    {&TMDIChild::MaxLifeEdit, model::StatField::MaxLife},
    {&TMDIChild::ManaEdit, model::StatField::Mana},
    {&TMDIChild::MaxManaEdit, model::StatField::MaxMana},
    {&TMDIChild::StaminaEdit, model::StatField::Stamina},
    {&TMDIChild::MaxStaminaEdit, model::StatField::MaxStamina},
}};

void CommitGold(model::CharacterRecord& record, ui::Edit& edit, model::GoldPlace place) {
  const model::GoldResult gold = model::SetGold(record, place, forms::IntegerIn(edit));
  if (gold.Limited)
    ui::Application().CurrentPrompts().Message(
        "Amount of gold can't be raised above max for your level or the game will zero it", "Gold amount too high",
        ui::MessageIcon::None);
  edit.SetText(QString::number(gold.Stored));
}

}  // namespace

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
  for (const StatEdit& stat : StatEdits) forms::CommitStat(*(this->*stat.Edit), Record, stat.Field);
}

void TMDIChild::StatPointsEditExit() {
  StatPointsEdit->SetText(QString::number(model::SetStatPoints(Record, forms::IntegerIn(*StatPointsEdit))));
}

void TMDIChild::SkillPointsEditExit() {
  SkillPointsEdit->SetText(QString::number(model::SetSkillPoints(Record, forms::IntegerIn(*SkillPointsEdit))));
}

void TMDIChild::ExperienceEditExit() {
  ExperienceEdit->SetText(QString::number(model::SetExperience(Record, forms::RealIn(*ExperienceEdit))));
}

void TMDIChild::GoldPersonEditExit() { CommitGold(Record, *GoldPersonEdit, model::GoldPlace::Person); }

void TMDIChild::GoldStashEditExit() { CommitGold(Record, *GoldStashEdit, model::GoldPlace::Stash); }
