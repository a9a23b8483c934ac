// Drop-down lists: OnChange only when the person picks an item.
#include <QApplication>
#include <QTest>

#include "UiTest.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"

namespace {

// Drives a drop-down list by keyboard, by mouse and from code, and tells the three apart by what
// reaches OnChange. The handler logs the index it finds at each firing, so Picks holds the choices
// in order and stays empty when only code touched the list. The remaining tests follow the
// selected index while items are inserted and deleted around it.
struct ComboForm : ui::Form {
  ui::ComboBox* Combo = new ui::ComboBox(this, {"Combo", {8, 8, 120, 22}}, {"Normal", "Nightmare", "Hell"});
  std::vector<int> Picks;
  ComboForm() {
    resize(200, 200);
    Combo->OnChange = [this] { Picks.push_back(Combo->ItemIndex()); };
  }
};

class ComboBoxTest : public uitest::UiTest {
 protected:
  ComboForm* form = ui::CreateForm<ComboForm>();
  ui::ComboBox* combo = form->Combo;
};

TEST_F(ComboBoxTest, StartsWithNothingSelectedAndCannotBeTypedInto) {
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->currentText(), "");
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->ItemCount(), 3);
  EXPECT_EQ(combo->ItemText(2), "Hell");
}

TEST_F(ComboBoxTest, PickingWithTheKeyboardFiresChange) {
  uitest::PickWithKeyboard(combo, 2);
  uitest::PickWithKeyboard(combo, 1);
  // From nothing selected, the way to item 2 passes 0 and 1; going back to 1 is a single step.
  EXPECT_EQ(form->Picks, (std::vector<int>{0, 1, 2, 1})) << "each step of the arrow keys is a choice";
}

TEST_F(ComboBoxTest, PickingWithTheMouseFiresChangeAlsoForTheShownItem) {
  uitest::PickWithMouse(combo, 1);
  uitest::PickWithMouse(combo, 1);
  uitest::PickWithMouse(combo, 2);
  // The second 1 is the pick of the item already shown, where the index does not change.
  EXPECT_EQ(form->Picks, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(ComboBoxTest, SettingTheIndexFromCodeFiresNothing) {
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->currentText(), "Hell");
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->currentText(), "") << "-1 shows nothing";
  EXPECT_TRUE(form->Picks.empty());
}

TEST_F(ComboBoxTest, ItemsPutIntoTheListSelectNothing) {
  combo->ClearItems();
  EXPECT_EQ(combo->ItemCount(), 0);
  combo->InsertItem(0, "b");
  combo->InsertItem(0, "a");
  combo->AddItem("c");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->ItemText(0), "a");
  EXPECT_EQ(combo->ItemText(2), "c");
  combo->SetItemIndex(1);
  combo->InsertItem(0, "first");
  // Index 1 was "b"; the item put in front moves it to 2.
  EXPECT_EQ(combo->ItemIndex(), 2) << "the selected item stays selected";
  EXPECT_TRUE(form->Picks.empty());
}

TEST_F(ComboBoxTest, DeletingTheSelectedItemLeavesNothingSelected) {
  struct Case {
    int selected, deleted, expected;
  };
  // With "Hell" selected at 2, deleting item 0 moves it to 1; deleting item 2 leaves a selected
  // item 0 where it is.
  for (const Case c : {Case{1, 1, -1}, Case{2, 2, -1}, Case{0, 0, -1}, Case{2, 0, 1}, Case{0, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << ", deleted " << c.deleted);
    combo->ClearItems();
    for (const char* item : {"Normal", "Nightmare", "Hell"}) combo->AddItem(item);
    combo->SetItemIndex(c.selected);
    combo->DeleteItem(c.deleted);
    EXPECT_EQ(combo->ItemIndex(), c.expected);
    EXPECT_EQ(combo->ItemCount(), 2);
  }
  EXPECT_TRUE(form->Picks.empty());
}

}  // namespace
