// The act panel: act access, waypoint boxes and the act's quest list.
#include <array>

#include "CharacterWindowFixture.h"

using namespace fixture;

namespace {

// These serve both as positions in the two lists and as arguments of ActAccess, WaypointWord and
// QuestPair.
constexpr int Normal = 0, Nightmare = 1, Hell = 2;
constexpr int ActI = 0, ActII = 1, ActIII = 2, ActIV = 3;

class ActsWaypointsTest : public CharacterWindowTest {
 protected:
  // The order matters: element k stands for bit k of the shown act's group of nine, and the tests
  // below index the boxes that way.
  std::array<ui::CheckBox*, 9> Waypoints() const {
    return {window_->WayPoint1CheckBox, window_->WayPoint2CheckBox, window_->WayPoint3CheckBox,
            window_->WayPoint4CheckBox, window_->WayPoint5CheckBox, window_->WayPoint6CheckBox,
            window_->WayPoint7CheckBox, window_->WayPoint8CheckBox, window_->WayPoint9CheckBox};
  }
  // Picks one list with the keyboard and the other with the mouse, so that both kinds of input
  // reach the window's handlers.
  void Show(int difficulty, int act) {
    uitest::PickWithKeyboard(window_->ActDifficultyComboBox, difficulty);
    uitest::PickWithMouse(window_->ActComboBox, act);
  }
  // The difficulty's waypoints as one little-endian word, in which waypoint k of act a is bit 9 *
  // a + k.
  std::uint32_t Word(int difficulty) const { return LoadLE(Image(), WaypointWord(difficulty), 4); }
};

// Access bytes with bit 0 clear: a refresh that wrote its "Enabled" box back would change them.
SaveFile PatternedFile() {
  SaveFile file;
  for (int d = 0; d < 3; ++d) {
    for (int a = 0; a < 4; ++a) file.Byte(ActAccess(d, a), static_cast<std::uint8_t>((d + a) % 2 ? 0x0C : 0x00));
    // Each difficulty gets a different word, so boxes filled from the wrong one would show.
    file.Dword(WaypointWord(d), 0x9A3C5E71u + 0x1234567u * static_cast<std::uint32_t>(d));
  }
  return file;
}

TEST_F(ActsWaypointsTest, ActOneWithAZeroAccessByteShowsEnabledWithItsNineWaypoints) {
  Open(SaveFile().Byte(ActAccess(Normal, ActI), 0x00));
  EXPECT_EQ(window_->ActComboBox->ItemIndex(), ActI);
  EXPECT_TRUE(window_->ActEnabledCheckBox->Checked());
  for (ui::CheckBox* box : Waypoints()) {
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(box->isHidden());
  }
  EXPECT_EQ(window_->WayPoint1CheckBox->Caption(), "Rogue Encampment");
  EXPECT_EQ(window_->WayPoint9CheckBox->Caption(), "Catacombs");
}

TEST_F(ActsWaypointsTest, ClickingActOnesEnabledBoxClearsItsByteAndShowsItEnabledAgain) {
  const SaveFile file = SaveFile().Byte(ActAccess(Normal, ActI), 0x5A);
  Open(file);

  uitest::Click(window_->ActEnabledCheckBox);

  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{ActAccess(Normal, ActI)}));
  EXPECT_EQ(Image()[ActAccess(Normal, ActI)], 0x00);
  EXPECT_TRUE(window_->ActEnabledCheckBox->Checked());
}

TEST_F(ActsWaypointsTest, DisablingAnActZeroesItsByteAndGreysItsWaypointsWhichKeepTheirBits) {
  // 0x1FF << 18 sets the nine bits of act III, 18 to 26. The access byte 0x0C has bit 0 clear and
  // must still show as enabled.
  const SaveFile file = SaveFile().Byte(ActAccess(Hell, ActIII), 0x0C).Dword(WaypointWord(Hell), 0x1FFu << 18);
  Open(file);
  Show(Hell, ActIII);
  ASSERT_TRUE(window_->ActEnabledCheckBox->Checked());

  uitest::Click(window_->ActEnabledCheckBox);
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{ActAccess(Hell, ActIII)}));
  EXPECT_EQ(Image()[ActAccess(Hell, ActIII)], 0x00);
  EXPECT_FALSE(window_->ActEnabledCheckBox->Checked());
  for (ui::CheckBox* box : Waypoints()) {
    EXPECT_FALSE(box->isEnabled());
    // A greyed box goes on showing its bit: only the access byte changed, not the waypoint word.
    EXPECT_TRUE(box->Checked());
  }

  uitest::Click(window_->ActEnabledCheckBox);
  // Enabling writes a plain 1; the 0x0C from before the act was disabled does not come back.
  EXPECT_EQ(Image()[ActAccess(Hell, ActIII)], 0x01);
  for (ui::CheckBox* box : Waypoints()) EXPECT_TRUE(box->isEnabled());
}

TEST_F(ActsWaypointsTest, ActFourShowsThreeWaypointsAndThreeQuestsAndKeepsBitsThirtyAndThirtyOne) {
  // Act IV has bits 27 to 29, so 30 and 31 belong to no waypoint and must survive each write.
  // 0x155 sets every other waypoint of act I, to show that clicks in act IV leave them alone.
  const std::uint32_t word = 0xC0000000u | (1u << 27) | 0x155u;
  const SaveFile file = SaveFile().Byte(ActAccess(Nightmare, ActIV), 0x01).Dword(WaypointWord(Nightmare), word);
  Open(file);
  Show(Nightmare, ActIV);

  const auto boxes = Waypoints();
  EXPECT_EQ(boxes[0]->Caption(), "Pandemonium Fortress");
  EXPECT_EQ(boxes[1]->Caption(), "City of the Damned");
  EXPECT_EQ(boxes[2]->Caption(), "River of Flame");
  // Six of the nine boxes have no waypoint here and must be hidden, not merely greyed.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(boxes[k]->isHidden(), k >= 3) << "box " << k + 1;
  EXPECT_TRUE(boxes[0]->Checked());
  EXPECT_FALSE(boxes[1]->Checked());
  ASSERT_EQ(window_->QuestSelectionComboBox->ItemCount(), 3);
  EXPECT_EQ(window_->QuestSelectionComboBox->ItemText(0), "The Fallen Angel");
  EXPECT_EQ(window_->QuestSelectionComboBox->ItemText(1), "Terror's End");
  EXPECT_EQ(window_->QuestSelectionComboBox->ItemText(2), "Hell's Forge");

  uitest::Click(boxes[1]);
  EXPECT_EQ(Word(Nightmare), word | (1u << 28));
  uitest::Click(boxes[0]);
  uitest::Click(boxes[2]);
  // The click on the first box cleared bit 27 and that on the third set bit 29; bit 28 stays from
  // the click before.
  EXPECT_EQ(Word(Nightmare), 0xC0000000u | (1u << 28) | (1u << 29) | 0x155u);

  Show(Nightmare, ActI);
  uitest::Click(Waypoints()[3]);
  Show(Nightmare, ActIV);
  uitest::Click(Waypoints()[2]);
  EXPECT_EQ(Word(Nightmare), 0xC0000000u | (1u << 28) | 0x15Du);
  // Only the lowest byte (0x55 to 0x5D) and the highest (0xC8 to 0xD0) differ from the file.
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{WaypointWord(Nightmare), WaypointWord(Nightmare) + 3}));
}

TEST_F(ActsWaypointsTest, AWaypointClickInActTwoChangesOnlyThatActsBitsOfThatDifficulty) {
  // The pattern leaves this act's byte at 0, since 1 + 1 is even; without the 0x01 its boxes would
  // be greyed and take no click.
  const SaveFile file = PatternedFile().Byte(ActAccess(Nightmare, ActII), 0x01);
  Open(file);
  const std::uint32_t before = Word(Nightmare);
  Show(Nightmare, ActII);

  uitest::Click(window_->WayPoint5CheckBox);

  // Waypoint 5 of act II is bit 9 + 4 = 13, which lies in the second byte of the word.
  EXPECT_EQ(Word(Nightmare), before ^ (1u << 13));
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{WaypointWord(Nightmare) + 1}));
}

TEST_F(ActsWaypointsTest, EveryShownBoxOfEveryActShowsItsBitOfAFullWord) {
  SaveFile file;
  for (int d = 0; d < 3; ++d) file.Dword(WaypointWord(d), 0xFFFFFFFFu);
  Open(file);
  for (int d : {Normal, Nightmare, Hell})
    for (int a : {ActI, ActII, ActIII, ActIV}) {
      Show(d, a);
      for (ui::CheckBox* box : Waypoints()) {
        // Act IV's six spare boxes have no bit to show.
        if (box->isHidden()) continue;
        EXPECT_TRUE(box->Checked()) << box->objectName().toStdString();
      }
    }
  EXPECT_EQ(Image(), file.Build());
}

TEST_F(ActsWaypointsTest, ShowingActsAndDifficultiesWritesNothing) {
  const SaveFile file = PatternedFile();
  Open(file);
  // Neither list is walked in its own order, so each act is reached by a jump. The bytes are
  // compared after each step, which names the step that wrote something.
  for (int d : {Hell, Normal, Nightmare})
    for (int a : {ActIII, ActI, ActIV, ActII}) {
      SCOPED_TRACE(testing::Message() << "difficulty " << d << " act " << a);
      Show(d, a);
      EXPECT_EQ(ChangedOffsets(file.Build(), Image()), Offsets{});
      EXPECT_EQ(window_->ActEnabledCheckBox->Checked(), a == ActI || (d + a) % 2 == 1);
      const std::uint32_t bits = LoadLE(file.Build(), WaypointWord(d), 4) >> (9 * a);
      for (int k = 0; k < (a == ActIV ? 3 : 9); ++k) EXPECT_EQ(Waypoints()[k]->Checked(), ((bits >> k) & 1u) != 0);
    }
}

TEST_F(ActsWaypointsTest, SwitchingTheActOrDifficultyShowsTheFirstQuestOfTheAct) {
  // The three words set three different boxes, so the boxes tell which quest is shown: the first
  // of Normal would check Started, the fifth completion 1, and the first of Hell completion 2.
  const SaveFile file = SaveFile()
                            .Word(QuestPair(Normal, ActII, 0), 0x0004)   // started
                            .Word(QuestPair(Normal, ActII, 4), 0x0001)   // completion flag 1
                            .Word(QuestPair(Hell, ActII, 0), 0x1000);    // completion flag 2
  Open(file);
  Show(Normal, ActII);
  EXPECT_EQ(window_->QuestSelectionComboBox->ItemText(0), "Radament's Lair");
  uitest::PickWithKeyboard(window_->QuestSelectionComboBox, 4);
  EXPECT_TRUE(window_->QuestCompleteCheckBox1->Checked());

  // Only the difficulty changes here, and yet the list must leave the fifth quest and go back to
  // the first.
  uitest::PickWithMouse(window_->ActDifficultyComboBox, Hell);

  EXPECT_EQ(window_->QuestSelectionComboBox->ItemIndex(), 0);
  EXPECT_FALSE(window_->QuestCompleteCheckBox1->Checked());
  EXPECT_TRUE(window_->QuestCompleteCheckBox2->Checked());
  EXPECT_FALSE(window_->QuestStartedCheckBox->Checked());
  EXPECT_EQ(Image(), file.Build());
}

}  // namespace
