// The class choice and the 30 skill levels named after the class.
#include "ChildWin.h"
#include "ControlText.h"
#include "model/Skills.h"

void TMDIChild::WireSkillEvents() {
  ClassComboBox->OnChange = [this] { UpdateSkillComboBox(); };
  SkillComboBox->OnChange = [this] { UpdateSkillEdit(); };
  SkillEdit->OnExit = [this] { SkillEditExit(); };
}

void TMDIChild::UpdateSkillComboBox() {
  const int classIndex = ClassComboBox->ItemIndex();
  // A file's ClassId outside the list selects no class; it and the texts stay.
  if (classIndex < 0) return;
  model::SetClass(Record, classIndex);
  // Replacing each item in place keeps the 30 positions and leaves no skill
  // selected, so a level is never shown under a name it does not belong to.
  for (int skill = 0; skill < static_cast<int>(model::SkillCount); ++skill) {
    SkillComboBox->DeleteItem(skill);
    SkillComboBox->InsertItem(skill, forms::Latin1Text(model::SkillName(classIndex, skill)));
  }
}

void TMDIChild::UpdateSkillEdit() {
  SkillEdit->SetText(QString::number(model::GetSkillLevel(Record, SkillComboBox->ItemIndex())));
}

void TMDIChild::SkillEditExit() {
  const int skill = SkillComboBox->ItemIndex();
  if (skill < 0) return;
  SkillEdit->SetText(QString::number(model::SetSkillLevel(Record, skill, forms::IntegerIn(*SkillEdit))));
}
