#pragma once
// The one application object: title, main form, the current hint, the report
// of an exception that escapes a handler, and the prompts in use.
#include <QString>
#include <exception>
#include <memory>

#include "Events.h"
#include "Prompts.h"

class QApplication;

namespace ui {

class Form;

class ApplicationObject {
 public:
  ApplicationObject();
  ~ApplicationObject();

  // Creates the QApplication (Liberation Sans as the application font, letters
  // on Qt's standard buttons) and installs the Qt prompts and the hint tracking.
  void Initialize(int& argc, char** argv);

  QString Title() const { return title_; }
  void SetTitle(const QString& title);

  Form* MainForm() const { return mainForm_; }
  void SetMainForm(Form* form) { mainForm_ = form; }

  // Shows the main form and runs the message loop until it closes, then
  // finalizes.
  int Run();
  // Destroys every window left; one owned by another window goes with it.
  void DestroyWindows();
  // Destroys the windows left and the QApplication. Must happen before the
  // program's statics go, as Qt's own globals go with them.
  void Finalize();

  // The long part of the hint under the mouse or of the highlighted menu item.
  QString Hint() const { return hint_; }
  void SetHint(const QString& hint);
  Handler OnHint;  // fires each time Hint changes

  // The standard report: message + ".", caption Title(), stop icon, OK.
  void ShowException(const std::exception& error);

  Prompts& CurrentPrompts() { return *prompts_; }
  // Replaces the prompts (tests install a ScriptedPrompts); returns the old ones.
  std::unique_ptr<Prompts> SetPrompts(std::unique_ptr<Prompts> prompts);

 private:
  QString title_;
  QString hint_;
  Form* mainForm_ = nullptr;
  std::unique_ptr<Prompts> prompts_;
  std::unique_ptr<QApplication> qtApplication_;
};

ApplicationObject& Application();

}  // namespace ui
