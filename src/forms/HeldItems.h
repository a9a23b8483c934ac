#pragma once
// What the later item windows share: each open one by its serial, and the one
// item that Cut holds, in whichever window it was cut, for Paste in any.
#include <map>
#include <optional>

#include "LaterItemEdit.h"

struct HeldCut {
  int Serial;
  TLaterItemEditForm::Choice At;
};

std::map<int, TLaterItemEditForm*>& OpenItemWindows();
std::optional<HeldCut>& TheCut();
// Drops the cut when it was made in the window `serial`.
void ForgetCut(int serial);
