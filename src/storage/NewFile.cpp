#include "NewFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Disk.h"

namespace storage {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

NewFile::NewFile(const QString& folder, const QString& name) {
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    const QString candidate =
        QString("%1/.%2.%3.new").arg(folder, name).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    path_ = QFile::encodeName(candidate);
    // 0666 less the umask: the permissions any new file of this user gets.
    fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) Fail();
}

NewFile::~NewFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!placed_ && !path_.isEmpty()) ::unlink(path_.constData());
}

bool NewFile::Fail() {
  Reason = SystemReason(errno);
  return false;
}

void NewFile::SetMode(mode_t mode) { ::fchmod(fd_, mode & 07777); }

bool NewFile::Write(std::span<const std::uint8_t> bytes) {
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
    if (!Write(std::span(run).first(static_cast<std::size_t>(got)))) return false;
  }
}

bool NewFile::SyncAndClose() {
  if (!CurrentDisk().Sync(fd_)) return Fail();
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
  if (::link(path_.constData(), QFile::encodeName(target).constData()) != 0) return Fail();
  return true;  // the hidden name goes with this object; the file stays under `target`
}

bool SyncFolder(const QString& folder, QString& reason) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = fd >= 0 && CurrentDisk().Sync(fd);
  if (!synced) reason = SystemReason(errno);
  if (fd >= 0) ::close(fd);
  return synced;
}

}  // namespace storage
