#pragma once
// The open and save dialogs of a form: designed options, the name chosen
// last, which the next Execute starts from, and the folder last used for
// this kind of file, remembered between runs.
#include "Prompts.h"

namespace ui {

class FileDialog {
 public:
  // `folderKey` names the remembered folder in the settings; several dialogs
  // for one kind of file may share it. Empty: nothing is remembered.
  FileDialog(DialogKind kind, FileDialogOptions options, QString folderKey = {})
      : kind_(kind), options_(std::move(options)), folderKey_(std::move(folderKey)) {}
  // Shows the dialog through the application's prompts; true when confirmed.
  bool Execute();
  QString FileName() const { return options_.FileName; }
  // Every file chosen by the last Execute (one unless MultipleFiles is set).
  QStringList FileNames() const { return fileNames_; }
  // The name the next Execute starts with; one with a folder starts there.
  void SetFileName(const QString& name) { options_.FileName = name; }
  const FileDialogOptions& Options() const { return options_; }

 private:
  QString FolderSetting() const;

  DialogKind kind_;
  FileDialogOptions options_;
  QString folderKey_;
  QStringList fileNames_;
};

}  // namespace ui
