// verdanex-cli's set gives the bytes that the same edit made in the character
// window gives: a person types, picks and clicks in the real window, set
// applies FIELD=VALUE to the same save, and the two records must agree.
#include <QLocale>
#include <functional>

#include "CharacterWindowFixture.h"
#include "RecordIo.h"
#include "core/SaveEdits.h"

using namespace fixture;

namespace {

// Makes each edit twice from the same save, once through cli::ApplyEdit on a decoded record and
// once through the controls of a real window, and requires identical bytes. The table pairs the
// assignments with the actions of a person, and one loop runs both sides and compares the images.
// The test sets the default locale, which the whole process shares, so TearDown puts the system's
// back for the tests that follow.
class SetLikeTheWindow : public CharacterWindowTest {
 protected:
  void TearDown() override {
    QLocale::setDefault(QLocale::system());
    CharacterWindowTest::TearDown();
  }
};

// Both members describe one edit; several assignments are applied in order to the same record.
struct WindowEdit {
  std::vector<std::string> Assignments;
  std::function<void(TMDIChild&)> ByPerson;
};

// The act and waypoint boxes show the act selected here, so it has to be chosen before one of them
// is clicked. Both indexes count from zero: 1, 2 is Nightmare, Act III.
void ShowAct(TMDIChild& window, int difficulty, int act) {
  uitest::PickWithKeyboard(window.ActDifficultyComboBox, difficulty);
  uitest::PickWithKeyboard(window.ActComboBox, act);
}

TEST_F(SetLikeTheWindow, GivesTheBytesOfTheSameEditsMadeByAPerson) {
  // The window reads experience with the regional separator, set with a full stop.
  QLocale::setDefault(QLocale::c());
  // The starting values leave each edit something to change. The act, quest and waypoint bits to
  // be switched on start clear, and stat points and experience are present so that setting them to
  // 0 has an effect.
  const SaveFile file = SaveFile()
                            .Vitals(Level, 4)
                            .With(Optional::StatPoints, 5)
                            .With(Optional::Experience, 1000)
                            .Byte(ActAccess(1, 2), 0)
                            .Word(QuestPair(0, 0, 0), 0)
                            .Dword(WaypointWord(2), 0xC0000000);
  // The text is the same on both sides, with its leading spaces, "$" or fraction, so the two ways
  // of reading it are compared as well as the writing.
  const WindowEdit edits[] = {
      {{"name=Conan"}, [](TMDIChild& w) { uitest::TypeInto(w.CharNameEdit, "Conan"); }},
      {{"difficultyAllowed=Hell"}, [](TMDIChild& w) { uitest::PickWithKeyboard(w.DifficultyComboBox, 2); }},
      {{"class=Paladin"}, [](TMDIChild& w) { uitest::PickWithKeyboard(w.ClassComboBox, 3); }},
      {{"charSelectLevel=-1"}, [](TMDIChild& w) { uitest::CommitText(w.CharSelectLevelEdit, "-1"); }},
      {{"level=$10"}, [](TMDIChild& w) { uitest::CommitText(w.LevelEdit, "$10"); }},
      {{"strength=  25", "stamina=300"},
       [](TMDIChild& w) {
         uitest::CommitText(w.StrengthEdit, "  25");
         uitest::CommitText(w.StaminaEdit, "300");
       }},
      {{"statPoints=0"}, [](TMDIChild& w) { uitest::CommitText(w.StatPointsEdit, "0"); }},
      {{"skillPoints=3"}, [](TMDIChild& w) { uitest::CommitText(w.SkillPointsEdit, "3"); }},
      {{"experience=12.9"}, [](TMDIChild& w) { uitest::CommitText(w.ExperienceEdit, "12.9"); }},
      {{"experience=0"}, [](TMDIChild& w) { uitest::CommitText(w.ExperienceEdit, "0"); }},
      {{"gold.person=1000"}, [](TMDIChild& w) { uitest::CommitText(w.GoldPersonEdit, "1000"); }},
      {{"gold.stash=2000000"}, [](TMDIChild& w) { uitest::CommitText(w.GoldStashEdit, "2000000"); }},
      {{"skills.jab=7"},
       [](TMDIChild& w) {
         // The edit belongs to the skill picked in the list, so the pick comes before the typing.
         uitest::PickWithKeyboard(w.SkillComboBox, 4);
         uitest::CommitText(w.SkillEdit, "7");
       }},
      {{"acts.nightmare.act3=true"},
       [](TMDIChild& w) {
         ShowAct(w, 1, 2);
         uitest::Click(w.ActEnabledCheckBox);
       }},
      {{"acts.normal.act1=false"}, [](TMDIChild& w) { uitest::Click(w.ActEnabledCheckBox); }},
      {{"waypoints.hell.act4.riverOfFlame=true"},
       [](TMDIChild& w) {
         ShowAct(w, 2, 3);
         uitest::Click(w.WayPoint3CheckBox);
       }},
      {{"quests.normal.act1.denOfEvil.completed=true", "quests.normal.act1.denOfEvil.stage4=true"},
       [](TMDIChild& w) {
         // No act or quest is picked first, because the window opens on the first quest of Normal,
         // Act I.
         uitest::Click(w.QuestCompleteCheckBox1);
         uitest::Click(w.Stage4CheckBox);
       }},
  };

  for (const WindowEdit& edit : edits) {
    SCOPED_TRACE(edit.Assignments.front());
    // Both sides start from a fresh Build, so no edit carries over: the change to Paladin does not
    // affect the later skill edit.
    model::CharacterRecord bySet = Read(file.Build());
    for (const std::string& assignment : edit.Assignments) cli::ApplyEdit(bySet, assignment);

    Open(file);
    edit.ByPerson(*window_);
    // The record is encoded again so that whole files are compared, which also catches a stray
    // change outside the edited field.
    EXPECT_EQ(ChangedOffsets(Image(), model::EncodeCharacterRecord(bySet)), Offsets{});
    // Two sides that both did nothing would agree as well, so the window must also differ from the
    // starting file.
    EXPECT_NE(Image(), file.Build()) << "the edit changed nothing";
  }
}

}  // namespace
