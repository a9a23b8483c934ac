#include "Events.h"

#include <exception>

#include "Application.h"
#include "HandlersDone.h"

namespace ui {

namespace {
// Handlers run inside handlers (a text set by code fires OnChange, a message
// box runs its own loop); only the outermost one ends a person's action.
int running = 0;
// The controls whose events ran in the action, kept until the next one starts.
std::vector<QPointer<const QObject>> sources;

struct Running {
  Running() { ++running; }
  ~Running() {
    if (--running == 0) emit AfterHandlers().Done();
  }
};
}  // namespace

bool Fire(const Handler& handler) { return Fire(nullptr, handler); }

bool Fire(const QObject* source, const Handler& handler) {
  if (!handler) return true;
  if (running == 0) sources.clear();
  if (source) sources.emplace_back(source);
  const Running outermost;
  return RunReporting(handler);
}

bool InAction() { return running > 0; }

bool RunReporting(const Handler& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    Application().ShowException(error);
    return false;
  }
}

std::vector<const QObject*> ActionSources() {
  std::vector<const QObject*> alive;
  for (const QPointer<const QObject>& source : sources)
    if (source) alive.push_back(source.data());
  return alive;
}

}  // namespace ui
