#include "Releases.h"

#include <array>

namespace model {
namespace {

// 87 and 89 are named for the release that wrote the real saves of each, and
// no more: which of them is the classic game or the expansion is not settled.
constexpr std::array<ReleaseName, 9> Releases{{
    {71, "1.00–1.06", "Diablo II 1.00–1.06", true},
    {87, "1.07", "Diablo II 1.07", true},
    {89, "1.08", "Diablo II 1.08", true},
    {92, "1.09", "Diablo II 1.09", true},
    {96, "1.10–1.14d", "Diablo II 1.10–1.14d", true},
    {97, "Resurrected", "Diablo II: Resurrected", true},
    {98, "Resurrected", "Diablo II: Resurrected", true},
    {99, "Resurrected 2.7", "Diablo II: Resurrected 2.7", true},
    {105, "Reign of the Warlock", "Diablo II: Resurrected, Reign of the Warlock", false},
}};

}  // namespace

std::span<const ReleaseName> ReleaseNames() { return Releases; }

const ReleaseName* FindRelease(std::uint32_t version) {
  for (const ReleaseName& release : Releases)
    if (release.Version == version) return &release;
  return nullptr;
}

std::string VersionText(std::uint32_t version) {
  std::string text = "version " + std::to_string(version);
  if (const ReleaseName* release = FindRelease(version)) text += " (" + std::string(release->Game) + ")";
  return text;
}

}  // namespace model
