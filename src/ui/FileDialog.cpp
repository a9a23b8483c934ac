#include "FileDialog.h"

#include "Application.h"

namespace ui {

bool FileDialog::Execute() {
  Prompts& prompts = Application().CurrentPrompts();
  const std::optional<QString> chosen =
      kind_ == DialogKind::Open ? prompts.OpenFileName(options_) : prompts.SaveFileName(options_);
  if (!chosen) return false;
  options_.FileName = *chosen;
  return true;
}

}  // namespace ui
