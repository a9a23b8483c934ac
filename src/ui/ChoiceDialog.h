#pragma once
// The list a person chooses one entry from: a line of text, the entries as
// rows of columns, a button that chooses and Cancel. The keyboard does all of
// it: the list has the focus, arrows move, Return chooses, Escape cancels.
#include <QDialog>
#include <optional>

#include "Prompts.h"

class QTreeWidget;
class QPushButton;

namespace ui {

class ChoiceDialog final : public QDialog {
  Q_OBJECT
 public:
  ChoiceDialog(const ListChoice& choice, QWidget* parent);
  QTreeWidget* List() const { return list_; }
  QPushButton* ChooseButton() const { return choose_; }
  // The row that is current, or nothing in an empty list.
  std::optional<int> Chosen() const;

 private:
  QTreeWidget* list_;
  QPushButton* choose_;
};

}  // namespace ui
