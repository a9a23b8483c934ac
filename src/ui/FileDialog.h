#pragma once
// The open and save dialogs of a form: designed options, and the name chosen
// last, which the next Execute starts from.
#include "Prompts.h"

namespace ui {

class FileDialog {
 public:
  FileDialog(DialogKind kind, FileDialogOptions options) : kind_(kind), options_(std::move(options)) {}
  // Shows the dialog through the application's prompts; true when confirmed.
  bool Execute();
  QString FileName() const { return options_.FileName; }
  const FileDialogOptions& Options() const { return options_; }

 private:
  DialogKind kind_;
  FileDialogOptions options_;
};

}  // namespace ui
