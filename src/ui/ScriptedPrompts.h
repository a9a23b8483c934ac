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
  // Queue several files as the answer of the next open dialog.
  void AnswerNextDialog(const QStringList& paths);

  // Queue the answer of the next question; a question with none queued gets its default.
  void AnswerNextQuestion(ui::Answer answer);
  // Queue the row chosen from the next list; std::nullopt (or nothing queued) cancels.
  void AnswerNextChoice(std::optional<int> row);
  // Queue a press of the next list's OtherButton.
  void PressNextOtherButton();

  void Message(const QString& text, const QString& caption, MessageIcon icon) override;
  ui::Answer Ask(const Question& question) override;
  std::optional<int> Choose(const ListChoice& choice) override;
  ListAnswer ChooseOrAct(const ListChoice& choice) override;
  std::optional<QString> OpenFileName(const FileDialogOptions& options) override;
  QStringList OpenFileNames(const FileDialogOptions& options) override;
  std::optional<QString> SaveFileName(const FileDialogOptions& options) override;

  std::vector<ShownMessage> Messages;
  std::vector<ShownDialog> Dialogs;
  std::vector<Question> Questions;
  std::vector<ListChoice> Choices;
  // Dialogs shown with no answer queued (they were cancelled).
  int UnansweredDialogs = 0;

 private:
  // Empty when the dialog was cancelled.
  QStringList Answer(DialogKind kind, const FileDialogOptions& options);
  std::deque<QStringList> answers_;
  std::deque<ui::Answer> questionAnswers_;
  std::deque<ListAnswer> choiceAnswers_;
};

}  // namespace ui
