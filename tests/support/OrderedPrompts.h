#pragma once
// Prompts that log what was shown, in order, and answer through other prompts
// (the test's scripted ones). `onShown` runs as each one is shown, for a test
// that looks at the windows at that moment.
#include <functional>
#include <vector>

#include "ui/Prompts.h"

namespace uitest {

class OrderedPrompts final : public ui::Prompts {
 public:
  explicit OrderedPrompts(ui::Prompts& answers, std::function<void()> onShown = {})
      : answers_(answers), onShown_(std::move(onShown)) {}
  void Message(const QString& text, const QString& caption, ui::MessageIcon icon) override {
    Shown("message: " + text);
    answers_.Message(text, caption, icon);
  }
  ui::Answer Ask(const ui::Question& question) override {
    Shown("question: " + question.Text);
    return answers_.Ask(question);
  }
  std::optional<int> Choose(const ui::ListChoice& choice) override {
    Shown("choice: " + choice.Caption);
    return answers_.Choose(choice);
  }
  ui::ListAnswer ChooseOrAct(const ui::ListChoice& choice) override {
    Shown("choice: " + choice.Caption);
    return answers_.ChooseOrAct(choice);
  }
  std::optional<QString> OpenFileName(const ui::FileDialogOptions& options) override {
    Shown("open: " + options.Title);
    return answers_.OpenFileName(options);
  }
  QStringList OpenFileNames(const ui::FileDialogOptions& options) override {
    Shown("open: " + options.Title);
    return answers_.OpenFileNames(options);
  }
  std::optional<QString> SaveFileName(const ui::FileDialogOptions& options) override {
    Shown("save: " + options.Title);
    return answers_.SaveFileName(options);
  }
  std::vector<QString> Log;

 private:
  void Shown(const QString& entry) {
    Log.push_back(entry);
    if (onShown_) onShown_();
  }
  ui::Prompts& answers_;
  std::function<void()> onShown_;
};

}  // namespace uitest
