#pragma once
// Event slots of the controls. A handler that throws is reported by the
// application (its message and a full stop, in a stop box) and the program goes on.
#include <functional>

namespace ui {

using Handler = std::function<void()>;

// Runs the handler, if any, catching and reporting what escapes it.
void Fire(const Handler& handler);

template <typename... Args>
void Fire(const std::function<void(Args...)>& handler, Args... args) {
  if (!handler) return;
  Fire(Handler([&] { handler(args...); }));
}

}  // namespace ui
