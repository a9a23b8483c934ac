#pragma once
// Prompts for tests: answers file dialogs from a queue and records every
// message and dialog shown, so a test can check their texts.
#include <deque>
#include <vector>

#include "Prompts.h"

namespace ui {

struct ShownMessage {
  QString Text;
  QString Caption;
  MessageIcon Icon;
};

struct ShownDialog {
  DialogKind Kind;
  FileDialogOptions Options;
};

class ScriptedPrompts final : public Prompts {
 public:
  // Queue the answer of the next file dialog; std::nullopt answers Cancel.
  void AnswerNextDialog(std::optional<QString> path);

  void Message(const QString& text, const QString& caption, MessageIcon icon) override;
  std::optional<QString> OpenFileName(const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(const FileDialogOptions& options) override;

  std::vector<ShownMessage> Messages;
  std::vector<ShownDialog> Dialogs;
  // Dialogs shown with no answer queued (they were cancelled).
  int UnansweredDialogs = 0;

 private:
  std::optional<QString> Answer(DialogKind kind, const FileDialogOptions& options);
  std::deque<QString> answers_;
};

}  // namespace ui
