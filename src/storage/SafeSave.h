#pragma once
// The one way a file is written: to a new file beside it, synced, then renamed
// over it, and the folder synced. Short of Done the old file is as it was, and
// Done is reported only once the new bytes are on disk.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "FileCompare.h"

namespace storage {

enum class SaveStatus {
  Done,
  CannotCreate,      // no new file could be made beside the target (or the path is empty)
  WriteFailed,       // writing the new file failed (a full disk, say)
  SyncFailed,        // the disk did not confirm the new file
  ChangedMeanwhile,  // the target no longer holds what it held when it was read; nothing was written
  BackupFailed,      // the bytes about to be replaced could not be kept; nothing was written
  CommitFailed,      // the new file could not take the target's place
  FolderSyncFailed,  // the new file is in place, but the disk did not confirm its folder
};

struct SaveOutcome {
  SaveStatus Status = SaveStatus::Done;
  QString Reason;           // the system's words for what went wrong; empty when Done
  std::size_t Written = 0;  // bytes of the new file written before a WriteFailed
};

// What a file held when it was read: nothing at all, or these bytes.
struct OnDisk {
  bool Exists = false;
  ByteRuns Bytes = std::span<const std::uint8_t>();
};

struct SaveOptions {
  bool KeepBackup = false;  // keep the bytes being replaced in the backups folder first
  // Checked just before the rename: another program's write since the read
  // is not replaced.
  std::optional<OnDisk> Unchanged = std::nullopt;
  // The oldest backups beyond those kept go once the save is done, on a
  // thread of their own (Removals.h), instead of before the rename: a window's
  // save does not wait for them.
  bool PruneLater = false;
};

// The new file keeps the owner, group and permissions of the file it
// replaces, where the process may set them. A save also removes what killed
// saves of the same file left behind.
SaveOutcome SaveBytes(const QString& path, const ByteRuns& bytes, const SaveOptions& options = {});

}  // namespace storage
