#pragma once
// The keys of the JSON document, made from the names the windows show, so a
// path reads like the control it stands for ("Den of Evil" is denOfEvil).
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Words joined in lower camel case; characters other than letters and digits
// are dropped ("Sister's Burial Grounds" gives sistersBurialGrounds).
std::string CamelCase(std::string_view words);

// "normal", "nightmare", "hell".
std::string DifficultyKey(int difficulty);
// "act1" to "act4".
std::string ActKey(int act);
// The key of skill `skill` for the class: its camel-cased name, or the skill's
// number when the class is outside the list (the window then shows "0" to "29").
std::string SkillKey(int classId, int skill);

// Body slots 0-10: "none", "head", "amulet", "chest", "weapon", "shield",
// "firstRing", "secondRing", "belt", "feet", "hands".
inline constexpr int BodySlotCount = 11;
std::string_view SlotName(int slot);
std::optional<int> SlotByName(std::string_view name);

// The index of `name` among the difficulty or class names the windows list.
std::optional<int> DifficultyByName(std::string_view name);
std::optional<int> ClassByName(std::string_view name);

}  // namespace cli
