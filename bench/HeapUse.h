#pragma once
// The heap a window holds, with the windows deleted later counted as gone.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <QCoreApplication>
#include <QEvent>

#include "HeapBytes.h"

namespace bench {

inline std::size_t HeapInUse() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return HeapBytesInUse();
}

// The heap what a side makes holds, in KiB: what freeing it gives back (the
// median of a few, after two that fill the caches every window shares).
template <typename Side>
double HeapKiBHeld(Side& side) {
  for (int i = 0; i < 2; ++i) side.Undo(side.Do());
  std::vector<double> held;
  for (int i = 0; i < 7; ++i) {
    auto made = side.Do();
    const std::size_t during = HeapInUse();
    side.Undo(made);
    held.push_back((static_cast<double>(during) - static_cast<double>(HeapInUse())) / 1024.0);
  }
  std::sort(held.begin(), held.end());
  return held[held.size() / 2];
}

}  // namespace bench
