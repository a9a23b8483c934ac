/*
 * Makes the document's keys from the names in the model's tables and finds indices from names. The
 * lookups share one linear search that compares exactly, letter case included, and give nothing
 * for an unknown name.
 */
#include "Names.h"

#include <array>
#include <cctype>

#include "model/ActsWaypoints.h"
#include "model/Skills.h"

namespace cli {
namespace {

// The position is the slot number, with "none" at 0, so the order must stay.
constexpr std::array<std::string_view, BodySlotCount> SlotNames = {
    "none", "head", "amulet", "chest", "weapon", "shield", "firstRing", "secondRing", "belt", "feet", "hands"};

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

template <typename NameOf>
std::optional<int> IndexOf(std::string_view name, int count, NameOf nameOf) {
  for (int i = 0; i < count; ++i)
    if (nameOf(i) == name) return i;
  return std::nullopt;
}

}  // namespace

std::string CamelCase(std::string_view words) {
  std::string key;
  bool wordStart = false;
  for (char c : words) {
    if (c == ' ') {
      // Spaces before the first kept character start no word, so the key still begins in lower
      // case.
      wordStart = !key.empty();
      continue;
    }
    // Punctuation is dropped without starting a word: "Sisters' Burial Grounds" becomes
    // "sistersBurialGrounds".
    if (!IsWordCharacter(c)) continue;
    const auto byte = static_cast<unsigned char>(c);
    if (key.empty())
      c = static_cast<char>(std::tolower(byte));
    else if (wordStart)
      c = static_cast<char>(std::toupper(byte));
    key += c;
    wordStart = false;
  }
  return key;
}

std::string DifficultyKey(int difficulty) { return CamelCase(model::DifficultyName(difficulty)); }

std::string ActKey(int act) { return "act" + std::to_string(act + 1); }

std::string SkillKey(int classId, int skill) {
  const std::string_view name = model::SkillName(classId, skill);
  // A skill without a name gets its index as key, so the key is never empty.
  return name.empty() ? std::to_string(skill) : CamelCase(name);
}

std::string_view SlotName(int slot) {
  return slot >= 0 && slot < BodySlotCount ? SlotNames[static_cast<std::size_t>(slot)] : std::string_view{};
}

std::optional<int> SlotByName(std::string_view name) { return IndexOf(name, BodySlotCount, SlotName); }

std::optional<int> DifficultyByName(std::string_view name) {
  return IndexOf(name, model::DifficultyCount, model::DifficultyName);
}

std::optional<int> ClassByName(std::string_view name) { return IndexOf(name, model::ClassCount, model::ClassName); }

}  // namespace cli
