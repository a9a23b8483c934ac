#include "SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "Backups.h"
#include "FilePaths.h"
#include "FileReading.h"
#include "NewFile.h"

namespace storage {

SaveOutcome SaveBytes(const QString& path, std::span<const std::uint8_t> bytes, const SaveOptions& options) {
  if (path.isEmpty()) return {SaveStatus::CannotCreate, "no file name was given"};
  const QString target = FollowLinks(path);
  const QFileInfo info(target);
  const QByteArray encoded = QFile::encodeName(target);
  struct stat existing {};
  const bool replacing = ::stat(encoded.constData(), &existing) == 0;
  if (replacing && !S_ISREG(existing.st_mode)) return {SaveStatus::CannotCreate, "it is not a regular file"};
  // A rename could replace a file its owner made read-only; such a file is
  // refused as a write to it would be.
  if (replacing && ::access(encoded.constData(), W_OK) != 0) return {SaveStatus::CannotCreate, SystemReason(errno)};

  QString reason;
  if (options.KeepBackup && replacing && !KeepBackup(target, reason)) return {SaveStatus::BackupFailed, reason};

  NewFile file(info.absolutePath(), info.fileName());
  if (!file.Created()) return {SaveStatus::CannotCreate, file.Reason};
  if (replacing) file.SetMode(existing.st_mode);  // the save keeps its permissions
  if (!file.Write(bytes)) return {SaveStatus::WriteFailed, file.Reason, file.Written};
  if (!file.SyncAndClose()) return {SaveStatus::SyncFailed, file.Reason, file.Written};
  if (!file.ReplaceTarget(target)) return {SaveStatus::CommitFailed, file.Reason, file.Written};
  if (!SyncFolder(info.absolutePath(), reason)) return {SaveStatus::FolderSyncFailed, reason, file.Written};
  return {SaveStatus::Done, {}, file.Written};
}

bool ChangedOnDisk(const QString& path, std::span<const std::uint8_t> known) {
  const ReadResult now = ReadWholeFile(path, known.size());
  if (now.Status == ReadStatus::CannotOpen) return false;  // nothing there to replace
  return now.Status != ReadStatus::Ok || !std::equal(now.Bytes.begin(), now.Bytes.end(), known.begin(), known.end());
}

}  // namespace storage
