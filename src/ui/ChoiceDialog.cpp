/*
 * Builds a dialog with a text, a list of rows and two or three buttons, all from one ListChoice.
 * The way it closes is the dialog's result code: accepted, rejected or OtherPressed. Which row was
 * current is asked separately through Chosen.
 */
#include "ChoiceDialog.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui {

ChoiceDialog::ChoiceDialog(const ListChoice& choice, QWidget* parent) : QDialog(parent) {
  setWindowTitle(choice.Caption);
  auto* text = new QLabel(choice.Text, this);
  text->setWordWrap(true);
  // Characters that look like markup are shown as they are.
  text->setTextFormat(Qt::PlainText);

  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHeaderLabels(choice.Columns);
  for (const QStringList& row : choice.Rows) new QTreeWidgetItem(list_, row);
  // Each column as wide as its widest text and a gap, the last one to the edge.
  const int gap = 3 * fontMetrics().averageCharWidth();
  // Stops before the last column: of three, only 0 and 1 are sized.
  for (int column = 0; column + 1 < list_->columnCount(); ++column) {
    list_->resizeColumnToContents(column);
    list_->setColumnWidth(column, list_->columnWidth(column) + gap);
  }
  text->setBuddy(list_);

  auto* buttons = new QDialogButtonBox(this);
  choose_ = buttons->addButton(choice.ChooseButton, QDialogButtonBox::AcceptRole);
  if (!choice.OtherButton.isEmpty()) {
    other_ = buttons->addButton(choice.OtherButton, QDialogButtonBox::ActionRole);
    other_->setEnabled(choice.OtherEnabled);
    // An ActionRole button raises neither accepted nor rejected, so it closes the dialog itself
    // with its own code.
    connect(other_, &QPushButton::clicked, this, [this] { done(OtherPressed); });
  }
  buttons->addButton(choice.CancelButton, QDialogButtonBox::RejectRole);
  choose_->setDefault(true);
  // With no rows there is nothing to accept.
  choose_->setEnabled(!choice.Rows.empty());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(list_);
  layout->addWidget(buttons);

  // Makes a row current from the start, so Return can accept at once.
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  list_->setFocus();
  // Wide enough for the rows' texts, within a size that fits any screen.
  const int last = list_->columnCount() - 1;
  int width = 0;
  for (int row = 0; row < list_->topLevelItemCount(); ++row)
    width = std::max(width, fontMetrics().horizontalAdvance(list_->topLevelItem(row)->text(last)));
  // These widths already include their gaps.
  for (int column = 0; column < last; ++column) width += list_->columnWidth(column);
  // With a gap of 18, texts and columns of 300 come to 372 and are raised to 440; 1000 would be
  // cut to 900.
  resize(std::clamp(width + 4 * gap, 440, 900), 320);
}

// The row number matches the index in the choice's Rows, as they were added in order and are not
// sorted. It is given after a cancel too, so the result code has to be checked first.
std::optional<int> ChoiceDialog::Chosen() const {
  const QModelIndex current = list_->currentIndex();
  if (!current.isValid()) return std::nullopt;
  return current.row();
}

}  // namespace ui
