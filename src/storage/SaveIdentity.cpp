#include "SaveIdentity.h"

#include <algorithm>
#include <array>

#include "model/ByteOrder.h"

namespace storage {
namespace {

constexpr std::array<std::uint8_t, 4> Signature{0x55, 0xAA, 0x55, 0xAA};
constexpr std::size_t VersionOffset = 4;
constexpr std::size_t IdentitySize = 8;

struct LaterRelease {
  std::uint32_t Version;
  const char* Release;
};

constexpr std::array<LaterRelease, 6> LaterReleases{{
    {87, "Diablo II 1.07, or the expansion's 1.08"},
    {89, "Diablo II 1.08"},
    {92, "Diablo II 1.09"},
    {96, "Diablo II 1.10 to 1.14"},
    {97, "Diablo II: Resurrected"},
    {98, "Diablo II: Resurrected"},
}};

}  // namespace

SaveIdentity IdentifySave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < IdentitySize) return {SaveKind::FirstRelease, 0};
  const auto version = model::LoadLE<std::uint32_t>(bytes, VersionOffset);
  if (!std::equal(Signature.begin(), Signature.end(), bytes.begin())) return {SaveKind::Unknown, version};
  if (version == FirstReleaseVersion) return {SaveKind::FirstRelease, version};
  if (*ReleaseOfVersion(version) != '\0') return {SaveKind::LaterRelease, version};
  return {SaveKind::Unknown, version};
}

const char* ReleaseOfVersion(std::uint32_t version) {
  for (const LaterRelease& later : LaterReleases)
    if (later.Version == version) return later.Release;
  return "";
}

}  // namespace storage
