// The item editor's detail controls: each commits its value into the selected
// record and shows the value the record holds afterwards.
#include "ControlText.h"
#include "itemedit.h"
#include "ui/Application.h"

using model::DiabloItem;

namespace {

// The bound itself is accepted: 255 is stored, while 256 brings up the message.
constexpr int LargestSmallNumber = 255;

}  // namespace

void TItemEditForm::SocketedCheckBoxClick() {
  // With no record selected the click changes nothing.
  if (DiabloItem* item = Places.SelectedItem) item->SetSocketed(SocketedCheckBox->Checked());
}

void TItemEditForm::IdentifiedCheckBoxClick() {
  if (DiabloItem* item = Places.SelectedItem) item->SetIdentified(IdentifiedCheckBox->Checked());
}

// Shared by the quantity and both durability fields, which differ only in the accessors and the
// message passed in. The accessors are member pointers, so they are called on whichever record is
// selected when the edit is left.
void TItemEditForm::CommitSmallNumber(ui::Edit* edit, int (DiabloItem::*get)() const, void (DiabloItem::*set)(int),
                                      const char* tooBigMessage) {
  DiabloItem* item = Places.SelectedItem;
  if (!item) return;
  const std::int32_t value = forms::IntegerIn(*edit);
  // Negative numbers pass: the field keeps their low eight bits.
  if (value > LargestSmallNumber)
    ui::Application().CurrentPrompts().Message(tooBigMessage, "Number too big", ui::MessageIcon::None);
  else
    (item->*set)(value);
  // Runs after a refusal too: a typed 300 gives way to the number the record still holds. After a
  // successful set, the getter's answer is shown rather than the typed text, so the edit never
  // differs from the record.
  edit->SetText(QString::number((item->*get)()));
}

// Writes straight into a 32-bit member, with no upper bound and no message. The text is then
// rebuilt from the member, so the edit shows the number as it was read.
void TItemEditForm::CommitSize(ui::Edit* edit, std::int32_t DiabloItem::*field) {
  DiabloItem* item = Places.SelectedItem;
  if (!item) return;
  item->*field = forms::IntegerIn(*edit);
  edit->SetText(QString::number(item->*field));
}

void TItemEditForm::QuantityEditExit() {
  CommitSmallNumber(QuantityEdit, &DiabloItem::Quantity, &DiabloItem::SetQuantity, "Max quantity is 255");
}

void TItemEditForm::CurrentDurabilityEditExit() {
  CommitSmallNumber(CurrentDurabilityEdit, &DiabloItem::Durability, &DiabloItem::SetDurability,
                    "Max durability is 255");
}

void TItemEditForm::MaxDurabilityEditExit() {
  CommitSmallNumber(MaxDurabilityEdit, &DiabloItem::MaxDurability, &DiabloItem::SetMaxDurability,
                    "Max durability is 255");
}

void TItemEditForm::RowsEditExit() { CommitSize(RowsEdit, &DiabloItem::Rows); }

void TItemEditForm::ColumnsEditExit() { CommitSize(ColumnsEdit, &DiabloItem::Columns); }

void TItemEditForm::ItemDescriptionEditExit() {
  // The record holds one byte per character, so a character outside Latin-1 does not survive the
  // conversion. The edit is not refreshed here.
  if (DiabloItem* item = Places.SelectedItem) item->Description = ItemDescriptionEdit->Text().toLatin1().toStdString();
}
