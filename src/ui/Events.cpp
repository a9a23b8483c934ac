#include "Events.h"

#include <exception>

#include "Application.h"

namespace ui {

void Fire(const Handler& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& error) {
    Application().ShowException(error);
  }
}

}  // namespace ui
