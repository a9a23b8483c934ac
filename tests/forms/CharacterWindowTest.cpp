// A round of edits in every group of the character window, saved and reopened.
#include "CharacterWindowFixture.h"

using namespace fixture;

namespace {

class CharacterRoundTripTest : public CharacterWindowTest {
 protected:
  void Show(int difficulty, int act) {
    uitest::PickWithKeyboard(window_->ActDifficultyComboBox, difficulty);
    uitest::PickWithKeyboard(window_->ActComboBox, act);
  }
};

// These count from 0 and serve both as combo box indices and as arguments to offset helpers such
// as ActAccess.
constexpr int Nightmare = 1, Hell = 2;
constexpr int ActII = 1, ActIII = 2;
constexpr int Necro = 2;

TEST_F(CharacterRoundTripTest, EditsInEveryGroupAreSavedAndReopenedWhileEveryOtherByteStaysAsItWas) {
  // Stat points start at 3 so that setting them to 0 must remove a stored field, and Hell's Act II
  // starts closed so that one click opens it.
  SaveFile file = SaveFile()
                      .Vitals(Level, 10)
                      .Byte(ActAccess(Hell, ActII), 0x00)
                      .With(Optional::StatPoints, 3)
                      .With(Optional::SkillPoints, 4)
                      .With(Optional::Experience, 5000)
                      .With(Optional::GoldOnPerson, 600)
                      .With(Optional::GoldInStash, 700)
                      .Items(3)
                      .Trailing({0xEE, 0xDD, 0xCC, 0xBB, 0xAA});
  // Kept apart because `file` is turned into the expected save further down, while the flipped
  // bits are worked out from the starting bytes.
  const Bytes original = file.Build();
  Open(original);

  uitest::PickWithKeyboard(window_->ClassComboBox, Necro);
  uitest::PickWithMouse(window_->SkillComboBox, 5);
  uitest::CommitText(window_->SkillEdit, "20");
  Show(Hell, ActII);
  uitest::Click(window_->ActEnabledCheckBox);
  uitest::Click(window_->WayPoint3CheckBox);
  // Moving on from Hell's Act II reuses the act controls, so the two edits made there must already
  // be held outside them.
  Show(Nightmare, ActIII);
  uitest::PickWithMouse(window_->QuestSelectionComboBox, 2);
  uitest::Click(window_->Stage5CheckBox);
  uitest::CommitText(window_->StrengthEdit, "250");
  uitest::CommitText(window_->StaminaEdit, "321");
  uitest::CommitText(window_->StatPointsEdit, "0");
  uitest::CommitText(window_->SkillPointsEdit, "9");
  uitest::CommitText(window_->ExperienceEdit, "123456");
  uitest::CommitText(window_->GoldPersonEdit, "99999");
  uitest::CommitText(window_->GoldStashEdit, "150000");  // the limit at level 10
  uitest::TypeInto(window_->MaxManaEdit, "77");  // committed by the save itself

  ASSERT_TRUE(window_->SaveCharacterData(PathOf("saved.d2s")));

  EXPECT_TRUE(Messages().empty());
  // From here `file` repeats each edit through the builder, giving an expected image that owes
  // nothing to the window's own writing code.
  file.Word(ClassId, Necro).Skill(5, 20).Byte(ActAccess(Hell, ActII), 0x01);
  // XOR expects the one click to flip bit 11 from whichever state it had: 0x000 becomes 0x800, and
  // 0x800 becomes 0x000.
  file.Dword(WaypointWord(Hell), LoadLE(original, WaypointWord(Hell), 4) ^ (1u << 11));
  file.Word(QuestPair(Nightmare, ActIII, 2),
            static_cast<std::uint16_t>(LoadLE(original, QuestPair(Nightmare, ActIII, 2), 2) ^ 0x0400));
  file.Dword(Strength, 250).Vitals(Stamina, 321, 2).Vitals(MaxMana, 77);
  // Zero stat points are expected as an absent field, not a stored 0; the reopened window must
  // still show "0".
  file.Without(Optional::StatPoints).With(Optional::SkillPoints, 9).With(Optional::Experience, 123456);
  file.With(Optional::GoldOnPerson, 99999).With(Optional::GoldInStash, 150000);
  const Bytes saved = ReadFile(PathOf("saved.d2s"));
  // An empty list means no offset differs, so the items and trailing bytes must have survived too.
  EXPECT_EQ(ChangedOffsets(file.Build(), saved), Offsets{});

  // Open repoints window_, so every check below reads the reopened window.
  Open(saved, "reopened.d2s");
  EXPECT_EQ(window_->ClassComboBox->ItemIndex(), Necro);
  uitest::PickWithKeyboard(window_->SkillComboBox, 5);
  EXPECT_EQ(window_->SkillEdit->Text(), "20");
  Show(Hell, ActII);
  EXPECT_TRUE(window_->ActEnabledCheckBox->Checked());
  EXPECT_EQ(window_->WayPoint3CheckBox->Checked(), ((LoadLE(saved, WaypointWord(Hell), 4) >> 11) & 1u) != 0);
  // Comparing with the original bit as well proves that the click changed the box, not just that
  // box and file agree.
  EXPECT_NE(window_->WayPoint3CheckBox->Checked(), ((LoadLE(original, WaypointWord(Hell), 4) >> 11) & 1u) != 0);
  Show(Nightmare, ActIII);
  uitest::PickWithKeyboard(window_->QuestSelectionComboBox, 2);
  EXPECT_EQ(window_->Stage5CheckBox->Checked(), (LoadLE(saved, QuestPair(Nightmare, ActIII, 2), 2) & 0x0400) != 0);
  EXPECT_EQ(window_->StrengthEdit->Text(), "250");
  EXPECT_EQ(window_->StaminaEdit->Text(), "321");
  EXPECT_EQ(window_->MaxManaEdit->Text(), "77");
  EXPECT_EQ(window_->StatPointsEdit->Text(), "0");
  EXPECT_EQ(window_->SkillPointsEdit->Text(), "9");
  EXPECT_EQ(window_->ExperienceEdit->Text(), "123456");
  EXPECT_EQ(window_->GoldPersonEdit->Text(), "99999");
  EXPECT_EQ(window_->GoldStashEdit->Text(), "150000");
  // With no edits since reopening, the record must encode to the very bytes it was read from.
  EXPECT_EQ(Image(), saved);
}

}  // namespace
