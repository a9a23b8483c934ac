#pragma once
// One item: the 27 bytes of its record in the save file, plus a size and a
// description that travel only in item files. Records live in one arena
// (ItemArena.h): a save of many items makes no heap block for each.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ItemText.h"

namespace model {

inline constexpr std::size_t ItemRecordSize = 27;

struct DiabloItem {
  std::array<std::uint8_t, ItemRecordSize> Raw{};
  std::int32_t Rows = 0;     // 0 = unknown
  std::int32_t Columns = 0;  // 0 = unknown
  ItemText Description;

  static void* operator new(std::size_t size);
  static void operator delete(void* record, std::size_t size);

  // 8-bit values packed into words 8 and 12 of Raw; setting keeps every other bit.
  int Quantity() const;
  void SetQuantity(int value);
  int Durability() const;
  void SetDurability(int value);
  int MaxDurability() const;
  void SetMaxDurability(int value);

  bool Identified() const;
  void SetIdentified(bool value);
  bool Socketed() const;
  void SetSocketed(bool value);
  // Gems are not part of the record, so a gemmed item cannot be moved through a file.
  bool Gemmed() const;
  void ClearGemmed();
};

}  // namespace model
