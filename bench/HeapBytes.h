#pragma once
// Heap bytes in use, from the C library's own count: every allocation counts,
// Qt's malloc-based containers as well as operator new.
#include <malloc.h>

#include <cstddef>

namespace bench {

inline std::size_t HeapBytesInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace bench
