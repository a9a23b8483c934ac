#pragma once
// The one table of game releases by file version: what each is called, and
// whether Verdanex reads it. The windows and verdanex-cli both name a save's
// release from here, so they say the same thing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace model {

// The first release's saves, read by CharacterRecord.
inline constexpr std::uint32_t FirstReleaseVersion = 71;

struct ReleaseName {
  std::uint32_t Version;
  std::string_view Name;  // "1.10–1.14d": the release alone, for a status line
  std::string_view Game;  // "Diablo II 1.10–1.14d": the game and the release
  bool Read;              // false: a save of it is refused by its number
};

std::span<const ReleaseName> ReleaseNames();

// The row of a version; nullptr for a version no known release writes.
const ReleaseName* FindRelease(std::uint32_t version);

// "version 96 (Diablo II 1.10–1.14d)", or "version 104" for one not known.
std::string VersionText(std::uint32_t version);

}  // namespace model
