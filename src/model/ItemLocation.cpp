/*
 * Translates between an item's place and the bits spread over six bytes of its raw record.
 * DecodeLocation tests the bytes in a fixed order, since a later byte counts only when the earlier
 * ones have not settled the place. EncodeLocation looks up one table row per place and rewrites
 * just the location bits, leaving the neighbouring bits of other fields alone.
 */
#include "ItemLocation.h"


namespace model {
namespace {

// The bytes of the record that say where the item lies.
constexpr std::size_t SlotByte = 6;          // bits 0-3: body slot
constexpr std::size_t HolderByte = 9;        // bit 6: equipped, bit 7: belt or socket
constexpr std::size_t SocketByte = 10;       // bit 0: in a socket
constexpr std::size_t CellByte = 15;         // grid or belt cell; bit 0 belongs to MaxDurability
constexpr std::size_t ContainerByte = 25;    // bit 3: not inventory/stash, bit 5: stash
constexpr std::size_t CubeByte = 26;         // zero: cube

constexpr std::uint8_t NotInGridBit = 0x08;  // byte 25
constexpr std::uint8_t StashBit = 0x20;      // byte 25
constexpr std::uint8_t BeltOrSocketBit = 0x80;  // byte 9
constexpr std::uint8_t InSocketBit = 0x01;   // byte 10
constexpr std::uint8_t SlotMask = 0x0F;      // byte 6
constexpr std::uint8_t CellKeptBit = 0x01;   // byte 15

// Grid and Belt pack row and column into byte 15 at different widths; Slot leaves those bits zero
// and puts the body slot in byte 6.
enum class CellForm { Grid, Belt, Slot };

// How a place is written: each byte becomes (old AND keep) OR set.
struct ByteEdit {
  std::uint8_t Keep;
  std::uint8_t Set;
};

struct PlaceEncoding {
  ByteEdit Container;  // byte 25
  ByteEdit Holder;     // byte 9
  ByteEdit Cube;       // byte 26
  CellForm Cell;
};

// Stash and Inventory leave bit 3 of byte 25 clear and differ only in bit 5, the stash bit.
constexpr PlaceEncoding StashEncoding{{0x07, 0x20}, {0x3F, 0x00}, {0xF8, 0x00}, CellForm::Grid};
constexpr PlaceEncoding InventoryEncoding{{0x07, 0x00}, {0x3F, 0x00}, {0xF8, 0x00}, CellForm::Grid};
// The cube needs bit 3 of byte 25 set and the whole of byte 26 zero, so nothing of that byte is
// kept.
constexpr PlaceEncoding CubeEncoding{{0x07, 0x18}, {0x3F, 0x00}, {0x00, 0x00}, CellForm::Grid};
// Belt and Equipped set the low bits of byte 26, as a zero there would decode as the cube; byte 9
// then tells the two apart.
constexpr PlaceEncoding BeltEncoding{{0x07, 0xF8}, {0x3F, 0x80}, {0xF8, 0x07}, CellForm::Belt};
constexpr PlaceEncoding EquippedEncoding{{0x07, 0xF8}, {0x3F, 0x40}, {0xF8, 0x07}, CellForm::Slot};

// Null for None and InSocket, which cannot be written as a place.
const PlaceEncoding* EncodingOf(ItemLocation location) {
  switch (location) {
    case ItemLocation::Stash: return &StashEncoding;
    case ItemLocation::Inventory: return &InventoryEncoding;
    case ItemLocation::Cube: return &CubeEncoding;
    case ItemLocation::Belt: return &BeltEncoding;
    case ItemLocation::Equipped: return &EquippedEncoding;
    case ItemLocation::None:
    case ItemLocation::InSocket: break;
  }
  return nullptr;
}

void Apply(std::uint8_t& byte, ByteEdit edit) {
  byte = static_cast<std::uint8_t>((byte & edit.Keep) | edit.Set);
}

// Grid cells: column in bits 1-5, row in bits 6-7. Belt cells: column in bits 1-2, row in bits 3-4.
int GridColumn(std::uint8_t cell) { return (cell >> 1) & 0x1F; }
int GridRow(std::uint8_t cell) { return (cell >> 6) & 0x03; }
int BeltColumn(std::uint8_t cell) { return (cell >> 1) & 0x03; }
int BeltRow(std::uint8_t cell) { return (cell >> 3) & 0x03; }

// Grid row 2, column 5 gives (5 << 1) | (2 << 6) = 0x8A; belt row 3, column 2 gives 4 | 24 = 0x1C.
// Values too large are masked, not refused: row 4 becomes row 0.
std::uint8_t EncodeCell(CellForm form, int row, int column) {
  switch (form) {
    case CellForm::Grid: return static_cast<std::uint8_t>(((column & 0x1F) << 1) | ((row & 0x03) << 6));
    case CellForm::Belt: return static_cast<std::uint8_t>(((column & 0x03) << 1) | ((row & 0x03) << 3));
    case CellForm::Slot: break;
  }
  return 0;
}

}  // namespace

GridSize GridSizeOf(ItemLocation location) {
  switch (location) {
    case ItemLocation::Stash: return {6, 4};
    case ItemLocation::Inventory: return {10, 4};
    case ItemLocation::Belt: return {4, 4};
    case ItemLocation::Cube: return {3, 4};
    case ItemLocation::None:
    case ItemLocation::Equipped:
    case ItemLocation::InSocket: break;
  }
  return {0, 0};
}

DecodedLocation DecodeLocation(const DiabloItem& item) {
  const auto& raw = item.Raw;
  const std::uint8_t cell = raw[CellByte];
  // With bit 3 clear, bytes 26, 9 and 10 are not consulted.
  if ((raw[ContainerByte] & NotInGridBit) == 0) {
    const auto place = (raw[ContainerByte] & StashBit) != 0 ? ItemLocation::Stash : ItemLocation::Inventory;
    return {place, GridColumn(cell), GridRow(cell)};
  }
  if (raw[CubeByte] == 0) return {ItemLocation::Cube, GridColumn(cell), GridRow(cell)};
  // The body slot travels in Row, matching what EncodeLocation expects back.
  if ((raw[HolderByte] & BeltOrSocketBit) == 0) return {ItemLocation::Equipped, 0, raw[SlotByte] & SlotMask};
  if ((raw[SocketByte] & InSocketBit) != 0) return {ItemLocation::InSocket, 0, 0};
  return {ItemLocation::Belt, BeltColumn(cell), BeltRow(cell)};
}

void EncodeLocation(DiabloItem& item, ItemLocation location, int row, int column) {
  const PlaceEncoding* encoding = EncodingOf(location);
  if (encoding == nullptr) return;
  auto& raw = item.Raw;
  Apply(raw[ContainerByte], encoding->Container);
  Apply(raw[HolderByte], encoding->Holder);
  Apply(raw[CubeByte], encoding->Cube);
  // Bit 0 is part of MaxDurability and must survive the move.
  raw[CellByte] = static_cast<std::uint8_t>((raw[CellByte] & CellKeptBit) | EncodeCell(encoding->Cell, row, column));
  // Any place but Equipped clears the slot bits, so no old body slot stays behind.
  const int slot = encoding->Cell == CellForm::Slot ? row & SlotMask : 0;
  raw[SlotByte] = static_cast<std::uint8_t>((raw[SlotByte] & ~SlotMask) | slot);
}

}  // namespace model
