#include "Events.h"

#include <exception>

#include "Application.h"
#include "HandlersDone.h"

namespace ui {

namespace {
// Handlers run inside handlers (a text set by code fires OnChange, a message
// box runs its own loop); only the outermost one ends a person's action.
int running = 0;

struct Running {
  Running() { ++running; }
  ~Running() {
    if (--running == 0) emit AfterHandlers().Done();
  }
};
}  // namespace

bool Fire(const Handler& handler) {
  if (!handler) return true;
  const Running outermost;
  return RunReporting(handler);
}

bool RunReporting(const Handler& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    Application().ShowException(error);
    return false;
  }
}

}  // namespace ui
