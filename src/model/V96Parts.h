#pragma once
// Finding the parts of a version-96 file after its header: the stats, the
// skills and the start of the item list. Reading and checking both go
// through here, so they refuse and report the same things in the same words.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "V96StatStream.h"

namespace model::v96 {

inline constexpr std::size_t StatStreamOffset = HeaderSize + StatsTag.size();

struct Parts {
  StatScan Stats;             // starting at StatStreamOffset
  std::size_t SkillsOffset;   // of the 30 skill bytes, after their tag
  std::size_t TailOffset;     // of the first item list tag
};

struct PartsFound {
  std::optional<Parts> Found;
  // When not found: the field at fault and why, in the words the person is shown.
  std::string Field;
  std::string Reason;
};

PartsFound FindParts(std::span<const std::uint8_t> file);

}  // namespace model::v96
