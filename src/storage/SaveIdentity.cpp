/*
 * Sorts a file by its first eight bytes: length is checked first, then the signature, then the
 * version against the table of releases.
 */
#include "SaveIdentity.h"

#include <algorithm>
#include <array>

#include "model/ByteOrder.h"

namespace storage {
namespace {

constexpr std::array<std::uint8_t, 4> Signature{0x55, 0xAA, 0x55, 0xAA};
constexpr std::size_t VersionOffset = 4;
constexpr std::size_t IdentitySize = 8;

}  // namespace

SaveIdentity IdentifySave(std::span<const std::uint8_t> bytes) {
  // Has to come before the load, which reads bytes 4 to 7.
  if (bytes.size() < IdentitySize) return {SaveKind::FirstRelease, 0};
  // Little-endian: 47 00 00 00 in hex loads as 71.
  const auto version = model::LoadLE<std::uint32_t>(bytes, VersionOffset);
  if (!std::equal(Signature.begin(), Signature.end(), bytes.begin())) return {SaveKind::Unknown, version};
  if (version == FirstReleaseVersion) return {SaveKind::FirstRelease, version};
  const model::ReleaseName* release = model::FindRelease(version);
  // A version missing from the table and one listed without Read both end as NotRead.
  return {release && release->Read ? SaveKind::LaterRelease : SaveKind::NotRead, version};
}

const char* ReleaseOfVersion(std::uint32_t version) {
  const model::ReleaseName* release = model::FindRelease(version);
  return release ? release->Game.data() : "";
}

}  // namespace storage
