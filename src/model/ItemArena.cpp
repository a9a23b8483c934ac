/*
 * Hands out fixed-size slots from aligned blocks and takes them back, all under one mutex. Blocks
 * with a slot to give form a list: Take serves from its head and drops a block that fills up, and
 * Give puts such a block back at the tail or frees it once its last live slot returns. Give needs
 * the size that Take was given, since that size alone tells a heap request from a slot.
 */
#include "ItemArena.h"

#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace model {

namespace {

constexpr std::size_t HeaderSize = 64;
// Each slot costs its 48 bytes plus a 2-byte ring entry: (16384 - 64 - 16) / 50 = 326 slots.
constexpr std::size_t SlotsPerBlock = (ItemArena::BlockSize - HeaderSize - 16) / (ItemArena::SlotSize + 2);

struct Block {
  Block* Previous = nullptr;  // in the list of blocks with a slot to give
  Block* Next = nullptr;
  bool Listed = false;
  std::size_t Live = 0;
  std::size_t Fresh = 0;  // slots never handed out start at this one
  std::size_t FreedFirst = 0, FreedCount = 0;  // a ring of freed slots, oldest first
  std::uint16_t Freed[SlotsPerBlock];
  alignas(16) unsigned char Slots[SlotsPerBlock][ItemArena::SlotSize];

  bool HasRoom() const { return Fresh < SlotsPerBlock || FreedCount > 0; }
};
static_assert(sizeof(Block) <= ItemArena::BlockSize);

// Held by Take and Give around each use of the list and of a block's counters; the helpers below
// do not lock.
std::mutex Guard;
Block* First = nullptr;  // the blocks with room: the next slot comes from the first
Block* Last = nullptr;

void List(Block* block) {
  block->Previous = Last;
  block->Next = nullptr;
  (Last ? Last->Next : First) = block;
  Last = block;
  block->Listed = true;
}

// The block must be listed. Its own links are left stale, as List sets both again.
void Unlist(Block* block) {
  (block->Previous ? block->Previous->Next : First) = block->Next;
  (block->Next ? block->Next->Previous : Last) = block->Previous;
  block->Listed = false;
}

Block* NewBlock() {
  // Aligned to its own size so that BlockOf can find the block from any slot.
  void* memory = std::aligned_alloc(ItemArena::BlockSize, ItemArena::BlockSize);
  if (!memory) throw std::bad_alloc();
  auto* block = new (memory) Block;
  ASAN_POISON_MEMORY_REGION(block->Slots, sizeof block->Slots);
  List(block);
  return block;
}

// Clears the low 14 bits: a slot at 0x12345678 lies in the block at 0x12344000.
Block* BlockOf(void* slot) {
  return static_cast<Block*>(
      reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(slot) & ~(ItemArena::BlockSize - 1)));
}

}  // namespace

void* ItemArena::Take(std::size_t size) {
  if (size > SlotSize) return ::operator new(size);
  const std::lock_guard lock(Guard);
  Block* block = First ? First : NewBlock();
  std::size_t index;
  // Untouched slots go first, which keeps freed ones out of use longer.
  if (block->Fresh < SlotsPerBlock) {
    index = block->Fresh++;
  } else {
    index = block->Freed[block->FreedFirst];
    block->FreedFirst = (block->FreedFirst + 1) % SlotsPerBlock;
    --block->FreedCount;
  }
  ++block->Live;
  if (!block->HasRoom()) Unlist(block);
  ASAN_UNPOISON_MEMORY_REGION(block->Slots[index], SlotSize);
  return block->Slots[index];
}

void ItemArena::Give(void* slot, std::size_t size) {
  if (!slot) return;
  if (size > SlotSize) {
    ::operator delete(slot);
    return;
  }
  const std::lock_guard lock(Guard);
  Block* block = BlockOf(slot);
  const auto index = static_cast<std::size_t>(static_cast<unsigned char*>(slot) - block->Slots[0]) / SlotSize;
  ASAN_POISON_MEMORY_REGION(block->Slots[index], SlotSize);
  // The ring cannot overflow while each slot is given back once per Take.
  block->Freed[(block->FreedFirst + block->FreedCount) % SlotsPerBlock] = static_cast<std::uint16_t>(index);
  ++block->FreedCount;
  if (--block->Live == 0) {
    if (block->Listed) Unlist(block);
    ASAN_UNPOISON_MEMORY_REGION(block->Slots, sizeof block->Slots);
    block->~Block();
    std::free(block);
    return;
  }
  if (!block->Listed) List(block);
}

}  // namespace model
