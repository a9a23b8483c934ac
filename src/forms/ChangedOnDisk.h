#pragma once
// The look at the disk a window's save takes before it replaces its own file:
// whether someone else (the game, say) wrote it since the window read or
// saved it.
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/ChunkedBytes.h"

namespace forms {

// True when `path` is the window's own file (`fileName`) and now holds other
// bytes than `known`. `onDisk` gets what the file holds when it could be read,
// for the save to check once more just before its rename.
bool ChangedSinceRead(const QString& path, const QString& fileName, std::span<const std::uint8_t> known,
                      std::optional<std::vector<std::uint8_t>>& onDisk);
bool ChangedSinceRead(const QString& path, const QString& fileName, const model::ChunkedBytes& known,
                      std::optional<std::vector<std::uint8_t>>& onDisk);

}  // namespace forms
