#pragma once
// The prompts a person sees: QMessageBox and the desktop's own file dialog
// (Qt's widget dialog where the platform has none).
#include <functional>

#include "Prompts.h"

namespace ui {

class QtPrompts final : public Prompts {
 public:
  void Message(const QString& text, const QString& caption, MessageIcon icon) override;
  Answer Ask(const Question& question) override;
  std::optional<int> Choose(const ListChoice& choice) override;
  ListAnswer ChooseOrAct(const ListChoice& choice) override;
  std::optional<QString> OpenFileName(const FileDialogOptions& options) override;
  QStringList OpenFileNames(const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(const FileDialogOptions& options) override;
};

// A desktop's own dialog may hand back a typed name as it was typed. This adds
// the default extension where the dialog did not: to a save name that has
// none, asking `confirmReplace` first when that names an existing file; to an
// open name that does not exist when the name with it does. Nothing when the
// replacement was refused.
std::optional<QString> CompleteChosenPath(DialogKind kind, const FileDialogOptions& options, const QString& chosen,
                                          const std::function<bool(const QString& path)>& confirmReplace);

}  // namespace ui
