#pragma once
// The list a person chooses one entry from: a line of text, the entries as
// rows of columns, a button that chooses, perhaps a button for the whole
// list, and Cancel. The keyboard does all of it: the list has the focus,
// arrows move, Return chooses, Escape cancels, Alt and a letter presses.
#include <QDialog>
#include <optional>

#include "Prompts.h"

class QTreeWidget;
class QPushButton;

namespace ui {

class ChoiceDialog final : public QDialog {
  Q_OBJECT
 public:
  // exec()'s result when the other button was pressed.
  static constexpr int OtherPressed = 2;

  ChoiceDialog(const ListChoice& choice, QWidget* parent);
  QTreeWidget* List() const { return list_; }
  QPushButton* ChooseButton() const { return choose_; }
  // Nothing when the list has no other button.
  QPushButton* OtherButton() const { return other_; }
  // The row that is current, or nothing in an empty list.
  std::optional<int> Chosen() const;

 private:
  QTreeWidget* list_;
  QPushButton* choose_;
  QPushButton* other_ = nullptr;
};

}  // namespace ui
