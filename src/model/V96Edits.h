#pragma once
// The edits of a version-96 save. Each checks its value first and refuses one
// that does not fit by throwing ConversionError, whose message names the field
// and the limit; a refused edit changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "V96Record.h"

namespace model::v96 {

inline constexpr std::size_t MaxNameLength = 15;
inline constexpr int ClassCount = 7;
inline constexpr std::uint32_t MinLevel = 1;
inline constexpr std::uint32_t MaxLevel = 99;
inline constexpr std::uint32_t GoldPerLevel = 10000;

// "Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian", "Druid", "Assassin".
std::string_view ClassName(int classIndex);
// The Druid and the Assassin exist only for expansion characters.
bool NeedsExpansion(int classIndex);

// 0 to the stat's widest value; the level goes through SetLevel. Returns the value stored.
std::uint32_t SetStat(V96Record& record, Stat stat, std::int64_t value);
// 1 to 99, and the select-screen byte with it.
std::uint32_t SetLevel(V96Record& record, std::int64_t level);

// 1 to 15 characters of 1 to 255, padded with zero bytes to the 16-byte field.
void SetName(V96Record& record, std::string_view name);
// The bytes up to the first zero, never past the field.
std::string Name(const V96Record& record);

// 0 to 6; 5 and 6 only with the expansion bit set.
void SetClass(V96Record& record, int classIndex);

enum class Status { Hardcore, Died, Expansion };
bool GetStatus(const V96Record& record, Status bit);
// Clearing the expansion bit of a Druid or an Assassin is refused.
void SetStatus(V96Record& record, Status bit, bool on);

// 0 to 255: the acts completed over all difficulties.
void SetProgression(V96Record& record, std::int64_t value);

// Index 0 to 29, level 0 to 255.
void SetSkillLevel(V96Record& record, int index, std::int64_t level);

// Difficulty 0 to 2, waypoint 0 to 38 in file order (act I first).
bool GetWaypoint(const V96Record& record, int difficulty, int waypoint);
void SetWaypoint(V96Record& record, int difficulty, int waypoint, bool on);

// The words of a difficulty's quest block, by index 0 to 47.
std::uint16_t QuestWord(const V96Record& record, int difficulty, std::size_t word);

// Said when gold on person is above 10,000 per level, which the game sets to
// 0 on load; such gold is stored all the same.
std::optional<std::string> GoldOnPersonWarning(const StatValues& stats);

}  // namespace model::v96
