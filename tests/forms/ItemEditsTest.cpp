// The detail controls: flags, the three 8-bit values, size and description,
// each committed into the selected record when the focus leaves it.
#include <QTest>

#include "ItemEditorFixture.h"

using fixture::Item;
using fixture::Place;
using fixture::Raw;

namespace {

// The three numbers differ, so a value written to the wrong field shows up. Both flags start
// cleared, so a first click on either check box has to set its bit.
Item Sample() {
  return Item(1).At(Place::Inventory, 4, 2).Quantity(7).Durability(20).MaxDurability(30).Identified(false)
      .Socketed(false);
}

// Pairs an edit of the form with the Item setter for the same field. The setter builds the
// expected record, which is compared over all 27 bytes, so a changed neighbouring bit fails the
// test too.
struct SmallNumberCase {
  ui::Edit* TItemEditForm::*Control;
  Item& (Item::*Set)(int);
  const char* TooBig;
};

const SmallNumberCase SmallNumbers[] = {
    {&TItemEditForm::QuantityEdit, &Item::Quantity, "Max quantity is 255"},
    {&TItemEditForm::CurrentDurabilityEdit, &Item::Durability, "Max durability is 255"},
    {&TItemEditForm::MaxDurabilityEdit, &Item::MaxDurability, "Max durability is 255"},
};

}  // namespace

TEST_F(ItemEditorTest, SmallNumbersAboveTwoFiftyFiveAreRefusedAndOthersKeepTheirLowEightBits) {
  for (const SmallNumberCase& number : SmallNumbers) {
    OpenEditorFor({Sample()});
    ClickCell(editor_->InventoryGrid, 4, 2);
    ui::Edit* edit = editor_->*number.Control;
    const QString shown = edit->Text();

    uitest::CommitText(edit, "256");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, number.TooBig);
    EXPECT_EQ(Messages()[0].Caption, "Number too big");
    EXPECT_EQ(Messages()[0].Icon, ui::MessageIcon::None);
    EXPECT_EQ(edit->Text(), shown);
    EXPECT_EQ(ItemRecord(0), Sample().Record());

    // Each stored value touches only the field's own eight bits.
    for (const auto& [typed, stored] : std::vector<std::pair<QString, int>>{{"255", 255}, {"40", 40}, {"-1", 255},
                                                                              {"-20", 236}, {"0", 0}}) {
      // What is kept is the value modulo 256: -1 becomes 255 and -20 becomes 256 - 20 = 236. The
      // edit is rewritten to show the stored number, not the typed one.
      uitest::CommitText(edit, typed);
      EXPECT_EQ(edit->Text(), QString::number(stored)) << typed.toStdString();
      Item expected = Sample();
      EXPECT_EQ(ItemRecord(0), (expected.*number.Set)(stored).Record()) << typed.toStdString();
    }
    // Still the one message from "256": negative numbers wrap without being reported.
    EXPECT_EQ(Messages().size(), 1u);
    editor_->Close();
    // The commits changed the character, so closing it asks a question. The answer has to be
    // queued before Close, and the messages are emptied afterwards because the next round expects
    // exactly one.
    Prompts().AnswerNextQuestion(ui::Answer::Discard);
    character_->Close();
    uitest::ProcessEvents();
    Prompts().Messages.clear();
  }
}

// The field covers bits 17 to 24 of the word at byte 12, so its top bit lies in byte 15, apart
// from the other seven in byte 14.
TEST_F(ItemEditorTest, MaxDurabilityFortyIsStoredAndShown) {
  OpenEditorFor({Sample()});
  ClickCell(editor_->InventoryGrid, 4, 2);
  uitest::CommitText(editor_->MaxDurabilityEdit, "40");
  EXPECT_EQ(fixture::MaxDurabilityOf(ItemRecord(0)), 40);
  EXPECT_EQ(editor_->MaxDurabilityEdit->Text(), "40");
}

TEST_F(ItemEditorTest, ATextThatIsNoNumberIsReportedAndChangesNothing) {
  const struct {
    ui::Edit* TItemEditForm::*Control;
    QString Typed;
  } cases[] = {
      {&TItemEditForm::QuantityEdit, ""},          {&TItemEditForm::CurrentDurabilityEdit, "1x"},
      {&TItemEditForm::MaxDurabilityEdit, " "},    {&TItemEditForm::RowsEdit, "-"},
      {&TItemEditForm::ColumnsEdit, "c"},
  };
  OpenEditorFor({Sample()});
  ClickCell(editor_->InventoryGrid, 4, 2);
  for (const auto& entry : cases) {
    ui::Edit* edit = editor_->*entry.Control;
    // Taken anew in each round, because the "1" committed at the end of the previous round has
    // changed the data.
    const fixture::Bytes before = Image();
    // A copy, not a reference: Rows and Columns are not part of the 27-byte record, so comparing
    // images would miss a change to them.
    const model::DiabloItem sizes = *character_->Record().Items()[0];
    Prompts().Messages.clear();
    uitest::CommitText(edit, entry.Typed);
    ASSERT_EQ(Messages().size(), 1u) << edit->objectName().toStdString();
    EXPECT_EQ(Messages()[0].Text, "'" + entry.Typed + "' is not a valid integer value.");
    EXPECT_EQ(Messages()[0].Caption, "Verdanex");
    EXPECT_EQ(Messages()[0].Icon, ui::MessageIcon::Stop);
    // The rejected text stays in the edit, unlike a number above 255, which is replaced by the old
    // value.
    EXPECT_EQ(edit->Text(), entry.Typed);
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(character_->Record().Items()[0]->Rows, sizes.Rows);
    EXPECT_EQ(character_->Record().Items()[0]->Columns, sizes.Columns);
    // A number again, so that leaving the edit later reports nothing.
    uitest::CommitText(edit, "1");
  }
}

TEST_F(ItemEditorTest, SizeAndDescriptionAreStoredBesideTheRecord) {
  OpenEditorFor({Sample()});
  ClickCell(editor_->InventoryGrid, 4, 2);
  uitest::CommitText(editor_->RowsEdit, "37");  // takes one character
  uitest::CommitText(editor_->ColumnsEdit, "2");
  uitest::TypeInto(editor_->ItemDescriptionEdit, "Sword of ");
  // The key event carries its character as text, so the accented letter arrives as one typed key.
  QTest::sendKeyEvent(QTest::Click, editor_->ItemDescriptionEdit, Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
  uitest::PressKey(Qt::Key_Tab);

  const model::DiabloItem& item = *character_->Record().Items()[0];
  EXPECT_EQ(item.Rows, 3);
  EXPECT_EQ(item.Columns, 2);
  // The accented letter is stored as the single byte E9, not as the two bytes UTF-8 would use.
  EXPECT_EQ(item.Description, "Sword of \xE9");
  EXPECT_EQ(editor_->RowsEdit->Text(), "3");
  EXPECT_EQ(ItemRecord(0), Sample().Record());
}

// Each step compares the complete record, so setting one flag must leave the other and all
// remaining bits alone. The last step clears Identified while Socketed stays set.
TEST_F(ItemEditorTest, TheCheckBoxesSetAndClearTheirFlagsOnly) {
  OpenEditorFor({Sample()});
  ClickCell(editor_->InventoryGrid, 4, 2);
  uitest::Click(editor_->IdentifiedCheckBox);
  EXPECT_EQ(ItemRecord(0), Sample().Identified(true).Record());
  uitest::Click(editor_->SocketedCheckBox);
  EXPECT_EQ(ItemRecord(0), Sample().Identified(true).Socketed(true).Record());
  uitest::Click(editor_->IdentifiedCheckBox);
  EXPECT_EQ(ItemRecord(0), Sample().Socketed(true).Record());
}

TEST_F(ItemEditorTest, AClickOnACellCommitsThePendingEntryButAClickOnAShapeDropsIt) {
  OpenEditorFor({Sample(), Item(2).At(Place::Inventory, 0, 0).Quantity(3), Item(3).At(Place::Equipped, 0, 5)
                                                                               .Quantity(8)});
  ClickCell(editor_->InventoryGrid, 4, 2);
  uitest::TypeInto(editor_->QuantityEdit, "50");
  ClickCell(editor_->InventoryGrid, 0, 0);
  EXPECT_EQ(fixture::QuantityOf(ItemRecord(0)), 50);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "3");

  // The shape click shows the worn item's 8 and discards the 60. The Tab that follows makes the
  // edit lose the focus, which would expose a 60 still waiting to be stored in either record.
  uitest::TypeInto(editor_->QuantityEdit, "60");
  uitest::Click(editor_->ShieldShape);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "8");
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_EQ(fixture::QuantityOf(ItemRecord(1)), 3);
  EXPECT_EQ(fixture::QuantityOf(ItemRecord(2)), 8);
  EXPECT_TRUE(Messages().empty());
}
