#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ChoiceDialog.h"
#include "FilterText.h"

namespace ui {

namespace {
std::optional<QString> RunFileDialog(DialogKind kind, const FileDialogOptions& options) {
  QFileDialog dialog(QApplication::activeWindow(), options.Title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(kind == DialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(options.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
  dialog.setNameFilters(NameFilters(options.Filter));
  dialog.setDefaultSuffix(options.DefaultExt);
  if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}
}  // namespace

void QtPrompts::Message(const QString& text, const QString& caption, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

namespace {
struct AnswerButton {
  Answer Choice;
  const char* Text;
  QMessageBox::ButtonRole Role;
};

constexpr AnswerButton AnswerButtons[] = {
    {Answer::Yes, "&Yes", QMessageBox::YesRole},          {Answer::No, "&No", QMessageBox::NoRole},
    {Answer::Save, "&Save", QMessageBox::AcceptRole},     {Answer::Discard, "&Discard", QMessageBox::DestructiveRole},
    {Answer::Cancel, "&Cancel", QMessageBox::RejectRole},
};

const AnswerButton& ButtonOf(Answer answer) {
  for (const AnswerButton& button : AnswerButtons)
    if (button.Choice == answer) return button;
  return AnswerButtons[0];
}
}  // namespace

Answer QtPrompts::Ask(const Question& question) {
  QMessageBox box(QMessageBox::Question, question.Caption, question.Text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  std::vector<std::pair<QAbstractButton*, Answer>> buttons;
  for (Answer answer : question.Buttons) {
    const AnswerButton& kind = ButtonOf(answer);
    QPushButton* button = box.addButton(QString::fromLatin1(kind.Text), kind.Role);
    buttons.emplace_back(button, answer);
    if (answer == question.Default) box.setDefaultButton(button);
    if (answer == Answer::Cancel) box.setEscapeButton(button);
  }
  box.exec();
  for (const auto& [button, answer] : buttons)
    if (box.clickedButton() == button) return answer;
  return question.Default;
}

std::optional<int> QtPrompts::Choose(const ListChoice& choice) {
  ChoiceDialog dialog(choice, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

std::optional<QString> QtPrompts::OpenFileName(const FileDialogOptions& options) {
  return RunFileDialog(DialogKind::Open, options);
}

std::optional<QString> QtPrompts::SaveFileName(const FileDialogOptions& options) {
  return RunFileDialog(DialogKind::Save, options);
}

}  // namespace ui
