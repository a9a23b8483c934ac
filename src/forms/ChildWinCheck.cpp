// Check Character: the release's rules run over the bytes a save would write
// now, each finding one line of a list; Go to puts the focus on the control
// of the finding's field, Fix stores the one value that answers each finding
// that has one, as one step.
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ChildWin.h"
#include "CharacterImage.h"
#include "ScopedFlag.h"
#include "StepNames.h"
#include "model/CharacterChecks.h"
#include "ui/Application.h"

namespace {

// A field of the findings and its control, by object name; the label's
// words are the control's step name.
struct CheckedField {
  std::string_view Key;
  const char* Control;
  // What a mend stores into: a stat, or else the select-screen level.
  std::optional<model::CharacterStat> Stat;
};

using S = model::CharacterStat;
constexpr std::array<CheckedField, 18> CheckedFields{{
    {"name", "CharNameEdit", {}},
    {"class", "ClassComboBox", {}},
    {"level", "LevelEdit", {}},
    {"charSelectLevel", "CharSelectLevelEdit", {}},
    {"experience", "ExperienceEdit", S::Experience},
    {"gold.person", "GoldPersonEdit", S::GoldOnPerson},
    {"gold.stash", "GoldStashEdit", S::GoldInStash},
    {"statPoints", "StatPointsEdit", {}},
    {"skillPoints", "SkillPointsEdit", {}},
    {"strength", "StrengthEdit", {}},
    {"energy", "EnergyEdit", {}},
    {"dexterity", "DexterityEdit", {}},
    {"vitality", "VitalityEdit", {}},
    {"life", "LifeEdit", {}},
    {"maxLife", "MaxLifeEdit", {}},
    {"mana", "ManaEdit", {}},
    {"maxMana", "MaxManaEdit", {}},
    {"progression", "ProgressionEdit", {}},
}};

constexpr std::string_view SkillsKey = "skills.";

const CheckedField* FieldOf(const model::CheckFinding& finding) {
  for (const CheckedField& field : CheckedFields)
    if (field.Key == finding.Field) return &field;
  return nullptr;
}

QString TextOf(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QWidget* ControlOf(const TMDIChild& window, const CheckedField& field) {
  return window.findChild<QWidget*>(QString::fromLatin1(field.Control));
}

QString ShownField(const TMDIChild& window, const model::CheckFinding& finding) {
  if (const CheckedField* field = FieldOf(finding)) return TextOf(forms::NameOfControl(ControlOf(window, *field)));
  if (finding.Field.starts_with(SkillsKey)) return TextOf(forms::NameOfControl(window.SkillEdit));
  return TextOf(finding.Field);
}

}  // namespace

std::vector<model::CheckFinding> TMDIChild::Findings() const {
  return model::CheckSave(forms::SavedBytes(Image));
}

void TMDIChild::CheckCharacter() {
  // What is being typed is part of the character checked.
  if (!CommitTyping()) return;
  for (;;) {
    const std::vector<model::CheckFinding> findings = Findings();
    if (findings.empty()) {
      ui::Application().CurrentPrompts().Message(
          ShownFileName() + ": nothing found that the game would refuse or that play cannot reach.",
          "Check Character", ui::MessageIcon::None);
      return;
    }
    ui::ListChoice choice{.Caption = "Check Character",
                          .Text = ShownFileName() + ", " + ReleaseText() +
                                  ". Go to puts the focus on a finding's field; Fix stores the one right value "
                                  "of each finding that has one, as one step you can undo.",
                          .Columns = {"Kind", "Field", "Finding"},
                          .ChooseButton = "&Go to",
                          .OtherButton = "&Fix",
                          .OtherEnabled = false,
                          .CancelButton = "&Close"};
    for (const model::CheckFinding& finding : findings) {
      choice.Rows.push_back({finding.Rating == model::Severity::Fault ? "Fault" : "Warning", ShownField(*this, finding),
                             TextOf(finding.Text)});
      if (finding.Mend) choice.OtherEnabled = true;
    }
    const ui::ListAnswer answer = ui::Application().CurrentPrompts().ChooseOrAct(choice);
    if (answer.Row) GoToFinding(findings[static_cast<std::size_t>(*answer.Row)]);
    if (!answer.Other) return;
    MendFindings(findings);
  }
}

void TMDIChild::GoToFinding(const model::CheckFinding& finding) {
  if (finding.Field.starts_with(SkillsKey)) {
    const int skill = std::stoi(finding.Field.substr(SkillsKey.size()));
    SkillComboBox->SetItemIndex(skill);
    UpdateSkillEdit();
    SetActiveControl(SkillEdit);
    return;
  }
  if (const CheckedField* field = FieldOf(finding))
    if (QWidget* control = ControlOf(*this, *field); control && control->isVisible()) SetActiveControl(control);
}

void TMDIChild::MendFindings(const std::vector<model::CheckFinding>& findings) {
  for (const model::CheckFinding& finding : findings) {
    const CheckedField* field = FieldOf(finding);
    if (!finding.Mend || !field) continue;
    if (field->Stat) Character().SetStat(*field->Stat, *finding.Mend);
    else Character().SetSelectLevel(*finding.Mend);
  }
  // The controls show the mended character; showing it writes nothing.
  const int act = ActComboBox->ItemIndex(), actDifficulty = ActDifficultyComboBox->ItemIndex();
  {
    const ScopedFlag showing(RestoringRecord);
    ShowRecord();
  }
  ActDifficultyComboBox->SetItemIndex(actDifficulty);
  ActComboBox->SetItemIndex(act);
  UpdateActCheckBoxes();
}
