/*
 * Shows the program's questions as modal Qt dialogs over the active window and turns each result
 * into a plain value. The three file methods share RunFileDialog, which passes every selected path
 * through CompleteChosenPath before handing it back. Ask maps the clicked button to its Answer,
 * and both list methods run a ChoiceDialog. No state is kept between calls, so a temporary
 * QtPrompts serves as well as a lasting one.
 */
#include "QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ChoiceDialog.h"
#include "FilterText.h"

namespace ui {

namespace {

// No is the default, so pressing Return at once does not replace the file.
bool ConfirmReplace(const QString& title, const QString& path) {
  const Question question{.Text = QDir::toNativeSeparators(path) + "\nalready exists. Do you want to replace it?",
                          .Caption = title,
                          .Buttons = {Answer::Yes, Answer::No},
                          .Default = Answer::No};
  return QtPrompts().Ask(question) == Answer::Yes;
}

// The platform's dialog where it has one (GNOME, KDE, a sandbox's portal),
// Qt's own otherwise. Every path chosen, completed; empty when cancelled.
QStringList RunFileDialog(DialogKind kind, const FileDialogOptions& options) {
  QFileDialog dialog(QApplication::activeWindow(), options.Title);
  dialog.setAcceptMode(kind == DialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // MultipleFiles is tested first because it decides alone: ExistingFiles already demands that the
  // files exist.
  dialog.setFileMode(options.MultipleFiles ? QFileDialog::ExistingFiles
                     : options.FileMustExist ? QFileDialog::ExistingFile
                                             : QFileDialog::AnyFile);
  // The option is a negative one, hence the inversion: the dialog asks about overwriting only when
  // OverwritePrompt is set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
  dialog.setNameFilters(NameFilters(options.Filter));
  dialog.setDefaultSuffix(options.DefaultExt);
  if (!options.Folder.isEmpty()) dialog.setDirectory(options.Folder);
  // QDir::filePath returns an absolute FileName unchanged, so a full path wins over Folder.
  if (!options.FileName.isEmpty())
    dialog.selectFile(options.Folder.isEmpty() ? options.FileName : QDir(options.Folder).filePath(options.FileName));
  if (dialog.exec() != QDialog::Accepted) return {};
  QStringList chosen;
  for (const QString& selected : dialog.selectedFiles()) {
    const std::optional<QString> path =
        CompleteChosenPath(kind, options, selected, [&](const QString& path) { return ConfirmReplace(options.Title, path); });
    // Only a refused replacement gives no path; it ends the whole call as a cancel would, dropping
    // paths already collected.
    if (!path) return {};
    chosen.append(*path);
  }
  return chosen;
}

std::optional<QString> FirstOf(const QStringList& paths) {
  if (paths.isEmpty()) return std::nullopt;
  return paths.constFirst();
}

}  // namespace

std::optional<QString> CompleteChosenPath(DialogKind kind, const FileDialogOptions& options, const QString& chosen,
                                          const std::function<bool(const QString& path)>& confirmReplace) {
  // Any suffix counts, not just the default one: with "d2s" as default, "a.txt" stays as it is and
  // "a" goes on to be completed.
  if (options.DefaultExt.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
  const QString completed = chosen + QLatin1Char('.') + options.DefaultExt;
  // The typed name wins unless only the completed one exists: "a" becomes "a.d2s" when "a" is
  // missing and "a.d2s" is there. With both or neither present it stays "a".
  if (kind == DialogKind::Open) return QFileInfo::exists(chosen) || !QFileInfo::exists(completed) ? chosen : completed;
  // The completed name is a different file from the one chosen, so its replacement needs a
  // question of its own.
  if (options.OverwritePrompt && QFileInfo::exists(completed) && !confirmReplace(completed)) return std::nullopt;
  return completed;
}

namespace {
QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

void QtPrompts::Message(const QString& text, const QString& caption, MessageIcon icon) {
  QMessageBox box(BoxIcon(icon), caption, text,
                  QMessageBox::Ok, QApplication::activeWindow());
  // Qt would otherwise guess the format and could render a text or file name that looks like HTML
  // as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

namespace {
struct AnswerButton {
  Answer Choice;
  const char* Text;
  QMessageBox::ButtonRole Role;
};

// Every Answer needs a row here; ButtonOf falls back to the first, so one without a row would be
// shown as Yes.
constexpr AnswerButton AnswerButtons[] = {
    {Answer::Yes, "&Yes", QMessageBox::YesRole},          {Answer::No, "&No", QMessageBox::NoRole},
    {Answer::Save, "&Save", QMessageBox::AcceptRole},     {Answer::Discard, "&Discard", QMessageBox::DestructiveRole},
    {Answer::Reload, "&Reload", QMessageBox::ResetRole},    {Answer::Cancel, "&Cancel", QMessageBox::RejectRole},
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
    // Escape and the window's close button then count as a click on Cancel.
    if (answer == Answer::Cancel) box.setEscapeButton(button);
  }
  box.exec();
  // With custom buttons the value exec returns is opaque, so the clicked button is looked up by
  // its pointer.
  for (const auto& [button, answer] : buttons)
    if (box.clickedButton() == button) return answer;
  return question.Default;
}

// A press of OtherButton has no row, so here it looks the same as a cancel.
std::optional<int> QtPrompts::Choose(const ListChoice& choice) { return ChooseOrAct(choice).Row; }

ListAnswer QtPrompts::ChooseOrAct(const ListChoice& choice) {
  ChoiceDialog dialog(choice, QApplication::activeWindow());
  // OtherPressed must differ from the standard Accepted and Rejected codes; whatever is neither
  // Accepted nor OtherPressed gives the empty answer, a cancel.
  switch (dialog.exec()) {
    case QDialog::Accepted:
      return {.Row = dialog.Chosen()};
    case ChoiceDialog::OtherPressed:
      return {.Other = true};
    default:
      return {};
  }
}

std::optional<QString> QtPrompts::OpenFileName(const FileDialogOptions& options) {
  return FirstOf(RunFileDialog(DialogKind::Open, options));
}

QStringList QtPrompts::OpenFileNames(const FileDialogOptions& options) { return RunFileDialog(DialogKind::Open, options); }

std::optional<QString> QtPrompts::SaveFileName(const FileDialogOptions& options) {
  return FirstOf(RunFileDialog(DialogKind::Save, options));
}

}  // namespace ui
