// Edit > Check Character on a save built with three findings that each have
// one right answer: the list names them, Go to puts the focus on a finding's
// control, Fix mends the three as one step, and Undo takes the step back.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "V96SaveBuilder.h"
#include "ui/Application.h"
#include "ui/ChoiceDialog.h"
#include "ui/QtPrompts.h"

namespace {

using namespace fixture::v96;

// A level-10 character with experience below level 10's 57,715, the select
// screen showing level 9, and 200,000 gold where 100,000 is the most.
fixture::Bytes ThreeFindings() {
  V96Save save;
  save.Stat(Level, 10).Stat(Experience, 1000).Stat(GoldOnPerson, 200000).Byte(SelectLevelAt, 9);
  return save.Build();
}

class CheckCharacterTest : public MainWindowTest {
 protected:
  TMDIChild* OpenThree() { return Open(WriteFile("checked.d2s", ThreeFindings())); }
  void CheckCharacter() { uitest::Trigger(main_->CheckCharacterItem->Action()); }

  static std::vector<std::string> FieldsOf(const std::vector<model::CheckFinding>& findings) {
    std::vector<std::string> fields;
    for (const model::CheckFinding& finding : findings) fields.push_back(finding.Field);
    return fields;
  }
  static int RowOf(const ui::ListChoice& choice, const QString& field) {
    for (std::size_t row = 0; row < choice.Rows.size(); ++row)
      if (choice.Rows[row][1] == field) return static_cast<int>(row);
    return -1;
  }
};

TEST_F(CheckCharacterTest, ListsTheFindingsAndGoesToTheirControls) {
  TMDIChild* window = OpenThree();
  const struct {
    const char* Field;
    QWidget* Control;
    const char* Text;
    const char* Kind;  // as 1.10-1.14d rates it
  } cases[] = {
      {"Experience", window->ExperienceEdit, "Experience 1,000 is below 57,715, where level 10 begins.", "Warning"},
      {"Level shown on char select screen", window->CharSelectLevelEdit, "The select-screen level is 9; the level is 10.",
       "Fault"},
      {"Gold on person", window->GoldPersonEdit,
       "Gold on the person is 200,000; a level-10 character carries at most 100,000 (10,000 per level).", "Fault"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Field);
    Prompts().Choices.clear();
    uitest::ClickInto(window->CharNameEdit);
    // The row is known only once the list is shown: answer with the row the first list had.
    CheckCharacter();
    ASSERT_EQ(Prompts().Choices.size(), 1u) << "a list with nothing chosen closes";
    const ui::ListChoice shown = Prompts().Choices[0];
    EXPECT_EQ(shown.Caption, "Check Character");
    EXPECT_EQ(shown.Columns, (QStringList{"Kind", "Field", "Finding"}));
    EXPECT_EQ(shown.ChooseButton, "&Go to");
    EXPECT_EQ(shown.OtherButton, "&Fix");
    EXPECT_TRUE(shown.OtherEnabled);
    const int row = RowOf(shown, c.Field);
    ASSERT_GE(row, 0);
    EXPECT_EQ(shown.Rows[static_cast<std::size_t>(row)][2], c.Text);
    EXPECT_EQ(shown.Rows[static_cast<std::size_t>(row)][0], c.Kind);

    Prompts().Choices.clear();
    Prompts().AnswerNextChoice(row);
    CheckCharacter();
    EXPECT_EQ(window->ActiveControl(), c.Control);
  }
  EXPECT_FALSE(window->Modified()) << "looking changes nothing";
}

TEST_F(CheckCharacterTest, FixMendsTheThreeAsOneStepThatUndoTakesBack) {
  TMDIChild* window = OpenThree();
  const fixture::Bytes before = storage::EncodeSaveImage(window->Image);
  Prompts().PressNextOtherButton();
  CheckCharacter();
  // The list comes again with what is left; nothing answers it, so it closes.
  ASSERT_EQ(Prompts().Choices.size(), 2u);
  for (const std::string& field : FieldsOf(window->Findings()))
    EXPECT_TRUE(field != "experience" && field != "charSelectLevel" && field != "gold.person") << field;
  EXPECT_EQ(window->ExperienceEdit->Text(), "57715");
  EXPECT_EQ(window->CharSelectLevelEdit->Text(), "10");
  EXPECT_EQ(window->GoldPersonEdit->Text(), "100000");
  EXPECT_EQ(window->LevelEdit->Text(), "10");
  EXPECT_TRUE(window->Modified());
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Check Character");

  uitest::Trigger(main_->UndoItem->Action());
  EXPECT_EQ(storage::EncodeSaveImage(window->Image), before);
  EXPECT_EQ(window->ExperienceEdit->Text(), "1000");
  EXPECT_EQ(window->GoldPersonEdit->Text(), "200000");
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(FieldsOf(window->Findings()).size(), Prompts().Choices[0].Rows.size());
}

// The dialog a person sees: Return goes to the finding chosen with the arrows.
TEST_F(CheckCharacterTest, ThePersonChoosesInTheRealListAndReturnGoesThere) {
  TMDIChild* window = OpenThree();
  std::unique_ptr<ui::Prompts> scripted = ui::Application().SetPrompts(std::make_unique<ui::QtPrompts>());
  uitest::WhenShown<ui::ChoiceDialog>([](ui::ChoiceDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Check Character");
    ASSERT_NE(dialog.OtherButton(), nullptr);
    EXPECT_TRUE(dialog.OtherButton()->isEnabled());
    uitest::Activate(&dialog);
    for (int row = 0; row < dialog.List()->topLevelItemCount(); ++row) {
      if (dialog.List()->topLevelItem(row)->text(1) == "Gold on person") break;
      QTest::keyClick(dialog.List(), Qt::Key_Down);
    }
    QTest::keyClick(dialog.List(), Qt::Key_Return);
  });
  CheckCharacter();
  ui::Application().SetPrompts(std::move(scripted));
  EXPECT_EQ(window->ActiveControl(), window->GoldPersonEdit);
}

}  // namespace
