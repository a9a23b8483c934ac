#pragma once
// Event slots of the controls. A handler that throws is reported by the
// application (its message and a full stop, in a stop box) and the program goes on.
#include <QPointer>
#include <functional>
#include <vector>

namespace ui {

using Handler = std::function<void()>;

// Runs the handler, if any, catching and reporting what escapes it. True
// when it ran to its end (or there was none); false after a reported failure.
bool Fire(const Handler& handler);
// The same, as the event of the control `source`.
bool Fire(const QObject* source, const Handler& handler);
// The same, but it ends no person's action (see FireDrawing).
bool RunReporting(const Handler& handler);
// True while a handler of a person's action runs: AfterHandlers() is still to come.
bool InAction();

template <typename... Args>
bool Fire(const std::function<void(Args...)>& handler, Args... args) {
  if (!handler) return true;
  return Fire(Handler([&] { handler(args...); }));
}

// As Fire, for a handler that only paints. Painting is no person's action and
// changes nothing, so it ends none: what is derived after an action (a
// window's modified mark, from all of its record) is not worked out again for
// every cell painted.
template <typename... Args>
bool FireDrawing(const std::function<void(Args...)>& handler, Args... args) {
  if (!handler) return true;
  return RunReporting(Handler([&] { handler(args...); }));
}

// The controls whose events ran in the person's action that is running, or
// that ran last, in the order they fired: the one the person used first, then
// those its handlers set in turn. A control destroyed since is left out.
std::vector<const QObject*> ActionSources();

}  // namespace ui
