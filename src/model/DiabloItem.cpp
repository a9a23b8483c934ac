/*
 * Reads and changes single fields inside an item's raw record, leaving the neighbouring bits as
 * they were. Each accessor passes a small descriptor, either a word offset with a shift or a byte
 * with a mask, to the matching Load or Store overload. Allocation goes through ItemArena, whose
 * slot size bounds the struct.
 */
#include "DiabloItem.h"

#include "ByteOrder.h"
#include "ItemArena.h"

namespace model {
namespace {

// An 8-bit value inside one of the 32-bit words of the record.
struct PackedByte {
  std::size_t WordOffset;
  int Shift;
};

// Fields may straddle bytes: in the little-endian word at byte 8, bits 21 to 28 are the top three
// bits of byte 10 and the low five of byte 11.
constexpr PackedByte QuantityBits{8, 21};
constexpr PackedByte DurabilityBits{12, 9};
constexpr PackedByte MaxDurabilityBits{12, 17};

// A single flag bit of the record.
struct FlagBit {
  std::size_t Byte;
  std::uint8_t Mask;
};

constexpr FlagBit IdentifiedBit{2, 0x10};
constexpr FlagBit SocketedBit{3, 0x08};
constexpr std::size_t GemmedByte = 6;
// Two bits, either of which marks the item as gemmed; clearing removes both.
constexpr std::uint8_t GemmedMask = 0x60;

int Load(const DiabloItem& item, PackedByte field) {
  return static_cast<int>((LoadLE<std::uint32_t>(item.Raw, field.WordOffset) >> field.Shift) & 0xFFu);
}

void Store(DiabloItem& item, PackedByte field, int value) {
  const std::uint32_t mask = 0xFFu << field.Shift;
  const std::uint32_t word = LoadLE<std::uint32_t>(item.Raw, field.WordOffset);
  // The value is cut to its low 8 bits without an error, so 300 is stored as 44; callers must
  // check the range first.
  const std::uint32_t bits = (static_cast<std::uint32_t>(value) & 0xFFu) << field.Shift;
  StoreLE<std::uint32_t>(item.Raw, field.WordOffset, (word & ~mask) | bits);
}

bool Load(const DiabloItem& item, FlagBit flag) { return (item.Raw[flag.Byte] & flag.Mask) != 0; }

void Store(DiabloItem& item, FlagBit flag, bool value) {
  std::uint8_t& byte = item.Raw[flag.Byte];
  byte = static_cast<std::uint8_t>(value ? (byte | flag.Mask) : (byte & ~flag.Mask));
}

}  // namespace

static_assert(sizeof(DiabloItem) <= ItemArena::SlotSize, "a record fits its arena's slot");

void* DiabloItem::operator new(std::size_t size) { return ItemArena::Take(size); }
// The sized form is used so that the arena gets back the size along with the slot.
void DiabloItem::operator delete(void* record, std::size_t size) { ItemArena::Give(record, size); }

int DiabloItem::Quantity() const { return Load(*this, QuantityBits); }
void DiabloItem::SetQuantity(int value) { Store(*this, QuantityBits, value); }
int DiabloItem::Durability() const { return Load(*this, DurabilityBits); }
void DiabloItem::SetDurability(int value) { Store(*this, DurabilityBits, value); }
int DiabloItem::MaxDurability() const { return Load(*this, MaxDurabilityBits); }
void DiabloItem::SetMaxDurability(int value) { Store(*this, MaxDurabilityBits, value); }

bool DiabloItem::Identified() const { return Load(*this, IdentifiedBit); }
void DiabloItem::SetIdentified(bool value) { Store(*this, IdentifiedBit, value); }
bool DiabloItem::Socketed() const { return Load(*this, SocketedBit); }
void DiabloItem::SetSocketed(bool value) { Store(*this, SocketedBit, value); }

bool DiabloItem::Gemmed() const { return (Raw[GemmedByte] & GemmedMask) != 0; }
void DiabloItem::ClearGemmed() { Raw[GemmedByte] &= static_cast<std::uint8_t>(~GemmedMask); }

}  // namespace model
