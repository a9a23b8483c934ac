// Attributes, life, mana and stamina, unspent points, experience and gold.
#include <QLocale>

#include "CharacterWindowFixture.h"

using namespace fixture;

namespace {

class AttributesTest : public CharacterWindowTest {
 protected:
  // The default locale belongs to the whole process; left as a test set it, it would change how
  // later tests read numbers.
  void TearDown() override {
    QLocale::setDefault(QLocale::system());
    CharacterWindowTest::TearDown();
  }
};

TEST_F(AttributesTest, TheTenEditsStoreInTheirOwnBytesAndShowTheValueReadBack) {
  struct Case {
    // A pointer to member, not to a control: the table needs no window, and window_->*edit finds
    // the control in the window open at that moment.
    ui::Edit* TMDIChild::*edit;
    const char* typed;
    const char* shown;
  };
  // The texts try the number reader: $10 is hexadecimal and leading blanks are skipped. Stamina
  // keeps only 16 signed bits, so 65535 reads back as -1 and 70000 as 70000 - 65536 = 4464.
  const Case cases[] = {
      {&TMDIChild::StrengthEdit, "11", "11"},         {&TMDIChild::EnergyEdit, "-7", "-7"},
      {&TMDIChild::DexterityEdit, "$10", "16"},       {&TMDIChild::VitalityEdit, "2147483647", "2147483647"},
      {&TMDIChild::LifeEdit, "1234", "1234"},         {&TMDIChild::MaxLifeEdit, "-2", "-2"},
      {&TMDIChild::ManaEdit, "16777216", "16777216"}, {&TMDIChild::MaxManaEdit, "  90", "90"},
      {&TMDIChild::StaminaEdit, "65535", "-1"},       {&TMDIChild::MaxStaminaEdit, "70000", "4464"},
  };
  SaveFile file;
  Open(file);

  // All the edits are committed before the first check, so one that spilled into a neighbour's
  // bytes or text would be caught.
  for (const Case& c : cases) uitest::CommitText(window_->*c.edit, c.typed);

  for (const Case& c : cases) EXPECT_EQ((window_->*c.edit)->Text(), c.shown);
  // The file built with the expected values must equal the image in each byte, which also covers
  // the bytes between the fields.
  file.Dword(Strength, 11).Dword(Energy, static_cast<std::uint32_t>(-7)).Dword(Dexterity, 16).Dword(Vitality, 0x7FFFFFFF);
  file.Vitals(Life, 1234).Vitals(MaxLife, static_cast<std::uint32_t>(-2)).Vitals(Mana, 0x01000000).Vitals(MaxMana, 90);
  // The stamina views are 16 bits wide; block bytes 19, 20 and 23 stay as they were.
  file.Vitals(Stamina, 0xFFFF, 2).Vitals(MaxStamina, 70000 & 0xFFFF, 2);
  EXPECT_EQ(ChangedOffsets(file.Build(), Image()), Offsets{});
  EXPECT_TRUE(Messages().empty());
}

// Leaving any attribute stores them in sequence, not just the one left. Strength comes before the
// failing Energy and is stored; Vitality comes after it and has to wait.
TEST_F(AttributesTest, AFailingValueStopsTheSequenceWhereItStandsEachTimeAnAttributeIsLeft) {
  const SaveFile file;
  Open(file);

  uitest::CommitText(window_->EnergyEdit, "5q");
  uitest::TypeInto(window_->VitalityEdit, "77");
  uitest::CommitText(window_->StrengthEdit, "123");

  ASSERT_EQ(Messages().size(), 4u);
  // The reports all name Energy's text, though Vitality and Strength were left as well: the bad
  // value is met again on each pass.
  for (const ui::ShownMessage& message : Messages()) ExpectConversionReport(message, "'5q' is not a valid integer value.");
  SaveFile expected = file;
  expected.Dword(Strength, 123);
  EXPECT_EQ(ChangedOffsets(expected.Build(), Image()), Offsets{});
  EXPECT_EQ(window_->StrengthEdit->Text(), "123");
  EXPECT_EQ(window_->EnergyEdit->Text(), "5q");
  EXPECT_EQ(window_->VitalityEdit->Text(), "77");

  // Once Energy can be read the sequence runs through, so the 77 typed earlier into Vitality is
  // stored with it.
  uitest::CommitText(window_->EnergyEdit, "5");
  expected.Dword(Energy, 5).Dword(Vitality, 77);
  EXPECT_EQ(ChangedOffsets(expected.Build(), Image()), Offsets{});
  EXPECT_EQ(Messages().size(), 4u);
}

TEST_F(AttributesTest, UnspentPointsAreWrittenOnlyWhileAboveZero) {
  struct Case {
    ui::Edit* TMDIChild::*edit;
    Optional field;
  };
  for (const Case& c : {Case{&TMDIChild::StatPointsEdit, Optional::StatPoints},
                        Case{&TMDIChild::SkillPointsEdit, Optional::SkillPoints}}) {
    // Both fields are present with different numbers, so an edit that touched the other one would
    // show.
    SaveFile file = SaveFile().With(Optional::StatPoints, 5).With(Optional::SkillPoints, 6);
    Open(file);
    ui::Edit* edit = window_->*c.edit;

    for (const char* notPositive : {"0", "-3"}) {
      SCOPED_TRACE(notPositive);
      uitest::CommitText(edit, notPositive);
      EXPECT_EQ(edit->Text(), notPositive);
      // A value not above zero removes the field from the file, while the edit keeps the typed
      // text. The copy matters: Without on file itself would spoil it for the next round.
      EXPECT_EQ(Image(), SaveFile(file).Without(c.field).Build());
    }
    uitest::CommitText(edit, "7");
    EXPECT_EQ(edit->Text(), "7");
    // The removed field comes back once the value is above zero.
    EXPECT_EQ(Image(), file.With(c.field, 7).Build());
  }
}

TEST_F(AttributesTest, ExperienceKeepsTheIntegerPartsLow32BitsWithTheRegionalSeparator) {
  struct Case {
    QLocale locale;
    const char* typed;
    const char* shown;
    std::optional<std::uint32_t> stored;  // nothing: the field is left out of the file
  };
  const QLocale german(QLocale::German, QLocale::Germany);
  // The fraction is cut off, not rounded: 12.9 gives 12. Then the low 32 bits count: -1 becomes
  // 4294967295, and 4294967296, which is 2^32, becomes 0. A result of 0 leaves the field out, as
  // does a typed 0.
  for (const Case& c : {Case{QLocale::c(), "12.9", "12", 12}, Case{german, "12,9", "12", 12},
                        Case{QLocale::c(), "-1", "4294967295", 0xFFFFFFFFu}, Case{QLocale::c(), "4294967296", "0", {}},
                        Case{QLocale::c(), "1e3", "1000", 1000}, Case{QLocale::c(), "0", "0", {}}}) {
    SCOPED_TRACE(c.typed);
    // Set before the window opens, so that loading and typing both use the same separator.
    QLocale::setDefault(c.locale);
    const SaveFile file = SaveFile().With(Optional::Experience, 500);
    Open(file);

    uitest::CommitText(window_->ExperienceEdit, c.typed);

    EXPECT_EQ(window_->ExperienceEdit->Text(), c.shown);
    SaveFile expected = file;
    if (c.stored) expected.With(Optional::Experience, *c.stored);
    else expected.Without(Optional::Experience);
    EXPECT_EQ(Image(), expected.Build());
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AttributesTest, ExperienceThatIsNoNumberIsReportedAndStoresNothing) {
  QLocale::setDefault(QLocale::c());
  const SaveFile file = SaveFile().With(Optional::Experience, 500);
  Open(file);

  // Nothing of the text is used, not even the 12 in front; the 500 stays in the file and the text
  // stays in the edit.
  uitest::CommitText(window_->ExperienceEdit, "12x");

  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'12x' is not a valid floating point value.");
  EXPECT_EQ(Image(), file.Build());
  EXPECT_EQ(window_->ExperienceEdit->Text(), "12x");
}

TEST_F(AttributesTest, GoldAboveTheLimitOfTheLevelIsCutToItWithAMessage) {
  struct Case {
    std::uint32_t level;
    ui::Edit* TMDIChild::*edit;
    Optional field;
    const char* typed;
    // Signed, as in the edit; 0 means the field is expected to be missing from the file.
    std::int32_t stored;
    bool limited;
  };
  const auto person = &TMDIChild::GoldPersonEdit;
  const auto stash = &TMDIChild::GoldStashEdit;
  // The limit is 50000 at level 4 and 100000 at level 5, the same for both places. An amount equal
  // to it passes, one more is cut. A negative amount counts as too high: -5 is stored as 50000,
  // not as 0.
  for (const Case& c : {
           Case{4, person, Optional::GoldOnPerson, "50000", 50000, false},
           Case{4, person, Optional::GoldOnPerson, "50001", 50000, true},
           Case{4, stash, Optional::GoldInStash, "-5", 50000, true},
           Case{5, stash, Optional::GoldInStash, "100000", 100000, false},
           Case{5, person, Optional::GoldOnPerson, "100001", 100000, true},
           Case{9, stash, Optional::GoldInStash, "0", 0, false},
       }) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.typed);
    // Both gold fields start with amounts of their own, so the one not edited is checked as well.
    const SaveFile file =
        SaveFile().Vitals(Level, c.level).With(Optional::GoldOnPerson, 1234).With(Optional::GoldInStash, 4321);
    Open(file);
    // The list of messages outlives the window of the round before, and the check below expects
    // exactly one.
    Prompts().Messages.clear();

    uitest::CommitText(window_->*c.edit, c.typed);

    if (c.limited) {
      ASSERT_EQ(Messages().size(), 1u);
      EXPECT_EQ(Messages()[0].Text, "Amount of gold can't be raised above max for your level or the game will zero it");
      EXPECT_EQ(Messages()[0].Caption, "Gold amount too high");
      EXPECT_EQ(Messages()[0].Icon, ui::MessageIcon::None);
    } else {
      EXPECT_TRUE(Messages().empty());
    }
    // The edit shows the amount stored, not the one typed.
    EXPECT_EQ((window_->*c.edit)->Text(), QString::number(c.stored));
    SaveFile expected = file;
    if (c.stored) expected.With(c.field, static_cast<std::uint32_t>(c.stored));
    else expected.Without(c.field);
    EXPECT_EQ(Image(), expected.Build());
  }
}

}  // namespace
