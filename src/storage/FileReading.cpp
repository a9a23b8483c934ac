#include "FileReading.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads into `into` until it is full or the file ends; the count read, or -1.
ssize_t ReadFully(int fd, std::uint8_t* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, into + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why open() refused the path, from its errno.
QString OpenFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral("it is missing");
    case EACCES:
    case EPERM:
      return QStringLiteral("it is unreadable (%1)").arg(SystemText(error));
    default:
      return QStringLiteral("it cannot be opened (%1)").arg(SystemText(error));
  }
}

ReadResult CannotOpen(QString reason) { return {ReadStatus::CannotOpen, {}, std::move(reason)}; }

}  // namespace

ReadResult ReadWholeFile(const QString& path, std::size_t limit) {
  // Non-blocking, so that opening a FIFO with no writer returns at once; the
  // kind of file is then checked on what was opened, not on the name.
  const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) return CannotOpen(OpenFailure(errno));
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) return CannotOpen(OpenFailure(errno));
  if (S_ISDIR(status.st_mode)) return CannotOpen(QStringLiteral("it is a folder"));
  if (!S_ISREG(status.st_mode)) return CannotOpen(QStringLiteral("it is not a regular file"));
  if (static_cast<std::uint64_t>(status.st_size) > limit) return {ReadStatus::TooLarge, {}};

  // The size may change while reading: ask for one byte more than the limit
  // allows, which tells a file that grew past it from one that did not.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    const ssize_t got = ReadFully(file.Get(), bytes.data() + used, bytes.size() - used);
    if (got < 0) return {ReadStatus::ReadError, {}, QStringLiteral("reading it failed (%1)").arg(SystemText(errno))};
    used += static_cast<std::size_t>(got);
    if (used > limit) return {ReadStatus::TooLarge, {}};
    if (used < bytes.size()) break;
    bytes.resize(std::min(limit + 1, bytes.size() * 2));
  }
  bytes.resize(used);
  return {ReadStatus::Ok, std::move(bytes)};
}

}  // namespace storage
