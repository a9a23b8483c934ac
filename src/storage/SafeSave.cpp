#include "SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Backups.h"
#include "FilePaths.h"
#include "NewFile.h"
#include "Removals.h"

namespace storage {
namespace {

bool NoLongerHolds(const QString& path, const OnDisk& known) {
  const FileCompared found = CompareWithFile(path, known.Bytes);
  // Something that cannot be looked at is no write of another program's.
  return known.Exists ? found == FileCompared::Missing || found == FileCompared::Differs
                      : found != FileCompared::Missing;
}

// A backup made for a save that did not take place is taken back: it would
// be a second name for the file still in use.
struct BackupMade {
  QString Path;
  bool Kept = false;
  ~BackupMade() {
    if (!Kept && !Path.isEmpty()) QFile::remove(Path);
  }
};

}  // namespace

SaveOutcome SaveBytes(const QString& path, const ByteRuns& bytes, const SaveOptions& options) {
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

  NewFile file(info.absolutePath(), info.fileName());
  if (!file.Created()) return {SaveStatus::CannotCreate, file.Reason};
  if (replacing) file.SetOwnerAndMode(existing.st_uid, existing.st_gid, existing.st_mode);
  if (!file.Write(bytes)) return {SaveStatus::WriteFailed, file.Reason, file.Written};
  if (!file.SyncAndClose()) return {SaveStatus::SyncFailed, file.Reason, file.Written};

  // As late as can be: from here to the rename only names change.
  if (options.Unchanged && NoLongerHolds(target, *options.Unchanged))
    return {SaveStatus::ChangedMeanwhile, "it changed on disk since it was read", file.Written};
  QString reason;
  BackupMade backup;
  FolderNames backups = ListFolder(BackupFolderBeside(target));
  if (options.KeepBackup && replacing && !KeepBackup(target, backups, reason, backup.Path))
    return {SaveStatus::BackupFailed, reason, file.Written};
  // Still under the lock on the file being replaced: once the new file has
  // its name, the next writer may lock it and start its own save.
  RemoveStaleTemporaries(ListFolder(info.absolutePath()), info.fileName(), file);
  RemoveStaleTemporaries(backups, info.fileName(), file);
  std::vector<std::string> pruned;
  if (options.KeepBackup) pruned = BackupsBeyondKept(target, backups);
  if (!options.PruneLater)
    for (const std::string& old : pruned) ::unlink(old.c_str());
  if (!file.ReplaceTarget(target)) return {SaveStatus::CommitFailed, file.Reason, file.Written};
  backup.Kept = true;
  if (!SyncFolder(info.absolutePath(), reason)) return {SaveStatus::FolderSyncFailed, reason, file.Written};
  // Only names listed before are removed, never a newer writer's backup.
  if (options.PruneLater) RemoveLater(std::move(pruned));
  return {SaveStatus::Done, {}, file.Written};
}

}  // namespace storage
