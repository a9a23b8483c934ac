#include "ChangedOnDisk.h"

#include <QFileInfo>

#include "storage/FileReading.h"
#include "storage/SaveIdentity.h"

namespace forms {

FileLook::FileLook(const QString& path, const QString& fileName, const storage::ByteRuns& known) : known_(known) {
  if (fileName.isEmpty() || QFileInfo(path) != QFileInfo(fileName)) return;
  // Compared where it lies, with no copy; only a changed file is read whole,
  // for the last check to compare with.
  switch (storage::CompareWithFile(path, known)) {
    case storage::FileCompared::Missing:
    case storage::FileCompared::CannotRead:
      return;  // nothing of the window's own to replace
    case storage::FileCompared::Same:
      own_ = true;
      return;
    case storage::FileCompared::Differs:
      break;
  }
  storage::ReadResult now = storage::ReadWholeFile(path, storage::MaxSaveFileSize);
  if (now.Status == storage::ReadStatus::CannotOpen) return;  // gone since
  own_ = changed_ = true;
  if (now.Status == storage::ReadStatus::Ok) found_ = std::move(now.Bytes);
}

std::optional<storage::OnDisk> FileLook::Expected() const {
  if (!own_) return std::nullopt;
  if (!changed_) return storage::OnDisk{true, known_};
  if (found_) return storage::OnDisk{true, *found_};
  return std::nullopt;
}

}  // namespace forms
