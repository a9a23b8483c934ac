/*
 * Runs an open or save dialog through the current prompts and carries the chosen name and folder
 * over to the next run.
 */
#include "FileDialog.h"

#include <QFileInfo>

#include "Application.h"
#include "Settings.h"

namespace ui {

QString FileDialog::FolderSetting() const { return QStringLiteral("Folders/") + folderKey_; }

bool FileDialog::Execute() {
  // Read anew each time, so dialogs sharing a key follow each other's folder.
  if (!folderKey_.isEmpty()) options_.Folder = Setting(FolderSetting()).toString();
  Prompts& prompts = Application().CurrentPrompts();
  QStringList chosen;
  if (kind_ == DialogKind::Open && options_.MultipleFiles) {
    chosen = prompts.OpenFileNames(options_);
  } else if (const std::optional<QString> one =
                 kind_ == DialogKind::Open ? prompts.OpenFileName(options_) : prompts.SaveFileName(options_)) {
    chosen = QStringList{*one};
  }
  // Cancelling keeps the earlier file names and the remembered folder.
  if (chosen.isEmpty()) return false;
  fileNames_ = chosen;
  options_.FileName = chosen.constFirst();
  if (!folderKey_.isEmpty()) SetSetting(FolderSetting(), QFileInfo(options_.FileName).absolutePath());
  return true;
}

}  // namespace ui
