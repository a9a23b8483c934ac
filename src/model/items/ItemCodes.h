#pragma once
// The game's item codes, as our own table written from the item-code brief:
// each code's shown name, type, size, and the columns that decide how long
// its record is (armour or weapon table, stackable, simple record).
#include <string_view>

namespace model::items {

enum class CodeTable : unsigned char { Armour, Weapon, Misc };

struct ItemCode {
  std::string_view Code;  // three letters; a record stores them with a space after
  std::string_view Name;  // the English name the game shows for a plain item
  std::string_view Type;  // the item type code
  int Width;              // inventory cells
  int Height;
  bool Stackable;  // an extended record stores a 9-bit quantity
  bool Simple;     // saved as a short record with no extended part
  int Durability;  // the base's maximum durability; 0 for none
  int Sockets;     // the most sockets the base takes
  CodeTable Table;
};

// The row of `code`, with or without the trailing spaces a record stores; null for none.
const ItemCode* FindItemCode(std::string_view code);

// Kinds whose records carry extra bits.
bool IsTome(const ItemCode& code);       // 5 bits in the normal-quality data
bool IsBodyPart(const ItemCode& code);   // 10 bits in the normal-quality data
bool IsCharm(const ItemCode& code);      // 1 (+ 11) bits in the normal-quality data
bool HasQuestDifficulty(const ItemCode& code);  // 2 bits in a simple record
bool IsGold(const ItemCode& code);       // a size bit and a 12- or 32-bit amount in a simple record

}  // namespace model::items
