// The class choice and the 30 skill levels named after the class.
#include "ChildWin.h"
#include "ControlText.h"
#include "StatText.h"

void TMDIChild::WireSkillEvents() {
  ClassComboBox->OnChange = [this] { UpdateSkillComboBox(); };
  SkillComboBox->OnChange = [this] { UpdateSkillEdit(); };
  SkillEdit->OnExit = [this] { SkillEditExit(); };
}

void TMDIChild::UpdateSkillComboBox() {
  const int classIndex = ClassComboBox->ItemIndex();
  // A file's class outside the list selects no class; it and the texts stay.
  if (classIndex < 0) return;
  Character().SetClass(classIndex);
  // Replacing each item in place keeps the 30 positions and leaves no skill
  // selected, so a level is never shown under a name it does not belong to.
  const std::span<const std::string_view> names = Character().Release().SkillNames(classIndex);
  for (int skill = 0; skill < static_cast<int>(names.size()); ++skill) {
    SkillComboBox->DeleteItem(skill);
    SkillComboBox->InsertItem(skill, forms::Latin1Text(names[static_cast<std::size_t>(skill)]));
  }
}

void TMDIChild::UpdateSkillEdit() {
  SkillEdit->SetText(QString::number(Character().SkillLevel(SkillComboBox->ItemIndex())));
}

void TMDIChild::SkillEditExit() {
  const int skill = SkillComboBox->ItemIndex();
  if (skill < 0) return;
  const model::ReleaseTables& release = Character().Release();
  const std::int64_t level = forms::Storable(release, release.SkillLevel, forms::IntegerIn(*SkillEdit));
  SkillEdit->SetText(QString::number(Character().SetSkillLevel(skill, level)));
}
