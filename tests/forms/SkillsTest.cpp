// The class list, the skill list named after it, and the level of one skill.
#include "CharacterWindowFixture.h"

using namespace fixture;

namespace {

// Opens built saves in the character window, works the class and skill boxes with simulated keys
// and mouse, and compares the record image with the bytes before. The class value picks the names
// in the skill box, while the index selected there picks the byte, counted from SkillsOffset(),
// that the level edit shows and writes. A class change therefore renames the skills without
// touching a level, and it clears the selection, which leaves the edit no byte to write to.
class SkillsTest : public CharacterWindowTest {};

constexpr int Paladin = 3;

TEST_F(SkillsTest, ClassOutsideTheListSelectsNothingAndKeepsItsValueAndTheFormTexts) {
  // Little-endian 0x0100 is the bytes 00 01. The low byte alone would be a valid index 0, so an
  // empty selection shows that both bytes are taken as the class.
  Open(SaveFile().Word(ClassId, 0x0100));
  EXPECT_EQ(window_->ClassComboBox->ItemIndex(), -1);
  EXPECT_EQ(LoadLE(Image(), ClassId, 2), 0x0100u);
  ASSERT_EQ(window_->SkillComboBox->ItemCount(), 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(window_->SkillComboBox->ItemText(i), QString::number(i));
}

TEST_F(SkillsTest, ChoosingPaladinStoresItInBothClassBytesAndRenamesTheItemsInPlace) {
  Open(SaveFile().Word(ClassId, 0x0100));
  const Bytes before = Image();

  uitest::PickWithKeyboard(window_->ClassComboBox, Paladin);

  const Bytes after = Image();
  // The bytes go from 00 01 to 03 00, so both offsets differ. A start value with a zero high byte
  // would not show that the high byte is written.
  EXPECT_EQ(ChangedOffsets(before, after), (Offsets{ClassId, ClassId + 1}));
  EXPECT_EQ(after[ClassId], 3);
  EXPECT_EQ(after[ClassId + 1], 0);
  ASSERT_EQ(window_->SkillComboBox->ItemCount(), 30);
  EXPECT_EQ(window_->SkillComboBox->ItemText(0), "Sacrifice");
  EXPECT_EQ(window_->SkillComboBox->ItemText(15), "Vengence");
  EXPECT_EQ(window_->SkillComboBox->ItemText(29), "Salvation");
}

TEST_F(SkillsTest, OpeningNamesTheSkillsOfTheFilesClassWithNoSkillSelected) {
  Open(SaveFile().Word(ClassId, 2));
  EXPECT_EQ(window_->ClassComboBox->ItemIndex(), 2);
  EXPECT_EQ(window_->SkillComboBox->ItemText(8), "Corpe Explosion");
  EXPECT_EQ(window_->SkillComboBox->ItemIndex(), -1);
  EXPECT_EQ(window_->SkillEdit->Text(), "");
}

TEST_F(SkillsTest, AfterAClassChangeNoSkillIsSelectedAndATypedLevelStoresNothing) {
  const SaveFile file = SaveFile().Skill(7, 42);
  Open(file);
  uitest::PickWithKeyboard(window_->SkillComboBox, 7);
  EXPECT_EQ(window_->SkillEdit->Text(), "42");

  uitest::PickWithMouse(window_->ClassComboBox, 1);
  EXPECT_EQ(window_->SkillComboBox->ItemIndex(), -1);
  EXPECT_EQ(window_->SkillEdit->Text(), "42");
  EXPECT_EQ(window_->SkillComboBox->ItemText(7), "Telekenesis");
  // Taken after the class change, so the comparison below covers the typed level alone.
  const Bytes before = Image();

  uitest::CommitText(window_->SkillEdit, "5");

  EXPECT_EQ(Image(), before);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SkillsTest, ClassChangeShowsTheSameBytesUnderTheNewNames) {
  const SaveFile file = SaveFile().Skill(0, 17);
  Open(file);
  uitest::PickWithKeyboard(window_->ClassComboBox, 1);
  uitest::PickWithKeyboard(window_->SkillComboBox, 0);
  EXPECT_EQ(window_->SkillComboBox->currentText(), "Fire Bolt");
  EXPECT_EQ(window_->SkillEdit->Text(), "17");
  // The level byte stays 17, and the high class byte is 0 before and after, so only the low one
  // differs.
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{ClassId}));
}

TEST_F(SkillsTest, ALevelStoresItsLowByteAndShowsTheByte) {
  struct Case {
    const char* typed;
    std::uint8_t stored;
    const char* shown;
  };
  // -1 keeps its low byte 0xFF, shown back as 255, and $C is hexadecimal 12. The "0" case relies
  // on the built file holding a nonzero level for skill 0, or no offset would change.
  for (const Case& c : {Case{"99", 99, "99"}, Case{"-1", 255, "255"}, Case{"$C", 12, "12"}, Case{"0", 0, "0"}}) {
    SCOPED_TRACE(c.typed);
    const SaveFile file;
    Open(file);
    uitest::PickWithKeyboard(window_->SkillComboBox, 0);

    uitest::CommitText(window_->SkillEdit, c.typed);

    EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{file.SkillsOffset()}));
    EXPECT_EQ(Image()[file.SkillsOffset()], c.stored);
    EXPECT_EQ(window_->SkillEdit->Text(), c.shown);
  }
}

TEST_F(SkillsTest, ALevelTypedBeforePickingAnotherSkillWithTheMouseGoesToTheSkillSelectedWhileTyping) {
  const SaveFile file = SaveFile().Skill(2, 9).Skill(4, 33);
  Open(file);
  uitest::PickWithKeyboard(window_->SkillComboBox, 2);
  uitest::TypeInto(window_->SkillEdit, "1");

  // The pick has to commit the pending "1" while index 2 is still selected. Committed later, it
  // would overwrite the 33 of skill 4.
  uitest::PickWithMouse(window_->SkillComboBox, 4);

  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), (Offsets{file.SkillsOffset() + 2}));
  EXPECT_EQ(Image()[file.SkillsOffset() + 2], 1);
  EXPECT_EQ(window_->SkillEdit->Text(), "33");
}

TEST_F(SkillsTest, TextThatIsNoNumberIsReportedAndStoresNothing) {
  const SaveFile file;
  Open(file);
  uitest::PickWithKeyboard(window_->SkillComboBox, 3);

  uitest::CommitText(window_->SkillEdit, "q");

  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'q' is not a valid integer value.");
  EXPECT_EQ(Image(), file.Build());
  EXPECT_EQ(window_->SkillEdit->Text(), "q");
}

}  // namespace
