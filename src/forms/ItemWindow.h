#pragma once
// What a character window knows of its item editor, whichever release's it
// is: the character it edits, and the call that makes it read the items
// again after the record was replaced (an undo, a reload).
#include "ui/Form.h"

class TMDIChild;

class TItemWindow : public ui::Form {
  Q_OBJECT
 public:
  explicit TItemWindow(TMDIChild* characterWindow) : CharacterWindow(characterWindow) {}
  // Nothing for a window of its own file (a shared stash).
  TMDIChild* CharacterWindow;
  virtual void ItemsReplaced() = 0;
};
