/*
 * Stands in for the person at the dialogs: a test queues answers beforehand, and each question,
 * list or file dialog is recorded and then takes the oldest answer of its kind. Files, questions
 * and lists have separate queues, so order matters only within a kind. Open and save dialogs share
 * one queue. Messages are recorded and need no answer.
 */
#include "ScriptedPrompts.h"

namespace ui {

// A cancel is queued as no path at all.
void ScriptedPrompts::AnswerNextDialog(std::optional<QString> path) {
  answers_.push_back(path ? QStringList{*path} : QStringList{});
}

void ScriptedPrompts::AnswerNextDialog(const QStringList& paths) { answers_.push_back(paths); }

namespace {
std::optional<QString> FirstOf(const QStringList& paths) {
  if (paths.isEmpty()) return std::nullopt;
  return paths.constFirst();
}
}  // namespace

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

// Rows and presses of the other button share one queue and are used in the order they were queued.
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
  // The whole queued entry is used up even if it holds several files; only the first is returned.
  return FirstOf(Answer(DialogKind::Open, options));
}

QStringList ScriptedPrompts::OpenFileNames(const FileDialogOptions& options) { return Answer(DialogKind::Open, options); }

std::optional<QString> ScriptedPrompts::SaveFileName(const FileDialogOptions& options) {
  return FirstOf(Answer(DialogKind::Save, options));
}

QStringList ScriptedPrompts::Answer(DialogKind kind, const FileDialogOptions& options) {
  Dialogs.push_back({kind, options});
  if (answers_.empty()) {
    // The caller sees the same empty list as for a queued cancel; this count tells the two apart.
    ++UnansweredDialogs;
    return {};
  }
  QStringList answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace ui
