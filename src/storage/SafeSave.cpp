#include "SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

#include "Backups.h"
#include "FilePaths.h"
#include "NewFile.h"

namespace storage {
namespace {

bool NoLongerHolds(const QString& path, const OnDisk& known) {
  if (!known.Exists) return QFileInfo::exists(path);
  return !QFileInfo::exists(path) || ChangedOnDisk(path, known.Bytes);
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

// Closes the descriptor on every way out.
struct OpenedFile {
  int Fd;
  ~OpenedFile() { ::close(Fd); }
};

}  // namespace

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
  FolderNames backups = ListFolder(BackupFolder(target));
  if (options.KeepBackup && replacing && !KeepBackup(target, backups, reason, backup.Path))
    return {SaveStatus::BackupFailed, reason, file.Written};
  // Still under the lock on the file being replaced: once the new file has
  // its name, the next writer may lock it and start its own save.
  RemoveStaleTemporaries(ListFolder(info.absolutePath()), info.fileName(), file);
  RemoveStaleTemporaries(backups, info.fileName(), file);
  if (options.KeepBackup) RemoveOldBackups(target, backups);
  if (!file.ReplaceTarget(target)) return {SaveStatus::CommitFailed, file.Reason, file.Written};
  backup.Kept = true;
  if (!SyncFolder(info.absolutePath(), reason)) return {SaveStatus::FolderSyncFailed, reason, file.Written};
  return {SaveStatus::Done, {}, file.Written};
}

bool ChangedOnDisk(const QString& path, std::span<const std::uint8_t> known) {
  // Compared run by run against the bytes held, with no copy of the whole
  // file; non-blocking, so that a FIFO put in its place answers at once.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;  // nothing there to replace
  const OpenedFile file{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (static_cast<std::uint64_t>(status.st_size) != known.size()) return true;
  // One byte more than is known, so that a file grown since the fstat shows.
  std::vector<std::uint8_t> run(std::min<std::size_t>(known.size() + 1, 1 << 18));
  std::size_t done = 0;
  for (;;) {
    const ssize_t got = ::read(fd, run.data(), std::min(run.size(), known.size() + 1 - done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return true;
    if (got == 0) return done != known.size();
    const auto count = static_cast<std::size_t>(got);
    if (done + count > known.size() || std::memcmp(run.data(), known.data() + done, count) != 0) return true;
    done += count;
  }
}

}  // namespace storage
