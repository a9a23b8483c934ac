#pragma once
// Name, allowed difficulty and the plain numeric fields of a character.
#include <cstdint>
#include <string>
#include <string_view>

#include "CharacterRecord.h"

namespace model {

inline constexpr std::size_t MaxNameLength = 15;

// Writes the characters and one zero byte from header byte 8; later bytes of
// the field keep their values. Longer text is cut to fit the 16-byte field.
void SetCharacterName(CharacterRecord& record, std::string_view name);
// The text up to the first zero byte, never past the 16-byte field.
std::string CharacterName(const CharacterRecord& record);

// 0 Normal, 1 Nightmare, 2 Hell; any other choice changes nothing.
void SetDifficultyAllowed(CharacterRecord& record, int choice);
// Bits 2-3 of DifficultyProgress, with 3 read as Hell (2).
int DifficultyAllowed(const CharacterRecord& record);

enum class StatField {
  CharSelectLevel,
  Level,
  Strength,
  Energy,
  Dexterity,
  Vitality,
  Life,
  MaxLife,
  Mana,
  MaxMana,
  Stamina,
  MaxStamina,
};

// Stores the low 16 or 32 bits of `value` and returns the field read back:
// CharSelectLevel unsigned 16-bit, the stamina views signed 16-bit, the rest signed 32-bit.
std::int32_t SetStat(CharacterRecord& record, StatField field, std::int32_t value);
std::int32_t GetStat(const CharacterRecord& record, StatField field);

}  // namespace model
