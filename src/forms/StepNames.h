#pragma once
// The name of each kind of change, as Undo and Redo show it: the control the
// person used, named by the words of its label.
#include <string>

class QObject;

namespace forms {

struct Step {
  std::string Name;
  const QObject* Control;  // the control named, or nothing
};

// The words that name a control's changes ("Gold on person"); empty for a
// control that makes no step.
std::string NameOfControl(const QObject* control);

// The step of the person's action now running or just ended: the first
// control in it that has a name; "Change" when none has.
Step StepOfAction();

}  // namespace forms
