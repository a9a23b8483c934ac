// The character window as it was designed: every control with its name, kind,
// text, limit and place (left, top, width, height in its parent). A label given
// only a left and top sizes itself to its caption.

#include "ChildWin.h"

namespace {

// Both ends are included, so ("Quest ", 1, 6) gives the six texts "Quest 1" to "Quest 6", and
// "Quest 1" stands at position 0. A last below first gives an empty list.
QStringList NumberedItems(const QString& prefix, int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << prefix + QString::number(i);
  return items;
}

// Shared by the two difficulty lists. The quest code passes the chosen position on as the
// difficulty, so the order of these texts carries meaning and must stay.
const QStringList DifficultyItems{"Normal", "Nightmare", "Hell"};

}  // namespace

// A parent has to be made before the controls placed in it, because its pointer is handed to their
// constructors; Panel1 and the two group boxes therefore come ahead of their contents.
// WireQuestEvents, SetTabOrder, PlaceVitals and the other methods that use these pointers can only
// run after this one.
void TMDIChild::CreateControls() {
  SetCaption("JohnDoe");
  // The same size stands in ChildWinWatch.cpp as DesignWidth and DesignHeight. ShowDiskChangeBar
  // sets the size again from those, plus 32 for the bar, so a change here has to be made there
  // too.
  SetDesignSize(678, 410);

  // clang-format off
  Label1              = new ui::Label(this, {"Label1", {4, 11, 81, 14}}, "Character Name:");
  // The number after an edit's place is its text limit, here 15 characters. Edits such as
  // LevelEdit and ExperienceEdit pass none.
  CharNameEdit        = new ui::Edit(this, {"CharNameEdit", {95, 7, 121, 22}}, 15);
  // This label and its list lie on the same spot as the progression pair below.
  // ShowReleaseControls shows each pair by a flag of its own, so a release should set at most one
  // of the two flags.
  Label2              = new ui::Label(this, {"Label2", {5, 36, 86, 12}}, "Difficulty allowed:");
  DifficultyComboBox  = new ui::ComboBox(this, {"DifficultyComboBox", {95, 32, 122, 22}}, DifficultyItems);
  // Where the release keeps acts completed instead of the difficulty allowed.
  ProgressionLabel    = new ui::Label(this, {"ProgressionLabel", {5, 36, 86, 12}}, "Acts completed:");
  // What is typed here goes through SetProgression when the edit is left, and the number that
  // returns replaces the text.
  ProgressionEdit     = new ui::Edit(this, {"ProgressionEdit", {95, 32, 34, 22}}, 3);
  Label3              = new ui::Label(this, {"Label3", {5, 62, 30, 14}}, "Class:");
  // These five names hold only until ShowReleaseControls compares them with the classes of the
  // release and refills the list where the count or a name differs. The position is the class
  // index given to SetClass.
  ClassComboBox       = new ui::ComboBox(this, {"ClassComboBox", {95, 57, 123, 22}},
                                         {"Amazon", "Sorceress", "Necro", "Paladin", "Barbarian"});
  // The status bits of the releases that have them, right of the identity.
  HardcoreCheckBox    = new ui::CheckBox(this, {"HardcoreCheckBox", {226, 10, 95, 17}}, "Hardcore");
  DiedCheckBox        = new ui::CheckBox(this, {"DiedCheckBox", {226, 35, 95, 17}}, "Has died");
  ExpansionCheckBox   = new ui::CheckBox(this, {"ExpansionCheckBox", {226, 60, 95, 17}}, "Expansion");
  Label8              = new ui::Label(this, {"Label8", {4, 84, 98, 14}}, "Available Stat Points");
  StatPointsEdit      = new ui::Edit(this, {"StatPointsEdit", {108, 81, 34, 22}}, 15);
  Label4              = new ui::Label(this, {"Label4", {329, 12, 175, 14}}, "Level shown on char select screen:");
  CharSelectLevelEdit = new ui::Edit(this, {"CharSelectLevelEdit", {505, 7, 63, 22}}, 3);
  Label26             = new ui::Label(this, {"Label26", {574, 12, 29, 14}}, "Level:");
  // No limit is passed here, unlike for the level of the select screen above.
  LevelEdit           = new ui::Edit(this, {"LevelEdit", {605, 8, 60, 22}});
  Label20             = new ui::Label(this, {"Label20", {329, 35, 57, 14}}, "Experience:");
  ExperienceEdit      = new ui::Edit(this, {"ExperienceEdit", {389, 31, 85, 22}});
  // The text is too long for one line of 192, so the label gets a fixed size two lines high and is
  // set to wrap after the table.
  Label25             = new ui::Label(this, {"Label25", {477, 30, 192, 27}},
                                      "Note: exp and level must match or game will crash when you kill something");

  // Places inside the panel count from its own corner: StrengthEdit at 59, 4 stands at 60, 109 in
  // the window. Disabling the panel, as ShowReleaseControls does for a character without progress,
  // disables the edits in it as well.
  Panel1              = new ui::Panel(this, {"Panel1", {1, 105, 314, 129}}, ui::Bevel::Lowered);
  Label9              = new ui::Label(Panel1, {"Label9", {6, 8, 0, 0}}, "Strength:");
  StrengthEdit        = new ui::Edit(Panel1, {"StrengthEdit", {59, 4, 91, 22}}, 10);
  Label10             = new ui::Label(Panel1, {"Label10", {6, 34, 0, 0}}, "Energy:");
  EnergyEdit          = new ui::Edit(Panel1, {"EnergyEdit", {59, 28, 91, 22}}, 10);
  Label11             = new ui::Label(Panel1, {"Label11", {6, 59, 0, 0}}, "Dexterity:");
  DexterityEdit       = new ui::Edit(Panel1, {"DexterityEdit", {59, 52, 91, 22}}, 10);
  Label12             = new ui::Label(Panel1, {"Label12", {6, 80, 0, 0}}, "Vitality:");
  VitalityEdit        = new ui::Edit(Panel1, {"VitalityEdit", {59, 76, 91, 22}}, 10);
  Label13             = new ui::Label(Panel1, {"Label13", {160, 10, 0, 0}}, "Life:");
  LifeEdit            = new ui::Edit(Panel1, {"LifeEdit", {218, 4, 91, 22}}, 10);
  Label14             = new ui::Label(Panel1, {"Label14", {159, 32, 0, 0}}, "MaxLife:");
  MaxLifeEdit         = new ui::Edit(Panel1, {"MaxLifeEdit", {218, 29, 91, 22}}, 10);
  Label15             = new ui::Label(Panel1, {"Label15", {161, 58, 0, 0}}, "Mana:");
  ManaEdit            = new ui::Edit(Panel1, {"ManaEdit", {218, 53, 91, 22}}, 10);
  Label16             = new ui::Label(Panel1, {"Label16", {161, 80, 0, 0}}, "MaxMana:");
  MaxManaEdit         = new ui::Edit(Panel1, {"MaxManaEdit", {218, 75, 91, 22}}, 10);
  Label17             = new ui::Label(Panel1, {"Label17", {5, 108, 0, 0}}, "Stamina:");
  // The stamina row as designed: this edit spans 59 to 101, the slash starts at 105 and the
  // maximum spans 113 to 154. These places are read back with geometry() below, so that
  // PlaceVitals can return to them.
  StaminaEdit         = new ui::Edit(Panel1, {"StaminaEdit", {59, 102, 42, 22}}, 10);
  Label18             = new ui::Label(Panel1, {"Label18", {105, 108, 0, 0}}, "/");
  MaxStaminaEdit      = new ui::Edit(Panel1, {"MaxStaminaEdit", {113, 102, 41, 22}}, 10);

  Label21             = new ui::Label(this, {"Label21", {6, 240, 77, 14}}, "Gold on person:");
  // Gold has no text limit. CommitGold stores the number when the edit is left, and shows a
  // message if the amount kept is not the one typed.
  GoldPersonEdit      = new ui::Edit(this, {"GoldPersonEdit", {87, 236, 121, 22}});
  Label22             = new ui::Label(this, {"Label22", {7, 266, 66, 14}}, "Gold in stash:");
  GoldStashEdit       = new ui::Edit(this, {"GoldStashEdit", {86, 262, 121, 22}});
  Label7              = new ui::Label(this, {"Label7", {6, 289, 100, 15}}, "Available Skill Points:");
  SkillPointsEdit     = new ui::Edit(this, {"SkillPointsEdit", {109, 286, 69, 22}}, 15);
  Label19             = new ui::Label(this, {"Label19", {6, 315, 95, 15}}, "Current Skill Levels:");
  SkillComboBox       = new ui::ComboBox(this, {"SkillComboBox", {103, 310, 134, 22}}, NumberedItems("", 0, 29));
  // Two characters leave room for levels up to 99.
  SkillEdit           = new ui::Edit(this, {"SkillEdit", {239, 310, 27, 22}}, 2);
  // The count replaces the designed caption, so this label follows its text.
  ItemCountCaption    = new ui::Label(this, {"ItemCountCaption", {6, 341, 0, 0}}, "Number of Items: ");
  // Right of its designed 96, so that a count of up to five digits stays readable beside it.
  ItemEditButton      = new ui::Button(this, {"ItemEditButton", {124, 337, 75, 25}}, "Edit Items");

  // Reaches from 323 to 669 across and from 62 to 359 down, within the 678 by 410 of the window.
  // Like Panel1, it is disabled as a whole for a character without progress.
  ActsGroupBox        = new ui::GroupBox(this, {"ActsGroupBox", {323, 62, 346, 297}}, "Acts and Waypoints");
  Label6              = new ui::Label(ActsGroupBox, {"Label6", {11, 20, 0, 0}}, "Act:");
  // The position is the act counted from 0, which is why the cow button selects 0 for act I.
  // ShowReleaseControls refills the list when the release and the expansion bit call for another
  // number of acts.
  ActComboBox         = new ui::ComboBox(ActsGroupBox, {"ActComboBox", {34, 16, 47, 22}}, {"I", "II", "III", "IV"});
  Label5              = new ui::Label(ActsGroupBox, {"Label5", {88, 18, 0, 0}}, "Difficulty:");
  // Separate from DifficultyComboBox: this one chooses whose quest flags are shown and written,
  // and does not set the difficulty allowed.
  ActDifficultyComboBox = new ui::ComboBox(ActsGroupBox, {"ActDifficultyComboBox", {135, 13, 87, 22}}, DifficultyItems);
  // Visible only for a release with act access.
  ActEnabledCheckBox  = new ui::CheckBox(ActsGroupBox, {"ActEnabledCheckBox", {232, 17, 90, 17}}, "Enabled");
  // Boxes 1 to 4 form the left column and 5 to 8 the right one, with the ninth alone below. The
  // left boxes reach under the right column (34 + 189 = 223, past its start at 189). In Qt a
  // sibling made later lies on top, so the order of creation decides which box gets a click there.
  WayPoint1CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint1CheckBox", {34, 38, 189, 17}}, "WayPoint1CheckBox");
  WayPoint2CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint2CheckBox", {34, 53, 191, 17}}, "WayPoint2CheckBox");
  WayPoint3CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint3CheckBox", {34, 68, 189, 17}}, "WayPoint3CheckBox");
  WayPoint4CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint4CheckBox", {34, 84, 187, 17}}, "WayPoint4CheckBox");
  WayPoint5CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint5CheckBox", {189, 38, 142, 17}}, "WayPoint5CheckBox");
  WayPoint6CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint6CheckBox", {189, 53, 151, 17}}, "WayPoint6CheckBox");
  WayPoint7CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint7CheckBox", {189, 68, 150, 17}}, "WayPoint7CheckBox");
  WayPoint8CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint8CheckBox", {189, 84, 151, 17}}, "WayPoint8CheckBox");
  WayPoint9CheckBox   = new ui::CheckBox(ActsGroupBox, {"WayPoint9CheckBox", {87, 106, 129, 17}}, "WayPoint9CheckBox");

  // Nested in the acts box, so its places count from that box: 5, 119 here is 328, 181 in the
  // window. Its lower edge, 119 + 172 = 291, stays inside the parent's height of 297.
  QuestStatusGroupBox = new ui::GroupBox(ActsGroupBox, {"QuestStatusGroupBox", {5, 119, 335, 172}}, "Quest Status");
  Label24             = new ui::Label(QuestStatusGroupBox, {"Label24", {8, 17, 0, 0}}, "Quest:");
  // The position is an index into QuestsOfAct(), not a quest number of the save. A position past
  // the quests of the act shows all flags clear, and clicks on the boxes then write nothing.
  QuestSelectionComboBox = new ui::ComboBox(QuestStatusGroupBox, {"QuestSelectionComboBox", {47, 14, 180, 22}},
                                            NumberedItems("Quest ", 1, 6));
  // The eleven check boxes from here to MultiplayerDoneCheckBox each have a row in QuestBoxes,
  // which ties them to their bit. A further box needs a row there, or it is neither shown, read
  // nor wired, and an entry in SetTabOrder.
  QuestStartedCheckBox   = new ui::CheckBox(QuestStatusGroupBox, {"QuestStartedCheckBox", {8, 37, 97, 17}}, "Quest Started");
  QuestCompleteCheckBox1 = new ui::CheckBox(QuestStatusGroupBox, {"QuestCompleteCheckBox1", {97, 37, 106, 17}}, "Completion Flag 1");
  QuestCompleteCheckBox2 = new ui::CheckBox(QuestStatusGroupBox, {"QuestCompleteCheckBox2", {202, 37, 106, 17}}, "Completion Flag 2");
  RewardCheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"RewardCheckBox", {8, 53, 266, 17}},
                                         "Return for reward (free imbues and hirelings:)");
  Stage1CheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"Stage1CheckBox", {8, 69, 169, 17}}, "Stage 1 (for multi-part quests)");
  Stage2CheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"Stage2CheckBox", {8, 85, 62, 17}}, "Stage 2");
  Stage3CheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"Stage3CheckBox", {8, 99, 97, 17}}, "Stage 3");
  Stage4CheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"Stage4CheckBox", {195, 70, 97, 17}}, "Stage 4");
  Stage5CheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"Stage5CheckBox", {195, 84, 97, 17}}, "Stage 5");
  Stage6CheckBox      = new ui::CheckBox(QuestStatusGroupBox, {"Stage6CheckBox", {194, 99, 97, 17}}, "Stage 6");
  MultiplayerDoneCheckBox = new ui::CheckBox(QuestStatusGroupBox, {"MultiplayerDoneCheckBox", {46, 112, 173, 17}},
                                             "Quest Completed (multiplayer)");
  CowButton           = new ui::Button(QuestStatusGroupBox, {"CowButton", {96, 87, 75, 21}}, "COW LEVEL");
  // The note fills the bottom of the group box inside its frame, 42 high.
  Label27             = new ui::Label(QuestStatusGroupBox, {"Label27", {1, 129, 333, 42}},
                                      "Note: many quests have consistency checks.  You may have to undo some completion "
                                      "flags for rewards or stage checkboxes may check/uncheck themselves after running the game");
  // clang-format on

  Label25->SetWordWrap(true);
  // The note is far longer than the 333 of its width, so it has to wrap to be readable within the
  // 42 of its height.
  Label27->SetWordWrap(true);
  // Qt replaces the horizontal and the vertical alignment together, so both are given. With
  // AlignTop the text begins at 129, right where the multiplayer box ends (112 + 17).
  Label27->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
  CharNameEdit->SetText("JohnDoe");

  // Life, mana and stamina in 1/256 show up to three decimals: the stamina
  // pair then widens into the room right of it in the panel.
  vitalsPlaces_ = {{{StaminaEdit, StaminaEdit->geometry(), {59, 102, 60, 22}},
                    {Label18, Label18->geometry(), Label18->geometry().translated(18, 0)},
                    {MaxStaminaEdit, MaxStaminaEdit->geometry(), {131, 102, 60, 22}}}};
}

// Both rectangles of each place are absolute, so repeated calls do not add up. For fractions the
// stamina edit grows from 42 to 60, and the slash and the maximum move right by the same 18, to
// 123 and 131. It reads vitalsPlaces_, which the end of CreateControls fills.
void TMDIChild::PlaceVitals(bool inFractions) {
  for (const VitalsPlace& place : vitalsPlaces_) place.Control->setGeometry(inFractions ? place.Fraction : place.Designed);
}

// The Tab key follows this list and not the order of creation, so a new control has to be entered
// here at the place where it should be reached.
void TMDIChild::SetTabOrder() {
  // Controls that a release hides or disables can stay in the list, because Qt passes over them
  // when Tab is pressed. That lets the difficulty list and the progression edit both stand here.
  // The buttons of the disk change bar are not part of it.
  ui::SetTabOrder({
      CharNameEdit, DifficultyComboBox, ProgressionEdit, ClassComboBox,
      HardcoreCheckBox, DiedCheckBox, ExpansionCheckBox, CharSelectLevelEdit,
      // the act panel
      ActComboBox, ActDifficultyComboBox, ActEnabledCheckBox,
      WayPoint1CheckBox, WayPoint2CheckBox, WayPoint3CheckBox, WayPoint4CheckBox,
      WayPoint5CheckBox, WayPoint6CheckBox, WayPoint7CheckBox, WayPoint8CheckBox, WayPoint9CheckBox,
      // its quest group
      QuestSelectionComboBox, QuestStartedCheckBox, QuestCompleteCheckBox1, QuestCompleteCheckBox2,
      RewardCheckBox, Stage1CheckBox, Stage2CheckBox, Stage3CheckBox, Stage4CheckBox, Stage5CheckBox,
      Stage6CheckBox, MultiplayerDoneCheckBox, CowButton,
      SkillPointsEdit, StatPointsEdit,
      // the attribute panel
      StrengthEdit, EnergyEdit, DexterityEdit, VitalityEdit, LifeEdit, MaxLifeEdit,
      ManaEdit, MaxManaEdit, StaminaEdit, MaxStaminaEdit,
      SkillComboBox, SkillEdit, ExperienceEdit, GoldPersonEdit, GoldStashEdit, LevelEdit, ItemEditButton,
  });
}
