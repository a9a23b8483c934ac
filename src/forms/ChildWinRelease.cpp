// What the character window shows of the release it holds: the controls of
// the fields the release has, and only those; the classes and acts of the
// character; its status bits and acts completed, where the release keeps
// them. The release's tables answer every question here.
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ChildWin.h"
#include "ControlText.h"
#include "ScopedFlag.h"
#include "ui/Hint.h"

namespace {

// Indexed by the act from 0, so ShownActCount must not exceed five.
constexpr std::array<const char*, 5> ActNames{"I", "II", "III", "IV", "V"};

// A pointer to member names the box without a window, so one constant table serves all character
// windows.
struct StatusBox {
  ui::CheckBox* TMDIChild::*Box;
  model::CharacterStatus Status;
};

// Sized by the number of statuses. A status added to the model without a row here would leave a
// null member pointer in the last place, which WireReleaseEvents would follow.
constexpr std::array<StatusBox, model::CharacterStatusCount> StatusBoxes{{
    {&TMDIChild::HardcoreCheckBox, model::CharacterStatus::Hardcore},
    {&TMDIChild::DiedCheckBox, model::CharacterStatus::Died},
    {&TMDIChild::ExpansionCheckBox, model::CharacterStatus::Expansion},
}};

// A string_view need not end in a zero, so its length is passed along.
QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Statuses is indexed by the value of the enum, so the two have to keep the same order.
bool HasStatus(const model::ReleaseTables& release, model::CharacterStatus status) {
  return release.Statuses[static_cast<std::size_t>(status)];
}

// Fills a list with `count` items from `name`, keeping the choice where it still fits.
template <typename Name>
void ShowItems(ui::ComboBox* combo, int count, Name name) {
  // A list that already shows the same texts is left alone, choice included. This is the usual
  // case when a click on a status box runs ShowReleaseControls again.
  if (combo->ItemCount() == count) {
    bool same = true;
    for (int i = 0; i < count && same; ++i) same = combo->itemText(i) == name(i);
    if (same) return;
  }
  // Read before clearing, which would lose it.
  const int chosen = combo->ItemIndex();
  combo->ClearItems();
  for (int i = 0; i < count; ++i) combo->AddItem(name(i));
  // The choice is kept by position, not by text. Cut from five items to four, position 3 stays
  // chosen, while position 4 becomes -1, no choice.
  combo->SetItemIndex(chosen < count ? chosen : -1);
}

}  // namespace

QString TMDIChild::ReleaseText() const { return TextOf(Character().Release().Name) + " save"; }

// Only a release that has the expansion bit can be cut to the classic classes, and only while the
// character's bit is clear. The count bounds the index into release.Classes, so the classic
// classes must come first in that table.
int TMDIChild::ShownClassCount() const {
  const model::ReleaseTables& release = Character().Release();
  const bool classic =
      HasStatus(release, model::CharacterStatus::Expansion) && !Character().Status(model::CharacterStatus::Expansion);
  return static_cast<int>(classic ? release.ClassicClassCount : release.Classes.size());
}

// The same rule for acts.
int TMDIChild::ShownActCount() const {
  const model::ReleaseTables& release = Character().Release();
  const bool classic =
      HasStatus(release, model::CharacterStatus::Expansion) && !Character().Status(model::CharacterStatus::Expansion);
  return classic ? release.ClassicActCount : release.ActCount;
}

// Runs again after each click on a status box, so its steps have to bear repeating.
void TMDIChild::ShowReleaseControls() {
  const model::Character& character = Character();
  const model::ReleaseTables& release = character.Release();
  // A label and its control share a row, so that they appear and disappear together.
  const std::pair<std::vector<QWidget*>, bool> shown[] = {
      {{Label2, DifficultyComboBox}, release.HasDifficultyAllowed},
      {{ProgressionLabel, ProgressionEdit}, release.HasProgression},
      {{HardcoreCheckBox}, HasStatus(release, model::CharacterStatus::Hardcore)},
      {{DiedCheckBox}, HasStatus(release, model::CharacterStatus::Died)},
      {{ExpansionCheckBox}, HasStatus(release, model::CharacterStatus::Expansion)},
      {{ActEnabledCheckBox}, release.HasActAccess},
  };
  for (const auto& [controls, on] : shown)
    for (QWidget* control : controls) control->setVisible(on);
  PlaceVitals(release.VitalsIn256ths);

  {
    // Setting a box can call its click handler. Without the guard StatusCheckBoxClick would run
    // while the later boxes still show old states, and write those into the character. The block
    // ends the guard before the lists are filled.
    const ScopedFlag updating(UpdatingStatusBoxes);
    for (const StatusBox& status : StatusBoxes)
      if (HasStatus(release, status.Status)) (this->*status.Box)->SetChecked(character.Status(status.Status));
  }
  // The counts come from the bit stored in the character and not from the check box, so a refused
  // tick leaves both lists as they were.
  ShowItems(ClassComboBox, ShownClassCount(),
            [&](int c) { return forms::Latin1Text(release.Classes[static_cast<std::size_t>(c)]); });
  ShowItems(ActComboBox, ShownActCount(), [](int act) { return QString(ActNames[static_cast<std::size_t>(act)]); });

  // A save made and never played holds no stats, skills, acts or quests.
  for (QWidget* part : std::initializer_list<QWidget*>{Panel1, ActsGroupBox, StatPointsEdit, SkillPointsEdit,
                                                     SkillComboBox, SkillEdit, LevelEdit, ExperienceEdit,
                                                     GoldPersonEdit, GoldStashEdit})
    part->setEnabled(character.HasProgress());

  // Where items cannot be edited the button stays visible but disabled, and its hint gives the
  // reason.
  ItemEditButton->setEnabled(release.EditsItems);
  ui::SetHint(ItemEditButton,
              release.EditsItems ? QString()
                                 : "Items carried unchanged|Verdanex does not edit the items of a " + ReleaseText() +
                                       ": they are carried unchanged.",
              !release.EditsItems);
}

// One handler does for all the boxes, since it finds what changed by comparing them with the
// character.
void TMDIChild::WireReleaseEvents() {
  for (const StatusBox& status : StatusBoxes) (this->*status.Box)->OnClick = [this] { StatusCheckBoxClick(); };
  ProgressionEdit->OnExit = [this] { ProgressionEditExit(); };
}

void TMDIChild::StatusCheckBoxClick() {
  if (UpdatingStatusBoxes) return;
  try {
    // Only a box that differs from the character is written, and boxes of statuses the release
    // lacks are passed over.
    for (const StatusBox& status : StatusBoxes)
      if (HasStatus(Character().Release(), status.Status) &&
          (this->*status.Box)->Checked() != Character().Status(status.Status))
        Character().SetStatus(status.Status, (this->*status.Box)->Checked());
  } catch (...) {
    ShowReleaseControls();  // a refused bit shows as it stays
    // The caller still learns of the refusal, after the boxes are right again.
    throw;
  }
  // The expansion bit decides the classes and acts a character may have.
  ShowReleaseControls();
  // Comes after the lists are refilled, because a shorter act list may have dropped the chosen
  // act.
  UpdateActCheckBoxes();
}

// The text is replaced by what SetProgression returns. If reading or storing throws, the typed
// text stays.
void TMDIChild::ProgressionEditExit() {
  ProgressionEdit->SetText(QString::number(Character().SetProgression(forms::IntegerIn(*ProgressionEdit))));
}
