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
    const model::RecordImage before = model::ImageOf(character_->Record());
    const QStringList shownBefore = Shown();

    c.Change(*this, *character_, editor_);
    const model::RecordImage after = model::ImageOf(character_->Record());
    const QStringList shownAfter = Shown();
    ASSERT_NE(after, before);
    ExpectCommands(QString("&Undo ") + c.Step, "&Redo");

    Undo();
    EXPECT_EQ(model::ImageOf(character_->Record()), before);
    ExpectShown(Shown(), shownBefore);
    EXPECT_FALSE(character_->Modified());
    EXPECT_FALSE(character_->isWindowModified());
    ExpectCommands("&Undo", QString("&Redo ") + c.Step);

    Redo();
    EXPECT_EQ(model::ImageOf(character_->Record()), after);
    ExpectShown(Shown(), shownAfter);
    // A size or a description is in no save, and leaves the window unmodified.
    EXPECT_EQ(character_->isWindowModified(), after.Bytes != before.Bytes);
    ExpectCommands(QString("&Undo ") + c.Step, "&Redo");
    // The items stay the bytes they came in until the item editor asks for them.
    EXPECT_EQ(character_->Record().StoredItems().Unread().has_value(), !c.InItemEditor);

    Undo();
    EXPECT_TRUE(Messages().empty());
    CloseAll();
  }
}

// The loaded record is destroyed by the undo; nothing may point at it, and the
// place it filled is empty again when chosen later.
TEST_F(UndoTest, AnItemLoadedIntoAnEmptyPlaceAndUndoneIsGoneFromItemsAndEveryTable) {
  OpenCharacter(SampleSave());
  OpenEditor();
  const model::RecordImage before = model::ImageOf(character_->Record());
  ClickCell(editor_->InventoryGrid, 0, 0);
  LoadItem(fixture::ItemFile(Item(9).At(Place::Inventory, 0, 0).Record(), 2, 1, "Short Sword"));
  ASSERT_EQ(character_->Record().Items().size(), 3u);
  ASSERT_EQ(fixture::ItemCountIn(Image()), 3);
  ASSERT_NE(editor_->Places.At(model::ItemLocation::Inventory, 0, 0), nullptr);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Yellow);

  Undo();
  EXPECT_EQ(model::ImageOf(character_->Record()), before);
  ASSERT_EQ(character_->Record().Items().size(), 2u);
  EXPECT_EQ(fixture::ItemCountIn(Image()), 2);
  EXPECT_EQ(character_->ItemCountCaption->Caption(), "Number of items: 2");
  EXPECT_EQ(editor_->Places.At(model::ItemLocation::Inventory, 0, 0), nullptr);
  EXPECT_EQ(editor_->Places.SelectedItem, nullptr);
  // Every entry of the tables is one of the records there are now.
  const auto belongs = [this](const model::DiabloItem* entry) {
    if (!entry) return true;
    for (const auto& item : character_->Record().Items())
      if (item.get() == entry) return true;
    return false;
  };
  for (const auto& column : editor_->Places.InventorySlots)
    for (const model::DiabloItem* entry : column) EXPECT_TRUE(belongs(entry));
  for (const model::DiabloItem* entry : editor_->Places.EquippedSlots) EXPECT_TRUE(belongs(entry));
  EXPECT_EQ(editor_->Places.At(model::ItemLocation::Equipped, 0, 1), character_->Record().Items()[1].get());
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Gray) << "the selected place, empty";
  EXPECT_FALSE(editor_->QuantityEdit->isEnabled());

  // A later choice of the place shows it empty, and the edits write nowhere.
  ClickCell(editor_->InventoryGrid, 4, 2);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "7");
  ClickCell(editor_->InventoryGrid, 0, 0);
  EXPECT_EQ(editor_->Places.SelectedItem, nullptr);
  EXPECT_FALSE(editor_->QuantityEdit->isEnabled());
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Gray);
  EXPECT_EQ(model::ImageOf(character_->Record()), before);

  Redo();
  ASSERT_EQ(character_->Record().Items().size(), 3u);
  EXPECT_EQ(character_->Record().Items()[2]->Description, "Short Sword");
  EXPECT_EQ(editor_->Places.SelectedItem, character_->Record().Items()[2].get());
  EXPECT_EQ(editor_->ItemDescriptionEdit->Text(), "Short Sword");
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Yellow);
}

TEST_F(UndoTest, AnItemLoadedOverAnotherAndUndoneBringsTheOldOneBackInItsPlace) {
  OpenCharacter(SampleSave());
  OpenEditor();
  const fixture::Bytes before = Image();
  ClickCell(editor_->InventoryGrid, 4, 2);
  LoadItem(fixture::ItemFile(Item(9).Quantity(99).Record(), 1, 1, "Arrows"));
  ASSERT_EQ(editor_->QuantityEdit->Text(), "99");

  Undo();
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(editor_->Places.SelectedItem, character_->Record().Items()[0].get());
  EXPECT_EQ(editor_->QuantityEdit->Text(), "7");
  uitest::CommitText(editor_->QuantityEdit, "8");
  EXPECT_EQ(character_->Record().Items()[0]->Quantity(), 8) << "the edits write into the record there is now";
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Quantity");
  EXPECT_FALSE(main_->RedoItem->Enabled()) << "a new step drops the load undone";
}

// Saving keeps the history: undo goes back past the save, which makes the
// window modified again, and redo comes back to what is on disk.
TEST_F(UndoTest, UndoReachesPastASave) {
  const fixture::Bytes original = SampleSave();
  OpenCharacter(original);
  const QString path = character_->FileName;
  uitest::TypeInto(character_->CharNameEdit, "Kas");
  uitest::TypeInto(character_->CharNameEdit, "Kashya");  // still the same visit to the edit
  uitest::Trigger(main_->FileSaveItem->Action());
  ASSERT_TRUE(Messages().empty());
  const fixture::Bytes saved = ReadFile(path);
  EXPECT_FALSE(character_->Modified());

  uitest::TypeInto(character_->CharNameEdit, "Akara");
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Character Name");
  Undo();
  EXPECT_EQ(Image(), saved) << "the typing after the save is a step of its own";
  EXPECT_FALSE(character_->Modified());
  EXPECT_EQ(character_->CharNameEdit->Text(), "Kashya");

  Undo();
  EXPECT_EQ(Image(), original);
  EXPECT_TRUE(character_->Modified());
  EXPECT_TRUE(character_->isWindowModified());
  EXPECT_EQ(character_->CharNameEdit->Text(), "Tester");
  EXPECT_FALSE(main_->UndoItem->Enabled());

  Redo();
  EXPECT_EQ(Image(), saved);
  EXPECT_FALSE(character_->isWindowModified());
  EXPECT_EQ(ReadFile(path), saved) << "undo and redo write nothing";
}

// The item editor's changes are steps of its character: Undo acts on that
// character from either window, and both show the result.
TEST_F(UndoTest, UndoWithBothWindowsOpenActsOnTheOneCharacter) {
  OpenCharacter(SampleSave());
  TMDIChild* other = character_;
  OpenCharacter(SampleSave(), "other.d2s");
  const fixture::Bytes original = Image();
  OpenEditor();

  uitest::Click(character_->Stage1CheckBox);
  const fixture::Bytes questDone = Image();
  ASSERT_NE(questDone, original);
  const bool stage1 = character_->Stage1CheckBox->Checked();
  ClickCell(editor_->InventoryGrid, 4, 2);
  uitest::Click(editor_->IdentifiedCheckBox);
  ASSERT_TRUE(editor_->IdentifiedCheckBox->Checked());

  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Identified");
  Undo();
  EXPECT_EQ(Image(), questDone);
  EXPECT_FALSE(editor_->IdentifiedCheckBox->Checked());
  EXPECT_EQ(character_->Stage1CheckBox->Checked(), stage1);
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Stage 1");

  uitest::ClickInto(character_->StrengthEdit);
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), character_);
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Stage 1");
  EXPECT_EQ(main_->RedoItem->Caption(), "&Redo Identified");
  Undo();
  EXPECT_EQ(Image(), original);
  EXPECT_EQ(character_->Stage1CheckBox->Checked(), !stage1);
  EXPECT_EQ(editor_->Places.SelectedItem, character_->Record().Items()[0].get());
  EXPECT_FALSE(character_->Modified());

  // Another character has a history of its own.
  uitest::ClickInto(other->StrengthEdit);
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), other);
  EXPECT_FALSE(main_->UndoItem->Enabled());
  EXPECT_FALSE(main_->RedoItem->Enabled());
  ClickCell(editor_->InventoryGrid, 4, 2);
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), editor_);
  EXPECT_EQ(main_->RedoItem->Caption(), "&Redo Stage 1");
}

// A value still being typed is the newest change: Undo commits it first and
// takes it back; a text that cannot be committed is reported and nothing is undone.
TEST_F(UndoTest, AnEntryStillBeingTypedIsWhatUndoTakesBack) {
  OpenCharacter(SampleSave());
  uitest::CommitText(character_->LevelEdit, "12");
  const fixture::Bytes levelSet = Image();
  uitest::TypeInto(character_->GoldStashEdit, "500");

  Undo();
  EXPECT_EQ(Image(), levelSet);
  EXPECT_EQ(character_->GoldStashEdit->Text(), "0");
  EXPECT_EQ(main_->RedoItem->Caption(), "&Redo Gold in stash");

  uitest::TypeInto(character_->GoldStashEdit, "lots");
  Undo();
  ASSERT_EQ(Messages().size(), 1u);
  uitest::ExpectConversionReport(Messages()[0], "'lots' is not a valid integer value.");
  EXPECT_EQ(Image(), levelSet);
  EXPECT_EQ(character_->GoldStashEdit->Text(), "lots");
  EXPECT_EQ(main_->RedoItem->Caption(), "&Redo Gold in stash");
}

// However a value is taken in, the step is named after its edit.
TEST_F(UndoTest, AValueTakenInByReturnOrByASaveIsNamedAfterItsEdit) {
  OpenCharacter(SampleSave());
  uitest::TypeInto(character_->GoldStashEdit, "700");
  uitest::PressKey(Qt::Key_Return);
  EXPECT_EQ(character_->Record().GoldInStash, 700);
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Gold in stash");

  uitest::TypeInto(character_->VitalityEdit, "44");
  uitest::Trigger(main_->FileSaveItem->Action());
  ASSERT_TRUE(Messages().empty());
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Vitality");
  EXPECT_FALSE(character_->Modified());
}

// Ctrl+Z and the redo keys work wherever the focus is, in an edit too; the
// tool buttons do what the menu does.
TEST_F(UndoTest, KeysAndToolButtonsUndoAndRedo) {
  OpenCharacter(SampleSave());
  const fixture::Bytes original = Image();
  uitest::Click(character_->WayPoint3CheckBox);
  const fixture::Bytes changed = Image();
  uitest::PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Image(), original);
  uitest::PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Image(), changed);

  uitest::ClickInto(character_->StrengthEdit);
  uitest::PressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Image(), original);
  EXPECT_FALSE(character_->WayPoint3CheckBox->Checked());
  uitest::Click(main_->RedoBtn);
  EXPECT_EQ(Image(), changed);
  uitest::Click(main_->UndoBtn);
  EXPECT_EQ(Image(), original);
  EXPECT_EQ(main_->RedoBtn->toolTip(), "Redo Stony Field");
  EXPECT_EQ(main_->UndoBtn->toolTip(), "Undo");
}

// Reading the file again is a step too: the changes it dropped can come back.
TEST_F(UndoTest, ReloadCanBeUndone) {
  OpenCharacter(SampleSave());
  uitest::CommitText(character_->StrengthEdit, "70");
  const fixture::Bytes edited = Image();
  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  uitest::ClickMenuItem(main_->File1, main_->FileReloadItem);
  ASSERT_EQ(Image(), SampleSave());
  EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Reload");
  Undo();
  EXPECT_EQ(Image(), edited);
  EXPECT_EQ(character_->StrengthEdit->Text(), "70");
  EXPECT_TRUE(character_->Modified());
}
