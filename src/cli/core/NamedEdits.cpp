/*
 * Applies edits whose key spells out a skill, waypoint or quest by name. The path is cut at its
 * dots, the name is looked up in the release's tables through a normalized key, and the index
 * found goes to the character view. Each value is parsed before the setter is called, so a value
 * that fails to parse leaves the character as it was.
 */
#include "NamedEdits.h"

#include <charconv>
#include <optional>

#include "Field.h"
#include "Names.h"
#include "model/NumberText.h"

namespace cli {
namespace {

// Compares with the exact key from DifficultyKey, so unlike the names after it the difficulty must
// match in letter case.
std::optional<int> Difficulty(std::string_view key) {
  for (int d = 0; d < 3; ++d)
    if (DifficultyKey(d) == key) return d;
  return std::nullopt;
}

// " level 2" and the like, which the waypoint names end with.
std::string WithoutLevel(std::string_view name) {
  const std::size_t at = name.rfind(" level ");
  return NameKey(at == std::string_view::npos ? name : name.substr(0, at));
}

// Gives the index of the first match in table order, which is also the index the character view
// expects. With `levelOptional` a name matches in full or without its level ending.
template <typename Names, typename NameOf>
std::optional<int> Find(const Names& names, std::string_view wanted, NameOf nameOf, bool levelOptional = false) {
  const std::string key = NameKey(wanted);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = nameOf(names[i]);
    if (NameKey(name) == key || (levelOptional && WithoutLevel(name) == key)) return static_cast<int>(i);
  }
  return std::nullopt;
}

bool OnOff(std::string_view value) {
  if (value == "on" || value == "true") return true;
  if (value == "off" || value == "false") return false;
  throw model::ConversionError("expected on or off, not '" + std::string(value) + "'");
}

std::uint16_t QuestValue(std::string_view value, std::uint16_t old) {
  // "done" changes just two flags and keeps the rest of the old word, whereas "none" clears the
  // whole word.
  if (value == "done") return static_cast<std::uint16_t>((old | model::QuestFlag::Finished) & ~model::QuestFlag::RewardPending);
  if (value == "none") return 0;
  unsigned word = 0;
  // std::from_chars takes no "0x" prefix, so it is cut off and the base chosen instead: "0x1001"
  // and "4097" give the same word.
  const bool hex = value.starts_with("0x");
  const std::string_view digits = hex ? value.substr(2) : value;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), word, hex ? 16 : 10);
  // The range is checked while the value is still an unsigned int; after the cast 65536 would have
  // become 0.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || word > 0xFFFF)
    throw model::ConversionError("expected done, none, or a quest word from 0 to 65535 (0x0000 to 0xFFFF), not '" +
                                 std::string(value) + "'");
  return static_cast<std::uint16_t>(word);
}

}  // namespace

// Characters other than ASCII letters and digits are dropped, so "Den of Evil" and "den-of-evil"
// both become "denofevil".
std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
  }
  return key;
}

bool ApplyNamedEdit(model::Character& character, const std::string& path, std::string_view value) {
  const model::ReleaseTables& tables = character.Release();
  const std::size_t dot = path.find('.');
  if (dot == std::string::npos) return false;
  const std::string_view section = std::string_view(path).substr(0, dot);
  const std::string_view rest = std::string_view(path).substr(dot + 1);

  if (section == "skills") {
    const auto names = tables.SkillNames(character.ClassIndex());
    const auto skill = Find(names, rest, [](std::string_view n) { return n; });
    // An unknown skill is refused outright, while an unknown waypoint or quest below returns false
    // and leaves the path to the caller.
    if (!skill) throw EditRefused("no skill of this class is called '" + std::string(rest) + "'");
    int level = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    if (value.empty() || error != std::errc() || end != value.data() + value.size())
      throw model::ConversionError("'" + std::string(value) + "' is not a valid integer value");
    character.SetSkillLevel(*skill, level);
    return true;
  }

  if (section != "waypoints" && section != "quests") return false;
  const std::size_t second = rest.find('.');
  if (second == std::string_view::npos) return false;
  const auto difficulty = Difficulty(rest.substr(0, second));
  if (!difficulty) return false;
  const std::string_view name = rest.substr(second + 1);

  if (section == "waypoints") {
    const auto waypoint = Find(tables.Waypoints, name, [](const model::WaypointEntry& w) { return w.Name; }, true);
    if (!waypoint) return false;
    character.SetWaypoint(*difficulty, *waypoint, OnOff(value));
    return true;
  }
  const auto quest = Find(tables.Quests, name, [](const model::QuestEntry& q) { return q.Name; });
  if (!quest) return false;
  // The current word is read first because "done" builds on it.
  character.SetQuestFlags(*difficulty, *quest, QuestValue(value, character.QuestFlags(*difficulty, *quest)));
  return true;
}

}  // namespace cli
