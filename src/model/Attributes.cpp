/*
 * Commits unspent points, experience and gold into a character record. Each setter stores the
 * value, then derives the presence boolean from it, then calls SyncStatFlags; the order matters
 * because the flags follow the booleans. Gold is first cut to a limit that depends on the record's
 * level.
 */
#include "Attributes.h"

#include <cmath>

namespace model {
namespace {

std::int32_t SetPoints(CharacterRecord& record, std::int32_t CharacterRecord::*points,
                       bool CharacterRecord::*present, std::int32_t value) {
  record.*points = value;
  // A negative value is stored as it is but counts as absent, just as zero does.
  record.*present = value > 0;
  SyncStatFlags(record);
  return value;
}

// 2^63: the first value past the signed 64-bit range.
constexpr double Int64Bound = 9223372036854775808.0;

constexpr std::uint32_t GoldPerFiveLevels = 50000;

}  // namespace

std::int32_t SetStatPoints(CharacterRecord& record, std::int32_t value) {
  return SetPoints(record, &CharacterRecord::StatPoints, &CharacterRecord::HasStatPoints, value);
}

std::int32_t SetSkillPoints(CharacterRecord& record, std::int32_t value) {
  return SetPoints(record, &CharacterRecord::SkillPoints, &CharacterRecord::HasSkillPoints, value);
}

std::uint32_t SetExperience(CharacterRecord& record, double value) {
  const double whole = std::trunc(value);
  // NaN fails both comparisons and so stores 0 as well.
  const bool inRange = whole >= -Int64Bound && whole < Int64Bound;
  // Going through 64 bits gives negative and large values a defined result: -1 stores 4294967295
  // and 4294967297 stores 1. A direct conversion from double would be undefined for both.
  record.Experience = inRange ? static_cast<std::uint32_t>(static_cast<std::int64_t>(whole)) : 0;
  record.HasExperience = record.Experience != 0;
  SyncStatFlags(record);
  return record.Experience;
}

std::uint32_t GoldLimit(const CharacterRecord& record) {
  const auto level = static_cast<std::uint32_t>(record.Get(Vitals::Level));
  // The division drops the remainder: level 4 gives 50000, level 5 gives 100000 and level 99 gives
  // 1000000.
  return (level / 5) * GoldPerFiveLevels + GoldPerFiveLevels;
}

GoldResult SetGold(CharacterRecord& record, GoldPlace place, std::int32_t value) {
  const bool person = place == GoldPlace::Person;
  std::int32_t& gold = person ? record.GoldOnPerson : record.GoldInStash;
  bool& present = person ? record.HasGoldOnPerson : record.HasGoldInStash;
  const std::uint32_t limit = GoldLimit(record);
  // Taken unsigned, a negative value is huge: -1 becomes 4294967295 and is therefore replaced by
  // the limit.
  const bool limited = static_cast<std::uint32_t>(value) > limit;
  gold = limited ? static_cast<std::int32_t>(limit) : value;
  present = gold != 0;
  SyncStatFlags(record);
  return {gold, limited};
}

}  // namespace model
