// The quest editor: the eleven flag boxes of one quest and the cow-level preset.
#include "CharacterWindowFixture.h"

using namespace fixture;

namespace {

// Drives the quest editor by keyboard and mouse and compares its check boxes with the 16-bit word
// that the save holds for each quest. Show selects a quest through the three lists,
// ExpectBoxesShow checks the boxes against a word, and Pair reads the word back from the window's
// image. Comparing that image with the file as built shows that a click changes its own bits and
// nothing else. The last tests do the same for the cow-level button, which moves the selection as
// well as writing bits.
constexpr int Normal = 0, Nightmare = 1, Hell = 2;
constexpr int ActI = 0, ActIII = 2, ActIV = 3;
// The position in Act I's quest list, counted from zero, which also serves as the quest index in
// QuestPair.
constexpr int SearchForCain = 3;

// A pointer to member names the box without a window, so one table serves every window the tests
// open.
struct Box {
  ui::CheckBox* TMDIChild::*box;
  int bit;
  const char* caption;
};
// Bits 7, 8, 9, 13 and 14 have no box; together they make the mask 0x6380 used below.
const Box Boxes[] = {
    {&TMDIChild::QuestCompleteCheckBox1, 0, "Completion Flag 1"},
    {&TMDIChild::RewardCheckBox, 1, "Return for reward (free imbues and hirelings:)"},
    {&TMDIChild::QuestStartedCheckBox, 2, "Quest Started"},
    {&TMDIChild::Stage4CheckBox, 3, "Stage 4"},
    {&TMDIChild::Stage1CheckBox, 4, "Stage 1 (for multi-part quests)"},
    {&TMDIChild::Stage2CheckBox, 5, "Stage 2"},
    {&TMDIChild::Stage3CheckBox, 6, "Stage 3"},
    {&TMDIChild::Stage5CheckBox, 10, "Stage 5"},
    {&TMDIChild::Stage6CheckBox, 11, "Stage 6"},
    {&TMDIChild::QuestCompleteCheckBox2, 12, "Completion Flag 2"},
    {&TMDIChild::MultiplayerDoneCheckBox, 15, "Quest Completed (multiplayer)"},
};

class QuestsTest : public CharacterWindowTest {
 protected:
  void ExpectBoxesShow(std::uint16_t flags) const {
    for (const Box& b : Boxes)
      EXPECT_EQ((window_->*b.box)->Checked(), ((flags >> b.bit) & 1) != 0) << b.caption;
  }
  // The quest comes last because its index counts within the chosen act's list, and Act IV has
  // only three entries.
  void Show(int difficulty, int act, int quest) {
    uitest::PickWithKeyboard(window_->ActDifficultyComboBox, difficulty);
    uitest::PickWithKeyboard(window_->ActComboBox, act);
    uitest::PickWithMouse(window_->QuestSelectionComboBox, quest);
  }
  std::uint16_t Pair(int difficulty, int act, int quest) const {
    return static_cast<std::uint16_t>(LoadLE(Image(), QuestPair(difficulty, act, quest), 2));
  }
};

TEST_F(QuestsTest, EachBoxShowsAndWritesItsOwnBit) {
  for (const Box& b : Boxes) {
    SCOPED_TRACE(b.caption);
    Open(SaveFile().Word(QuestPair(Hell, ActIII, 2), static_cast<std::uint16_t>(1u << b.bit)));
    Show(Hell, ActIII, 2);
    ExpectBoxesShow(static_cast<std::uint16_t>(1u << b.bit));
    EXPECT_EQ((window_->*b.box)->Caption(), b.caption);

    uitest::Click(window_->*b.box);

    // The word held this one bit, so 0 shows both that the click cleared it and that no other bit
    // was set.
    EXPECT_EQ(Pair(Hell, ActIII, 2), 0);
    EXPECT_FALSE((window_->*b.box)->Checked());
  }
}

TEST_F(QuestsTest, StageFourIsBitThreeAndCompletionFlagTwoIsBitTwelve) {
  const SaveFile file = SaveFile().Word(QuestPair(Normal, ActI, 0), 0x0000);
  Open(file);

  uitest::Click(window_->Stage4CheckBox);
  EXPECT_EQ(Image()[QuestPair(Normal, ActI, 0)], 0x08);
  uitest::Click(window_->QuestCompleteCheckBox2);
  // Bit 12 is bit 4 of the second byte, hence 0x10 one byte further on.
  EXPECT_EQ(Image()[QuestPair(Normal, ActI, 0) + 1], 0x10);
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{QuestPair(Normal, ActI, 0), QuestPair(Normal, ActI, 0) + 1}));
}

TEST_F(QuestsTest, BitsWithoutABoxShowNothingAndSurviveEveryClick) {
  const std::uint16_t unmanaged = 0x6380;  // bits 7, 8, 9, 13 and 14
  Open(SaveFile().Word(QuestPair(Nightmare, ActI, 5), unmanaged));
  Show(Nightmare, ActI, 5);
  ExpectBoxesShow(0);

  uitest::Click(window_->Stage6CheckBox);
  uitest::Click(window_->RewardCheckBox);
  // The second click on Stage 6 undoes the first, so only the reward bit remains and the word ends
  // as 0x6382.
  uitest::Click(window_->Stage6CheckBox);

  EXPECT_EQ(Pair(Nightmare, ActI, 5), unmanaged | 0x0002);
}

TEST_F(QuestsTest, ActFoursQuestsSitAtOffsetsFiftyTwoToFiftySeven) {
  for (int quest = 0; quest < 3; ++quest) {
    SCOPED_TRACE(quest);
    const SaveFile file;
    Open(file);
    Show(Hell, ActIV, quest);
    // The file's filler pattern decides how the box starts, so the test expects a flip and not a
    // fixed state.
    const bool wasChecked = window_->MultiplayerDoneCheckBox->Checked();

    uitest::Click(window_->MultiplayerDoneCheckBox);

    // Written out instead of calling QuestPair, as a separate check of the layout: 330 is 138 + 2
    // * 96 for Hell, and 52 is 3 * 16 + 4 for Act IV. Bit 15 lies in the second byte, so only
    // offset + 1 may change.
    const std::size_t offset = 330 + 52 + 2 * quest;
    EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{offset + 1}));
    EXPECT_EQ((Image()[offset + 1] & 0x80) != 0, !wasChecked);
  }
}

TEST_F(QuestsTest, SelectingQuestsWritesNothing) {
  const SaveFile file;  // every pair holds a different pattern
  Open(file);
  for (int d : {Nightmare, Hell, Normal})
    for (int a = 0; a < 4; ++a)
      for (int q : {2, 0, 1, 3, 5, 4}) {
        if (a == ActIV && q > 2) continue;
        SCOPED_TRACE(testing::Message() << d << " " << a << " " << q);
        Show(d, a, q);
        ExpectBoxesShow(static_cast<std::uint16_t>(LoadLE(file.Build(), QuestPair(d, a, q), 2)));
      }
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), Offsets{});
}

TEST_F(QuestsTest, CowLevelFromALaterActOfNightmareChangesOnlyTheSearchForCain) {
  for (int act : {ActIII, ActIV}) {
    SCOPED_TRACE(act);
    const SaveFile file;
    Open(file);
    Show(Nightmare, act, 1);

    uitest::Click(window_->CowButton);

    EXPECT_EQ(window_->ActComboBox->ItemIndex(), ActI);
    EXPECT_EQ(window_->ActDifficultyComboBox->ItemIndex(), Nightmare);
    // Act IV has only three waypoints, so on the way back from it the boxes beyond the third must
    // be visible again for Act I.
    for (ui::CheckBox* box : {window_->WayPoint4CheckBox, window_->WayPoint9CheckBox}) EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(window_->QuestSelectionComboBox->ItemIndex(), SearchForCain);
    EXPECT_EQ(window_->QuestSelectionComboBox->currentText(), "The Search for Cain");
    ExpectBoxesShow(0x900E);
    // 244 is 138 + 96 for Nightmare, + 4 to the first quest of Act I, + 2 * 3 for the fourth.
    EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{244, 245}));
    const auto old = static_cast<std::uint16_t>(LoadLE(file.Build(), 244, 2));
    // The preset sets bits 1, 2, 3, 12 and 15, clears the other boxes' bits and keeps those
    // without a box.
    EXPECT_EQ(Pair(Nightmare, ActI, SearchForCain), (old & 0x6380) | 0x900E);
  }
}

TEST_F(QuestsTest, CowLevelSetsAndClearsExactlyItsBits) {
  struct Case {
    std::uint16_t before, after;
  };
  // From 0xFFFF the bits without a box survive as 0x6380, and 0x6380 | 0x900E is 0xF38E; bits 0,
  // 4, 5, 6, 10 and 11 are cleared.
  for (const Case& c : {Case{0x0000, 0x900E}, Case{0xFFFF, 0xF38E}}) {
    SCOPED_TRACE(c.before);
    Open(SaveFile().Word(QuestPair(Hell, ActI, SearchForCain), c.before));
    uitest::PickWithKeyboard(window_->ActDifficultyComboBox, Hell);
    uitest::Click(window_->CowButton);
    EXPECT_EQ(Pair(Hell, ActI, SearchForCain), c.after);
  }
}

TEST_F(QuestsTest, CowLevelWritesEvenWhenNoBoxChanges) {
  // The first quest, shown before the preset selects the Search for Cain,
  // already shows the preset's boxes, so none of them raises a click.
  const SaveFile file = SaveFile().Word(QuestPair(Normal, ActI, 0), 0x900E).Word(QuestPair(Normal, ActI, SearchForCain), 0);
  Open(file);

  uitest::Click(window_->CowButton);

  // This word started at 0, so its bits can only come from the button itself and not from clicks
  // on boxes.
  EXPECT_EQ(Pair(Normal, ActI, SearchForCain), 0x900E);
  EXPECT_EQ(Pair(Normal, ActI, 0), 0x900E);
}

}  // namespace
