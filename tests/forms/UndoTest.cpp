// Undo and Redo of every kind of change: the record gets its earlier bytes
// back exactly, both windows show them again, and the menu names the step.
#include <QTest>
#include <functional>

#include "ItemEditorFixture.h"
#include "ui/ComboBox.h"
#include "model/RecordImage.h"
#include "ui/Label.h"

using fixture::Item;
using fixture::Place;
using fixture::SaveFile;

namespace {

// Item 0 lies in the inventory at column 4, row 2; item 1 is worn on the head.
const std::vector<Item> SampleItems = {
    Item(1).At(Place::Inventory, 4, 2).Quantity(7).Durability(20).MaxDurability(30).Identified(false).Socketed(false),
    Item(2).At(Place::Equipped, 0, 1),
};

fixture::Bytes SampleSave() { return SaveFile().Name("Tester").Dword(fixture::Strength, 25).Items(SampleItems).Build(); }

// Everything a person can read off a window's controls, one line per control.
QStringList ShownIn(const QWidget* window) {
  QStringList shown;
  for (const auto* edit : window->findChildren<ui::Edit*>())
    shown << QString("%1 %2 %3").arg(edit->objectName(), edit->Text()).arg(edit->isEnabled());
  for (const auto* combo : window->findChildren<ui::ComboBox*>()) {
    QStringList items;
    for (int i = 0; i < combo->ItemCount(); ++i) items << combo->ItemText(i);
    shown << QString("%1 %2 %3").arg(combo->objectName()).arg(combo->ItemIndex()).arg(items.join(","));
  }
  for (const auto* box : window->findChildren<ui::CheckBox*>())
    shown << QString("%1 %2 %3 %4 %5")
                 .arg(box->objectName(), box->Caption())
                 .arg(box->Checked())
                 .arg(box->isEnabled())
                 .arg(box->isVisible());
  for (const auto* label : window->findChildren<ui::Label*>()) shown << label->objectName() + " " + label->Caption();
  return shown;
}

// Names only the controls that show something else.
void ExpectShown(const QStringList& actual, const QStringList& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (qsizetype i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

class UndoTest : public ItemEditorTest {
 public:
  // for the table of steps
  using ItemEditorTest::ClickCell;
  using ItemEditorTest::LoadItem;

 protected:
  void Undo() { uitest::Trigger(main_->UndoItem->Action()); }
  void Redo() { uitest::Trigger(main_->RedoItem->Action()); }

  // Both windows, as far as they are open.
  QStringList Shown() const {
    QStringList shown = ShownIn(character_);
    if (editor_) shown << ShownIn(editor_);
    return shown;
  }

  void ExpectCommands(const QString& undo, const QString& redo) {
    EXPECT_EQ(main_->UndoItem->Caption(), undo);
    EXPECT_EQ(main_->RedoItem->Caption(), redo);
    EXPECT_EQ(main_->UndoItem->Enabled(), undo != "&Undo");
    EXPECT_EQ(main_->RedoItem->Enabled(), redo != "&Redo");
    EXPECT_EQ(main_->UndoBtn->isEnabled(), undo != "&Undo");
    EXPECT_EQ(main_->RedoBtn->isEnabled(), redo != "&Redo");
  }

  void CloseAll() {
    if (editor_) editor_->Close();
    character_->Close();
    uitest::ProcessEvents();
    editor_ = nullptr;
  }
};

struct StepCase {
  const char* Step;
  bool InItemEditor;
  std::function<void(UndoTest&, TMDIChild&, TItemEditForm*)> Prepare;  // chooses, changes nothing
  std::function<void(UndoTest&, TMDIChild&, TItemEditForm*)> Change;
};

using W = TMDIChild&;
using E = TItemEditForm*;
using T = UndoTest&;
void Nothing(T, W, E) {}
void SelectSampleItem(T, W, E editor) { UndoTest::ClickCell(editor->InventoryGrid, 4, 2); }
auto Commit(ui::Edit* TMDIChild::*edit, const char* text) {
  return [=](T, W window, E) { uitest::CommitText(window.*edit, text); };
}
auto CommitItem(ui::Edit* TItemEditForm::*edit, const char* text) {
  return [=](T, W, E editor) { uitest::CommitText(editor->*edit, text); };
}
auto Pick(ui::ComboBox* TMDIChild::*combo, int index) {
  return [=](T, W window, E) { uitest::PickWithKeyboard(window.*combo, index); };
}
// One choice; with the keyboard each key on the way would be a choice, and a step.
auto Choose(ui::ComboBox* TMDIChild::*combo, int index) {
  return [=](T, W window, E) { uitest::PickWithMouse(window.*combo, index); };
}
auto ClickOn(ui::CheckBox* TMDIChild::*box) {
  return [=](T, W window, E) { uitest::Click(window.*box); };
}

const StepCase StepCases[] = {
    {"Character Name", false, Nothing, [](T, W w, E) { uitest::TypeInto(w.CharNameEdit, "Kashya"); }},
    {"Difficulty allowed", false, Nothing, Choose(&TMDIChild::DifficultyComboBox, 2)},
    {"Class", false, Nothing, Choose(&TMDIChild::ClassComboBox, 3)},
    {"Available Stat Points", false, Nothing, Commit(&TMDIChild::StatPointsEdit, "12")},
    {"Level shown on char select screen", false, Nothing, Commit(&TMDIChild::CharSelectLevelEdit, "42")},
    {"Level", false, Nothing, Commit(&TMDIChild::LevelEdit, "17")},
    {"Experience", false, Nothing, Commit(&TMDIChild::ExperienceEdit, "123456")},
    {"Strength", false, Nothing, Commit(&TMDIChild::StrengthEdit, "99")},
    {"MaxStamina", false, Nothing, Commit(&TMDIChild::MaxStaminaEdit, "-1")},
    {"Gold on person", false, Nothing, Commit(&TMDIChild::GoldPersonEdit, "4000")},
    {"Gold in stash", false, Nothing, Commit(&TMDIChild::GoldStashEdit, "1234")},
    {"Available Skill Points", false, Nothing, Commit(&TMDIChild::SkillPointsEdit, "3")},
    {"Skill level", false, Pick(&TMDIChild::SkillComboBox, 4), Commit(&TMDIChild::SkillEdit, "7")},
    {"Act enabled", false, Pick(&TMDIChild::ActComboBox, 1), ClickOn(&TMDIChild::ActEnabledCheckBox)},
    {"Cold Plains", false, Nothing, ClickOn(&TMDIChild::WayPoint2CheckBox)},
    {"Stage 4", false, Pick(&TMDIChild::QuestSelectionComboBox, 2), ClickOn(&TMDIChild::Stage4CheckBox)},
    {"COW LEVEL", false, Pick(&TMDIChild::QuestSelectionComboBox, 3), [](T, W w, E) { uitest::Click(w.CowButton); }},
    {"Quantity", true, SelectSampleItem, CommitItem(&TItemEditForm::QuantityEdit, "9")},
    {"Durability", true, SelectSampleItem, CommitItem(&TItemEditForm::CurrentDurabilityEdit, "11")},
    {"Max durability", true, SelectSampleItem, CommitItem(&TItemEditForm::MaxDurabilityEdit, "40")},
    {"Rows", true, SelectSampleItem, CommitItem(&TItemEditForm::RowsEdit, "3")},
    {"Columns", true, SelectSampleItem, CommitItem(&TItemEditForm::ColumnsEdit, "2")},
    {"Item Description", true, SelectSampleItem, CommitItem(&TItemEditForm::ItemDescriptionEdit, "Rusty")},
    {"Identified", true, SelectSampleItem, [](T, W, E e) { uitest::Click(e->IdentifiedCheckBox); }},
    {"Socketed", true, SelectSampleItem, [](T, W, E e) { uitest::Click(e->SocketedCheckBox); }},
    {"Load item", true, SelectSampleItem,
     [](T test, W, E) { test.LoadItem(fixture::ItemFile(Item(9).Record(), 2, 1, "Short Sword")); }},
};

}  // namespace

TEST_F(UndoTest, EachKindOfChangeIsOneStepThatUndoTakesBackAndRedoDoesAgain) {
  for (const StepCase& c : StepCases) {
    SCOPED_TRACE(c.Step);
    OpenCharacter(SampleSave());
    if (c.InItemEditor) OpenEditor();
    c.Prepare(*this, *character_, editor_);
    ExpectCommands("&Undo", "&Redo");
    const model::RecordImage before = model::ImageOf(character_->Record);
    const QStringList shownBefore = Shown();

    c.Change(*this, *character_, editor_);
    const model::RecordImage after = model::ImageOf(character_->Record);
    const QStringList shownAfter = Shown();
    ASSERT_NE(after, before);
    ExpectCommands(QString("&Undo ") + c.Step, "&Redo");

    Undo();
    EXPECT_EQ(model::ImageOf(character_->Record), before);
    ExpectShown(Shown(), shownBefore);
    EXPECT_FALSE(character_->Modified());
    EXPECT_FALSE(character_->isWindowModified());
    ExpectCommands("&Undo", QString("&Redo ") + c.Step);

    Redo();
    EXPECT_EQ(model::ImageOf(character_->Record), after);
    ExpectShown(Shown(), shownAfter);
    // A size or a description is in no save, and leaves the window unmodified.
    EXPECT_EQ(character_->isWindowModified(), after.Bytes != before.Bytes);
    ExpectCommands(QString("&Undo ") + c.Step, "&Redo");

    Undo();
    EXPECT_TRUE(Messages().empty());
    CloseAll();
  }
}
