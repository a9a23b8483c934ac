#pragma once
// What a file claims to be, from its first eight bytes: the save signature and
// the file version. Free of Qt, so the fuzz targets can use it as it is.
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/CharacterRecord.h"
#include "model/Releases.h"

namespace storage {

inline constexpr std::uint32_t FirstReleaseVersion = model::FirstReleaseVersion;

// The largest save: every optional field present, 65,535 item records and
// the most trailing bytes a reader keeps.
inline constexpr std::size_t MaxSaveFileSize = model::HeaderSize + model::MaxBodySize +
                                               65535 * model::ItemRecordSize + model::MaxTrailingBytes;
inline constexpr std::size_t MaxItemFileSize = 1 << 20;

enum class SaveKind {
  FirstRelease,  // version 71, or too short to say (such a file opens as the zero-padded save it is)
  LaterRelease,  // a version a later release writes, in another layout, that Verdanex reads
  NotRead,       // a save's signature with a version Verdanex does not read: newer, or not known
  Unknown,       // no save's signature
};

struct SaveIdentity {
  SaveKind Kind = SaveKind::FirstRelease;
  std::uint32_t Version = 0;  // as stored at offset 4; 0 for a short file
};

SaveIdentity IdentifySave(std::span<const std::uint8_t> bytes);

// The game release that writes a version, e.g. "Diablo II 1.10–1.14d", from
// the one table of releases; empty for a version no known release writes.
const char* ReleaseOfVersion(std::uint32_t version);

}  // namespace storage
