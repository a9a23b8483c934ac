#pragma once
// Act access bytes and waypoint words, per difficulty d (0-2) and act a (0-3).
#include <cstdint>
#include <string_view>

#include "CharacterRecord.h"

namespace model {

inline constexpr int DifficultyCount = 3;
inline constexpr int ActCount = 4;
inline constexpr int MaxWaypointsPerAct = 9;

// "Normal", "Nightmare", "Hell".
std::string_view DifficultyName(int difficulty);
// "I" to "IV".
std::string_view ActName(int act);

// Act I always counts as enabled; others when their access byte is non-zero.
bool IsActEnabled(const CharacterRecord& record, int difficulty, int act);
// Enabling ORs in 0x01; disabling writes 0x00.
void SetActEnabled(CharacterRecord& record, int difficulty, int act, bool enabled);

// The act's nine bits of the difficulty's word, waypoint k as bit k-1.
std::uint32_t GetWaypointBits(const CharacterRecord& record, int difficulty, int act);
// Replaces the act's bits; bits that do not fit the word (act IV) fall off.
void SetWaypointBits(CharacterRecord& record, int difficulty, int act, std::uint32_t bits);

// 9 for acts I-III, 3 for act IV.
int WaypointCount(int act);
// waypoint 0 .. WaypointCount(act)-1.
std::string_view WaypointName(int act, int waypoint);

}  // namespace model
