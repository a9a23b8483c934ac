#pragma once
// Heap bytes in use, from the C library's own count: every allocation counts,
// Qt's malloc-based containers as well as operator new.
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include <QCoreApplication>
#include <QEvent>

inline std::size_t HeapInUse() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The heap a window holds while open, in KiB: what closing it gives back
// (median of a few openings, after two that fill the caches every window shares).
template <typename Open, typename Close>
double HeapKiBHeldWhileOpen(Open open, Close close) {
  for (int i = 0; i < 2; ++i) close(open());
  std::vector<double> held;
  for (int i = 0; i < 7; ++i) {
    auto window = open();
    const std::size_t during = HeapInUse();
    close(window);
    held.push_back((static_cast<double>(during) - static_cast<double>(HeapInUse())) / 1024.0);
  }
  std::sort(held.begin(), held.end());
  return held[held.size() / 2];
}
