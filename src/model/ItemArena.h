#pragma once
// Where item records live: slots of one size in blocks of 16 KiB, so that an
// item costs its own bytes and no heap block of its own, and a record never
// moves while it lives. A freed slot waits behind every slot freed before it
// and is poisoned for AddressSanitizer until it is taken again, so a use of a
// removed record is reported as a use of a freed heap block would be. A block
// whose slots are all free goes back to the heap.
#include <cstddef>

namespace model {

class ItemArena {
 public:
  static constexpr std::size_t BlockSize = 16 * 1024;
  static constexpr std::size_t SlotSize = 48;

  // A slot of `size` bytes (the size of the one record type kept here); larger
  // requests go to the heap.
  static void* Take(std::size_t size);
  static void Give(void* slot, std::size_t size);
};

}  // namespace model
