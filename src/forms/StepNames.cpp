/*
 * Finds the words for a change by looking up a control's object name in a fixed table.
 * StepOfAction goes through the sources of the person's action in order and takes the first that
 * has a name, while NameOfControl answers for a single control; both rely on StepNameOf. The table
 * is tied to the controls by text alone, so a control renamed elsewhere but not here loses its
 * name with no error.
 */
#include "StepNames.h"

#include <QObject>
#include <QString>
#include <array>
#include <utility>
#include <string_view>

#include "ui/CheckBox.h"
#include "ui/Events.h"

namespace {

struct StepName {
  std::string_view Control;  // object name
  const char* Step;          // nothing: a box whose caption names it (a waypoint)
};

// The controls and commands that change a record. The controls the person only
// looks with (act, difficulty and quest lists, grids, shapes) make no step.
constexpr std::array StepNames = std::to_array<StepName>({
    // character window
    {"CharNameEdit", "Character Name"},
    {"DifficultyComboBox", "Difficulty allowed"},
    {"ClassComboBox", "Class"},
    {"StatPointsEdit", "Available Stat Points"},
    {"CharSelectLevelEdit", "Level shown on char select screen"},
    {"LevelEdit", "Level"},
    {"ExperienceEdit", "Experience"},
    {"StrengthEdit", "Strength"},
    {"EnergyEdit", "Energy"},
    {"DexterityEdit", "Dexterity"},
    {"VitalityEdit", "Vitality"},
    {"LifeEdit", "Life"},
    {"MaxLifeEdit", "MaxLife"},
    {"ManaEdit", "Mana"},
    {"MaxManaEdit", "MaxMana"},
    {"StaminaEdit", "Stamina"},
    {"MaxStaminaEdit", "MaxStamina"},
    {"GoldPersonEdit", "Gold on person"},
    {"GoldStashEdit", "Gold in stash"},
    {"SkillPointsEdit", "Available Skill Points"},
    {"SkillEdit", "Skill level"},
    {"ActEnabledCheckBox", "Act enabled"},
    {"WayPoint1CheckBox", nullptr},
    {"WayPoint2CheckBox", nullptr},
    {"WayPoint3CheckBox", nullptr},
    {"WayPoint4CheckBox", nullptr},
    {"WayPoint5CheckBox", nullptr},
    {"WayPoint6CheckBox", nullptr},
    {"WayPoint7CheckBox", nullptr},
    {"WayPoint8CheckBox", nullptr},
    {"WayPoint9CheckBox", nullptr},
    {"QuestStartedCheckBox", "Quest Started"},
    {"QuestCompleteCheckBox1", "Completion Flag 1"},
    {"QuestCompleteCheckBox2", "Completion Flag 2"},
    {"RewardCheckBox", "Return for reward"},
    {"Stage1CheckBox", "Stage 1"},
    {"Stage2CheckBox", "Stage 2"},
    {"Stage3CheckBox", "Stage 3"},
    {"Stage4CheckBox", "Stage 4"},
    {"Stage5CheckBox", "Stage 5"},
    {"Stage6CheckBox", "Stage 6"},
    {"MultiplayerDoneCheckBox", "Quest Completed (multiplayer)"},
    {"ProgressionEdit", "Acts completed"},
    {"HardcoreCheckBox", "Hardcore"},
    {"DiedCheckBox", "Has died"},
    {"ExpansionCheckBox", "Expansion"},
    {"CowButton", "COW LEVEL"},
    // item editor
    {"CurrentDurabilityEdit", "Durability"},
    {"MaxDurabilityEdit", "Max durability"},
    {"QuantityEdit", "Quantity"},
    {"SocketedCheckBox", "Socketed"},
    {"IdentifiedCheckBox", "Identified"},
    {"RowsEdit", "Rows"},
    {"ColumnsEdit", "Columns"},
    {"ItemDescriptionEdit", "Item Description"},
    {"LoadButton", "Load item"},
    // main window
    {"FileReloadItem", "Reload"},
    {"FileBackupsItem", "Load backup"},
    {"CheckCharacterItem", "Check Character"},
});

// Gives an empty string for a control that is not in the table, and also for an entry without a
// Step whose control is not a ui::CheckBox: the loop then simply runs out.
std::string StepNameOf(const QObject* control) {
  // Kept in a local because the string_view made in the loop points into its bytes.
  const QByteArray name = control->objectName().toUtf8();
  for (const StepName& entry : StepNames) {
    // The whole name must match, case included, so "LifeEdit" does not find "MaxLifeEdit".
    if (entry.Control != std::string_view(name.constData(), static_cast<std::size_t>(name.size()))) continue;
    if (entry.Step) return entry.Step;
    // The caption is read at each call, so one box can name different steps as its caption
    // changes.
    if (auto* box = qobject_cast<const ui::CheckBox*>(control)) return box->Caption().toStdString();
  }
  return {};
}

}  // namespace

namespace forms {

// A null control is accepted and has no name.
std::string NameOfControl(const QObject* control) { return control ? StepNameOf(control) : std::string(); }

Step StepOfAction() {
  // With several named sources the order of ActionSources decides; unnamed ones are passed over.
  for (const QObject* source : ui::ActionSources())
    if (std::string name = StepNameOf(source); !name.empty()) return {std::move(name), source};
  // The null Control tells the caller that no particular control stands behind the name.
  return {"Change", nullptr};
}

}  // namespace forms
