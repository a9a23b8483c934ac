#include "FileDialog.h"

#include <QFileInfo>
#include <QSettings>

#include "Application.h"

namespace ui {

QString FileDialog::FolderSetting() const { return QStringLiteral("Folders/") + folderKey_; }

bool FileDialog::Execute() {
  if (!folderKey_.isEmpty()) options_.Folder = QSettings().value(FolderSetting()).toString();
  Prompts& prompts = Application().CurrentPrompts();
  const std::optional<QString> chosen =
      kind_ == DialogKind::Open ? prompts.OpenFileName(options_) : prompts.SaveFileName(options_);
  if (!chosen) return false;
  options_.FileName = *chosen;
  if (!folderKey_.isEmpty()) QSettings().setValue(FolderSetting(), QFileInfo(*chosen).absolutePath());
  return true;
}

}  // namespace ui
