// The character window's designed layout and tab order, and its identity
// fields driven as a person would: name, allowed difficulty, levels.
#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include "MainWindowFixture.h"

using fixture::SaveFile;

namespace {

// Each test opens its window through OpenWith or assigns New's result to window_, and the helpers
// below read whatever window that is. They must not run before it, since they follow the pointer
// without a null check.
class IdentityFieldsTest : public MainWindowTest {
 protected:
  TMDIChild* window_ = nullptr;

  void OpenWith(const SaveFile& file) { window_ = Open(file); }

  // The name field is the half-open range from 8 to 24 of the header: sixteen bytes, room for the
  // fifteen characters the edit admits and a closing zero.
  fixture::Bytes NameField() const {
    return fixture::Bytes(window_->Record().Header.begin() + 8, window_->Record().Header.begin() + 24);
  }
  // Reads the level out of the whole save image as four little-endian bytes and returns it
  // unsigned, so a stored -5 comes back as 0xFFFFFFFB.
  std::uint32_t LevelBytes() const { return fixture::LoadLE(Image(*window_), fixture::HeaderSize + fixture::Level, 4); }
};

}  // namespace

TEST_F(IdentityFieldsTest, ControlsSitWhereTheyWereDesigned) {
  window_ = New();
  const struct {
    QWidget* Control;
    QRect Place;
    // Zero sets no limit that the tests here run into: LevelEdit has it and still takes the ten
    // characters of "0xFFFFFFFF" whole.
    int MaxLength;
  } edits[] = {
      {window_->CharNameEdit, {95, 7, 121, 22}, 15},      {window_->StatPointsEdit, {108, 81, 34, 22}, 15},
      {window_->CharSelectLevelEdit, {505, 7, 63, 22}, 3}, {window_->LevelEdit, {605, 8, 60, 22}, 0},
      {window_->ExperienceEdit, {389, 31, 85, 22}, 0},    {window_->GoldPersonEdit, {87, 236, 121, 22}, 0},
      {window_->GoldStashEdit, {86, 262, 121, 22}, 0},    {window_->SkillPointsEdit, {109, 286, 69, 22}, 15},
      {window_->SkillEdit, {239, 310, 27, 22}, 2},        {window_->StrengthEdit, {59, 4, 91, 22}, 10},
      {window_->MaxStaminaEdit, {113, 102, 41, 22}, 10},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.Control->objectName().toStdString());
    EXPECT_EQ(e.Control->geometry(), e.Place);
    // The cast is unchecked, so a row added to the table must name a ui::Edit; another kind of
    // widget would be undefined behaviour here.
    EXPECT_EQ(static_cast<ui::Edit*>(e.Control)->MaxLength(), e.MaxLength);
  }
  EXPECT_EQ(window_->Panel1->geometry(), QRect(1, 105, 314, 129));
  EXPECT_EQ(window_->StrengthEdit->parentWidget(), window_->Panel1);
  EXPECT_EQ(window_->Panel1->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(window_->ActsGroupBox->geometry(), QRect(323, 62, 346, 297));
  EXPECT_EQ(window_->QuestStatusGroupBox->parentWidget(), window_->ActsGroupBox);
  EXPECT_EQ(window_->CowButton->Caption(), "COW LEVEL");
  EXPECT_EQ(window_->ItemEditButton->Caption(), "Edit Items");
  // Measured against the group box's contentsRect instead of fixed numbers, because the room a
  // frame and title take depends on the widget style.
  EXPECT_EQ(window_->Label27->geometry().bottom(), window_->QuestStatusGroupBox->contentsRect().bottom());
  EXPECT_EQ(window_->Label27->width(), window_->QuestStatusGroupBox->contentsRect().width());
  EXPECT_EQ(window_->Label27->height(), 42);
  EXPECT_TRUE(window_->Label27->wordWrap());
  EXPECT_EQ(window_->Label27->Caption(),
            "Note: many quests have consistency checks.  You may have to undo some completion flags for rewards or "
            "stage checkboxes may check/uncheck themselves after running the game");
  // The designed placeholders, which a window's first showing of its record
  // replaces (a new window's too).
  const TMDIChild designed;
  EXPECT_EQ(designed.WayPoint7CheckBox->Caption(), "WayPoint7CheckBox");
  EXPECT_EQ(designed.QuestSelectionComboBox->ItemCount(), 6);
  EXPECT_EQ(designed.QuestSelectionComboBox->ItemText(5), "Quest 6");
  EXPECT_EQ(designed.SkillComboBox->ItemCount(), 30);
  EXPECT_EQ(designed.SkillComboBox->ItemText(29), "29");
  EXPECT_EQ(window_->DifficultyComboBox->ItemText(2), "Hell");
  EXPECT_EQ(window_->ClassComboBox->ItemText(2), "Necro");
  EXPECT_EQ(window_->SubWindow()->size(), QSize(678, 410));
}

// 65535 is the largest count two bytes can hold, so it gives the caption its full five digits. The
// text is set directly, which spares building a character with that many items. QRect::right() is
// the last column inside the rectangle, so the strict comparison rules out even one shared column.
TEST_F(IdentityFieldsTest, TheItemCountStaysClearOfTheEditItemsButton) {
  window_ = New();
  window_->ItemCountCaption->SetCaption("Number of items: 65535");
  EXPECT_LT(window_->ItemCountCaption->geometry().right(), window_->ItemEditButton->geometry().left());
}

// Qt passes over disabled and hidden controls when Tab is pressed, so the opened save must leave
// each listed control enabled. One skipped control would shift all names after it.
TEST_F(IdentityFieldsTest, TabVisitsTheControlsInTheirDesignedOrder) {
  OpenWith(SaveFile());
  const QStringList expected{
      "CharNameEdit", "DifficultyComboBox", "ClassComboBox", "CharSelectLevelEdit", "ActComboBox",
      "ActDifficultyComboBox", "ActEnabledCheckBox", "WayPoint1CheckBox", "WayPoint2CheckBox", "WayPoint3CheckBox",
      "WayPoint4CheckBox", "WayPoint5CheckBox", "WayPoint6CheckBox", "WayPoint7CheckBox", "WayPoint8CheckBox",
      "WayPoint9CheckBox", "QuestSelectionComboBox", "QuestStartedCheckBox", "QuestCompleteCheckBox1",
      "QuestCompleteCheckBox2", "RewardCheckBox", "Stage1CheckBox", "Stage2CheckBox", "Stage3CheckBox",
      "Stage4CheckBox", "Stage5CheckBox", "Stage6CheckBox", "MultiplayerDoneCheckBox", "CowButton",
      "SkillPointsEdit", "StatPointsEdit", "StrengthEdit", "EnergyEdit", "DexterityEdit", "VitalityEdit", "LifeEdit",
      "MaxLifeEdit", "ManaEdit", "MaxManaEdit", "StaminaEdit", "MaxStaminaEdit", "SkillComboBox", "SkillEdit",
      "ExperienceEdit", "GoldPersonEdit", "GoldStashEdit", "LevelEdit", "ItemEditButton"};
  uitest::ClickInto(window_->CharNameEdit);
  QStringList visited{QApplication::focusWidget()->objectName()};
  // Starts at 1 because the click above already gave the first control the focus.
  for (int i = 1; i < expected.size(); ++i) {
    uitest::PressKey(Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(visited, expected);
  EXPECT_TRUE(Messages().empty());  // every edit left held a number
}

TEST_F(IdentityFieldsTest, TypedNameGoesIntoTheFieldAtOnce) {
  OpenWith(SaveFile().Name("Fara"));
  uitest::TypeInto(window_->CharNameEdit, "ABCDEFGHIJKLMNOP");  // one past the limit
  EXPECT_EQ(window_->CharNameEdit->Text(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(NameField(), (fixture::Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0}));
  // Bytes 7 and 24 are the neighbours on either side of the name field. They are compared with a
  // freshly built default save to show that an overlong name does not spill out of the field.
  EXPECT_EQ(window_->Record().Header[7], SaveFile().Build()[7]);
  EXPECT_EQ(window_->Record().Header[24], SaveFile().Build()[24]);

  // Emptying the edit writes one zero and leaves the rest of the field.
  uitest::ClickInto(window_->CharNameEdit);
  // Selecting everything and deleting it empties the edit in a single change, so only the byte at
  // 8 becomes zero and the letters B to O stay in place behind it.
  QTest::keyClick(window_->CharNameEdit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window_->CharNameEdit, Qt::Key_Delete);
  EXPECT_EQ(NameField(), (fixture::Bytes{0, 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 0}));
}

// The table shows that a choice rewrites bits 0, 2 and 3 (mask 0x0D) and keeps the others: choice
// 0 clears them, choice 1 makes them 0x05 and choice 2 makes them 0x0D. So 0x10 with choice 2
// gives 0x10 + 0x0D = 0x1D, and 0xFF with choice 0 gives 0xF2. Bit 1 stays as it was, set or not.
TEST_F(IdentityFieldsTest, DifficultyChoiceChangesOnlyItsBits) {
  const struct {
    std::uint8_t Before;
    int Choice;
    std::uint8_t After;
  } cases[] = {{0x0F, 0, 0x02}, {0x0F, 1, 0x07}, {0x0F, 2, 0x0F}, {0x10, 2, 0x1D}, {0x02, 1, 0x07}, {0xFF, 0, 0xF2}};
  bool byMouse = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Before) << " choice " << c.Choice);
    OpenWith(SaveFile().Byte(fixture::DifficultyProgress, c.Before));
    const fixture::Bytes before = Image(*window_);
    const int actDifficulty = window_->ActDifficultyComboBox->ItemIndex();
    // Flipped before use, so the first case goes by mouse, the second by keyboard, and so on in
    // turn.
    byMouse = !byMouse;
    if (byMouse) {
      uitest::PickWithMouse(window_->DifficultyComboBox, c.Choice);
    } else {
      uitest::PickWithKeyboard(window_->DifficultyComboBox, c.Choice);
    }
    EXPECT_EQ(window_->Record().Header[fixture::DifficultyProgress], c.After);
    // Choosing 2 on 0x0F gives 0x0F again, and then no byte of the image may differ.
    EXPECT_EQ(fixture::ChangedOffsets(before, Image(*window_)),
              c.Before == c.After ? fixture::Offsets{} : fixture::Offsets{fixture::DifficultyProgress});
    EXPECT_EQ(window_->ActDifficultyComboBox->ItemIndex(), actDifficulty);
  }
}

// The level edits commit when the focus leaves them and show what the record holds.
TEST_F(IdentityFieldsTest, LevelEditsConvertStoreAndShowBack) {
  // The field is two unsigned bytes, so -1 is cut to 0xFFFF and shown back as 65535. A leading $
  // or x marks hexadecimal ($10 is 16, x1F is 31) and leading blanks are skipped. Each text fits
  // the edit's limit of three characters.
  const struct {
    QString Typed;
    std::uint32_t Stored;
    QString Shown;
  } charSelect[] = {{"-1", 0xFFFF, "65535"}, {"999", 999, "999"}, {"$10", 16, "16"}, {"  7", 7, "7"}, {"x1F", 31, "31"}};
  OpenWith(SaveFile());
  for (const auto& c : charSelect) {
    SCOPED_TRACE(c.Typed.toStdString());
    const fixture::Bytes before = Image(*window_);
    uitest::CommitText(window_->CharSelectLevelEdit, c.Typed);
    EXPECT_EQ(fixture::LoadLE(Image(*window_), 36, 2), c.Stored);
    EXPECT_EQ(window_->CharSelectLevelEdit->Text(), c.Shown);
    for (std::size_t offset : fixture::ChangedOffsets(before, Image(*window_))) EXPECT_TRUE(offset == 36 || offset == 37);
  }

  // The level has four bytes and is shown signed, so -5 comes back as typed, where the two-byte
  // field above turns a negative number into a large one. For the same reason 0xFFFFFFFF is
  // accepted and shown as -1.
  uitest::CommitText(window_->LevelEdit, "-5");
  EXPECT_EQ(LevelBytes(), 0xFFFFFFFBu);
  EXPECT_EQ(window_->LevelEdit->Text(), "-5");
  uitest::CommitText(window_->LevelEdit, "0xFFFFFFFF");
  EXPECT_EQ(window_->LevelEdit->Text(), "-1");
  uitest::CommitText(window_->LevelEdit, "$10");
  EXPECT_EQ(LevelBytes(), 16u);
  EXPECT_TRUE(Messages().empty());
}

// A trailing blank is refused although leading ones are skipped, and 2147483648 is one more than a
// signed 32-bit integer holds. A refused text stays in the edit along with the focus, so the user
// can correct it.
TEST_F(IdentityFieldsTest, RejectedTextIsReportedAndStoresNothing) {
  const struct {
    QString Typed;
    QString Report;
  } cases[] = {
      {"12 ", "'12 ' is not a valid integer value."},
      {"", "'' is not a valid integer value."},
      {"-", "'-' is not a valid integer value."},
      {"2147483648", "'2147483648' is not a valid integer value."},
  };
  OpenWith(SaveFile().Vitals(fixture::Level, 40));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    // Emptied for each case, so that the count of one below means one report for this text and
    // none left from the case before.
    Prompts().Messages.clear();
    const fixture::Bytes before = Image(*window_);
    uitest::CommitText(window_->LevelEdit, c.Typed);
    ASSERT_EQ(Messages().size(), 1u);
    ExpectConversionReport(Messages()[0], c.Report);
    EXPECT_EQ(Image(*window_), before);
    EXPECT_EQ(window_->LevelEdit->Text(), c.Typed);
    EXPECT_TRUE(window_->LevelEdit->hasFocus());
  }
  // Escape puts back the stored value, and the focus may leave again.
  uitest::PressKey(Qt::Key_Escape);
  EXPECT_EQ(window_->LevelEdit->Text(), "40");
  Prompts().Messages.clear();
  uitest::CommitText(window_->CharSelectLevelEdit, "1 2");
  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'1 2' is not a valid integer value.");
}

// Leaving for another window does not commit; the edit keeps its text.
TEST_F(IdentityFieldsTest, ActivatingAnotherWindowDoesNotCommit) {
  OpenWith(SaveFile().Vitals(fixture::Level, 40));
  TMDIChild* first = window_;
  uitest::TypeInto(first->LevelEdit, "41");
  // The result of New is not assigned, so window_ and LevelBytes still refer to the first window.
  // TypeInto, unlike CommitText, leaves the text pending, which makes the switch of windows the
  // only thing that could commit it.
  New();
  EXPECT_EQ(LevelBytes(), 40u);
  EXPECT_EQ(first->LevelEdit->Text(), "41");
}
