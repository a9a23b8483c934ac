#pragma once
// What the game expects of a character save, as one list of rules. Each rule
// knows the releases it holds for and how serious a break is in each:
//   a fault: the game refuses the file or changes the value, or the value
//     means nothing in the format;
//   a warning: play cannot reach the value, though the game may load it.
// The rules read the file's bytes, so that a file the reader refuses is
// checked as far as it goes. The character window's check and verdanex-cli's
// check both report these findings.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

enum class Severity { Fault, Warning };

struct CheckFinding {
  Severity Rating;
  // As the document names it; "raw.header+N" for a header byte no field
  // shows, "raw.stats" for the stats as a whole, "skills" and "tail" for their tags.
  std::string Field;
  std::string Text;  // the value, and what the game expects
  // The one value that answers the finding, where there is one: the
  // character window's Check Character stores it on Fix.
  std::optional<std::int64_t> Mend = {};
  bool operator==(const CheckFinding&) const = default;
};

// The release groups the rules are rated for, in this order.
enum class ReleaseGroup { First, Early, V109, V110, Resurrected };  // 71; 87, 89; 92; 96; 97-99
inline constexpr std::size_t ReleaseGroupCount = 5;

enum class Rating { None, Fault, Warning };

struct CheckRule {
  std::string_view Name;
  std::array<Rating, ReleaseGroupCount> By;  // by ReleaseGroup
};

// The rules and their ratings, as a table.
std::span<const CheckRule> CheckRules();

// The group of a version this program reads; First for any other.
ReleaseGroup GroupOf(std::uint32_t version);

// The findings on a save of any release read (71 included), in rule order.
std::vector<CheckFinding> CheckSave(std::span<const std::uint8_t> file);

// The experience at which a level begins, levels 1 to 99; 0 for any other.
std::uint32_t ExperienceOfLevel(std::uint32_t level);

}  // namespace model
