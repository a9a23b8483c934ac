#include "NewFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Disk.h"

namespace storage {
namespace {

// ".<name>.<8 hex digits>.new": hidden, so that the game lists no character for it.
QString HiddenName(const QString& folder, const QString& name) {
  return QString("%1/.%2.%3.new").arg(folder, name).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
}

// An unnamed file is named through its descriptor's entry in /proc.
QByteArray DescriptorPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

bool UnnamedFilesNameable() {
  static const bool nameable = ::access("/proc/self/fd", X_OK) == 0;
  return nameable;
}

}  // namespace

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

NewFile::NewFile(const QString& folder, const QString& name) : folder_(folder), name_(name) {
  // 0666 less the umask: the permissions any new file of this user gets.
  if (UnnamedFilesNameable())
    fd_ = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && !OpenNamed()) Fail();  // no unnamed files here: one with a hidden name
}

NewFile::~NewFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!placed_ && !path_.isEmpty()) ::unlink(path_.constData());
}

bool NewFile::OpenNamed() {
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    path_ = QFile::encodeName(HiddenName(folder_, name_));
    fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) path_.clear();
  return fd_ >= 0;
}

bool NewFile::GiveName() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray candidate = QFile::encodeName(HiddenName(folder_, name_));
    if (::linkat(AT_FDCWD, DescriptorPath(fd_).constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
      path_ = candidate;
      return true;
    }
    if (errno != EEXIST) break;
  }
  return Fail();
}

bool NewFile::Fail() {
  Reason = SystemReason(errno);
  return false;
}

void NewFile::SetOwnerAndMode(uid_t owner, gid_t group, mode_t mode) {
  // Only the superuser gives a file away; anyone may give it a group they are in.
  if (::fchown(fd_, owner, group) != 0) static_cast<void>(::fchown(fd_, static_cast<uid_t>(-1), group));
  SetMode(mode);  // after the owner, whose change clears the set-id bits
}

void NewFile::SetMode(mode_t mode) { ::fchmod(fd_, mode & 07777); }

bool NewFile::Write(const ByteRuns& bytes) {
  const std::size_t written = CurrentDisk().WriteAll(fd_, bytes);
  Written += written;
  return written == bytes.size() || Fail();
}

bool NewFile::CopyFrom(int source) {
  // A run the size of the file, up to 1 MiB: a save goes across in one read and one write.
  struct stat status {};
  const std::size_t size = ::fstat(source, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  std::vector<std::uint8_t> run(std::clamp<std::size_t>(size + 1, 4096, 1 << 20));
  for (;;) {
    const ssize_t got = ::read(source, run.data(), run.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail();
    if (got == 0) return true;
    if (!Write(std::span<const std::uint8_t>(run).first(static_cast<std::size_t>(got)))) return false;
  }
}

bool NewFile::SyncAndClose() {
  if (!CurrentDisk().Sync(fd_)) return Fail();
  if (path_.isEmpty() && !GiveName()) return false;
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0 || Fail();  // some file systems report a failed write only here
}

bool NewFile::ReplaceTarget(const QString& target) {
  if (::rename(path_.constData(), QFile::encodeName(target).constData()) != 0) return Fail();
  placed_ = true;
  return true;
}

bool NewFile::BecomeNew(const QString& target) {
  const QByteArray to = QFile::encodeName(target);
  int renamed = ::renameat2(AT_FDCWD, path_.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
  if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system that cannot refuse to replace: the caller's lock keeps
    // the name from being taken between the look and the rename.
    if (::access(to.constData(), F_OK) == 0) errno = EEXIST;
    else renamed = ::rename(path_.constData(), to.constData());
  }
  if (renamed != 0) return Fail();
  placed_ = true;
  return true;
}

bool SyncFolder(const QString& folder, QString& reason) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = fd >= 0 && CurrentDisk().Sync(fd);
  if (!synced) reason = SystemReason(errno);
  if (fd >= 0) ::close(fd);
  return synced;
}

void RemoveStaleTemporaries(const FolderNames& listed, const QString& name, const NewFile& own) {
  // ".<name>.<8 hex digits>.new", as HiddenName makes them.
  const QByteArray encoded = "." + QFile::encodeName(name) + ".";
  const std::string_view prefix(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  constexpr std::string_view ending = ".new";
  const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  const QByteArray folder = QFile::encodeName(listed.Folder);
  for (const FolderNames::Entry& entry : listed.Entries) {
    const std::string_view entryName = entry.Name;
    if (entryName.size() != prefix.size() + 8 + ending.size() || !entryName.starts_with(prefix) ||
        !entryName.ends_with(ending))
      continue;
    const std::string_view digits = entryName.substr(prefix.size(), 8);
    if (!std::all_of(digits.begin(), digits.end(), isHex)) continue;
    const QByteArray path = folder + "/" + QByteArray(entry.Name.data(), static_cast<qsizetype>(entry.Name.size()));
    if (path != own.HiddenPath()) ::unlink(path.constData());
  }
}

}  // namespace storage
