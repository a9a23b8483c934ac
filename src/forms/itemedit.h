#pragma once
// The item editor window of one character window.
#include "ui/Form.h"

class TMDIChild;

class TItemEditForm : public ui::Form {
  Q_OBJECT
 public:
  // `characterWindow` is set before FormCreate, which reaches its items.
  explicit TItemEditForm(TMDIChild* characterWindow);

  TMDIChild* CharacterWindow;
};
