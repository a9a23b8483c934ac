/*
 * Keeps the open windows and the cut in function-local statics, each created on first use.
 */
#include "HeldItems.h"

std::map<int, TLaterItemEditForm*>& OpenItemWindows() {
  static std::map<int, TLaterItemEditForm*> windows;
  return windows;
}

std::optional<HeldCut>& TheCut() {
  static std::optional<HeldCut> cut;
  return cut;
}

void ForgetCut(int serial) {
  if (TheCut() && TheCut()->Serial == serial) TheCut().reset();
}
