#include "ChangedOnDisk.h"

#include <QFileInfo>
#include <algorithm>

#include "storage/FileReading.h"
#include "storage/SaveIdentity.h"

namespace forms {
namespace {

// False when there is nothing of the window's own to replace: another file,
// or none there. Otherwise `onDisk` holds the file, unless it could not be read.
bool ReadOwnFile(const QString& path, const QString& fileName, std::optional<std::vector<std::uint8_t>>& onDisk) {
  if (fileName.isEmpty() || QFileInfo(path) != QFileInfo(fileName)) return false;
  storage::ReadResult now = storage::ReadWholeFile(path, storage::MaxSaveFileSize);
  if (now.Status == storage::ReadStatus::CannotOpen) return false;
  if (now.Status == storage::ReadStatus::Ok) onDisk = std::move(now.Bytes);
  return true;
}

}  // namespace

bool ChangedSinceRead(const QString& path, const QString& fileName, std::span<const std::uint8_t> known,
                      std::optional<std::vector<std::uint8_t>>& onDisk) {
  return ReadOwnFile(path, fileName, onDisk) && (!onDisk || !std::ranges::equal(*onDisk, known));
}

bool ChangedSinceRead(const QString& path, const QString& fileName, const model::ChunkedBytes& known,
                      std::optional<std::vector<std::uint8_t>>& onDisk) {
  return ReadOwnFile(path, fileName, onDisk) && (!onDisk || !(known == std::span<const std::uint8_t>(*onDisk)));
}

}  // namespace forms
