#include "FileDialog.h"

#include <QFileInfo>

#include "Application.h"
#include "Settings.h"

namespace ui {

QString FileDialog::FolderSetting() const { return QStringLiteral("Folders/") + folderKey_; }

bool FileDialog::Execute() {
  if (!folderKey_.isEmpty()) options_.Folder = Setting(FolderSetting()).toString();
  Prompts& prompts = Application().CurrentPrompts();
  const std::optional<QString> chosen =
      kind_ == DialogKind::Open ? prompts.OpenFileName(options_) : prompts.SaveFileName(options_);
  if (!chosen) return false;
  options_.FileName = *chosen;
  if (!folderKey_.isEmpty()) SetSetting(FolderSetting(), QFileInfo(*chosen).absolutePath());
  return true;
}

}  // namespace ui
