#include "ScriptedPrompts.h"

namespace ui {

// A cancel is queued as a null text, which no chosen path is.
void ScriptedPrompts::AnswerNextDialog(std::optional<QString> path) { answers_.push_back(path.value_or(QString())); }

void ScriptedPrompts::Message(const QString& text, const QString& caption, MessageIcon icon) {
  Messages.push_back({text, caption, icon});
}

void ScriptedPrompts::AnswerNextQuestion(ui::Answer answer) { questionAnswers_.push_back(answer); }

ui::Answer ScriptedPrompts::Ask(const Question& question) {
  Questions.push_back(question);
  if (questionAnswers_.empty()) return question.Default;
  const ui::Answer answer = questionAnswers_.front();
  questionAnswers_.pop_front();
  return answer;
}

void ScriptedPrompts::AnswerNextChoice(std::optional<int> row) { choiceAnswers_.push_back({.Row = row}); }

void ScriptedPrompts::PressNextOtherButton() { choiceAnswers_.push_back({.Other = true}); }

std::optional<int> ScriptedPrompts::Choose(const ListChoice& choice) { return ChooseOrAct(choice).Row; }

ListAnswer ScriptedPrompts::ChooseOrAct(const ListChoice& choice) {
  Choices.push_back(choice);
  if (choiceAnswers_.empty()) return {};
  const ListAnswer answer = choiceAnswers_.front();
  choiceAnswers_.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompts::OpenFileName(const FileDialogOptions& options) {
  return Answer(DialogKind::Open, options);
}

std::optional<QString> ScriptedPrompts::SaveFileName(const FileDialogOptions& options) {
  return Answer(DialogKind::Save, options);
}

std::optional<QString> ScriptedPrompts::Answer(DialogKind kind, const FileDialogOptions& options) {
  Dialogs.push_back({kind, options});
  if (answers_.empty()) {
    ++UnansweredDialogs;
    return std::nullopt;
  }
  const QString answer = answers_.front();
  answers_.pop_front();
  if (answer.isNull()) return std::nullopt;
  return answer;
}

}  // namespace ui
