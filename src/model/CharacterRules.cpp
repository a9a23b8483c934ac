/*
 * Refuses a value outside its range by throwing, so a setter that calls these checks first leaves
 * its record untouched on bad input.
 */
#include "CharacterRules.h"

#include <array>
#include <string>

#include "NumberText.h"

namespace model {

void RequireIn(std::string_view field, std::int64_t value, ValueRange range) {
  if (range.Contains(value)) return;
  throw ConversionError(std::string(field) + " must be from " + std::to_string(range.Min) + " to " +
                        std::to_string(range.Max) + "; " + std::to_string(value) + " does not fit");
}

void RequireIndex(std::string_view what, std::int64_t index, std::int64_t count) {
  // Both ends of the range count as valid, hence the minus one: a count of 7 admits 0 to 6.
  RequireIn(what, index, {0, count - 1});
}

std::string_view StatKey(CharacterStat stat) {
  // The enum value is the index, unchecked, so the keys must stay in the order of CharacterStat.
  static constexpr std::array<std::string_view, CharacterStatCount> Keys{
      "strength", "energy",  "dexterity",  "vitality",   "statPoints",  "skillPoints",
      "life",     "maxLife", "mana",       "maxMana",    "stamina",     "maxStamina",
      "level",    "experience", "gold.person", "gold.stash",
  };
  return Keys[static_cast<std::size_t>(stat)];
}

}  // namespace model
