#pragma once
// The names the game shows for the skills, quests and waypoints of the later
// releases (1.07 to Resurrected), in file order. Our own tables.
#include <array>
#include <cstddef>
#include <string_view>

namespace model::game {

inline constexpr int ClassCount = 7;
inline constexpr std::size_t SkillsPerClass = 30;
inline constexpr int ActCount = 5;

// "Amazon" ... "Assassin", by class byte.
extern const std::array<std::string_view, ClassCount> ClassNames;

// Byte i of the 30 skill bytes of each class.
extern const std::array<std::array<std::string_view, SkillsPerClass>, ClassCount> SkillNames;

// A quest of the log: its act (0 = act I) and the word of the difficulty's
// block that holds it.
struct Quest {
  int Act;
  int Word;
  std::string_view Name;
};
inline constexpr std::size_t QuestCount = 27;
// The Search for Cain, whose bit 10 marks the Cow King killed.
inline constexpr int SearchForCainWord = 4;
extern const std::array<Quest, QuestCount> Quests;

// Waypoint n is bit n of a difficulty's field.
inline constexpr std::array<int, ActCount> WaypointsPerAct{9, 9, 9, 3, 9};
inline constexpr std::size_t WaypointCount = 39;
extern const std::array<std::string_view, WaypointCount> WaypointNames;

// The words that say an act was opened, acts I to IV: 0 or 1. Act V has no
// settled word.
inline constexpr std::array<int, 4> ActOpenedWords{0, 8, 16, 24};

}  // namespace model::game
