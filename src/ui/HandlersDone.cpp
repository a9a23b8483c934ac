/*
 * Hands every caller the same HandlersDone, built on first call.
 */
#include "HandlersDone.h"

namespace ui {

HandlersDone& AfterHandlers() {
  static HandlersDone done;
  return done;
}

}  // namespace ui
