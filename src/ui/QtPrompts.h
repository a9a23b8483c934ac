#pragma once
// The prompts a person sees: QMessageBox and QFileDialog.
#include "Prompts.h"

namespace ui {

class QtPrompts final : public Prompts {
 public:
  void Message(const QString& text, const QString& caption, MessageIcon icon) override;
  Answer Ask(const Question& question) override;
  std::optional<int> Choose(const ListChoice& choice) override;
  std::optional<QString> OpenFileName(const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(const FileDialogOptions& options) override;
};

}  // namespace ui
