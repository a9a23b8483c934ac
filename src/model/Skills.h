#pragma once
// The class and the 30 skill bytes, named after the class's skill table.
#include <cstdint>
#include <string_view>

#include "CharacterRecord.h"

namespace model {

inline constexpr int ClassCount = 5;

// "Amazon", "Sorceress", "Necro", "Paladin", "Barbarian".
std::string_view ClassName(int classIndex);

// Stores the index in ClassId (byte 34 the index, byte 35 zero); nothing else changes.
void SetClass(CharacterRecord& record, int classIndex);

// classIndex 0-4, skill 0-29.
std::string_view SkillName(int classIndex, int skill);

int GetSkillLevel(const CharacterRecord& record, int skill);
// Stores the low 8 bits and returns the byte read back (0-255).
int SetSkillLevel(CharacterRecord& record, int skill, std::int32_t value);

}  // namespace model
