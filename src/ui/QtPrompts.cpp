#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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

std::optional<QString> QtPrompts::OpenFileName(const FileDialogOptions& options) {
  return RunFileDialog(DialogKind::Open, options);
}

std::optional<QString> QtPrompts::SaveFileName(const FileDialogOptions& options) {
  return RunFileDialog(DialogKind::Save, options);
}

}  // namespace ui
