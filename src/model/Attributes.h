#pragma once
// Unspent points, experience and gold: the optional fields whose presence
// booleans follow the committed value, kept in step with StatFlags.
#include <cstdint>

#include "CharacterRecord.h"

namespace model {

// Store the value, set the boolean to (value > 0), sync StatFlags; return the value.
std::int32_t SetStatPoints(CharacterRecord& record, std::int32_t value);
std::int32_t SetSkillPoints(CharacterRecord& record, std::int32_t value);

// The integer part, truncated, as a signed 64-bit value whose low 32 bits are
// stored (0 when out of range); returns the stored value.
std::uint32_t SetExperience(CharacterRecord& record, double value);

// (Level / 5) * 50000 + 50000 in unsigned 32-bit arithmetic.
std::uint32_t GoldLimit(const CharacterRecord& record);

enum class GoldPlace { Person, Stash };

struct GoldResult {
  std::int32_t Stored;
  bool Limited;  // the value, taken unsigned, was above the limit
};

GoldResult SetGold(CharacterRecord& record, GoldPlace place, std::int32_t value);

}  // namespace model
