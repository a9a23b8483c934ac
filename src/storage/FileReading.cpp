#include "FileReading.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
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

}  // namespace

ReadResult ReadWholeFile(const QString& path, std::size_t limit) {
  // Non-blocking, so that opening a FIFO with no writer returns at once; the
  // kind of file is then checked on what was opened, not on the name.
  const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return {ReadStatus::CannotOpen, {}};
  if (static_cast<std::uint64_t>(status.st_size) > limit) return {ReadStatus::TooLarge, {}};

  // The size may change while reading: ask for one byte more than the limit
  // allows, which tells a file that grew past it from one that did not.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    const ssize_t got = ReadFully(file.Get(), bytes.data() + used, bytes.size() - used);
    if (got < 0) return {ReadStatus::ReadError, {}};
    used += static_cast<std::size_t>(got);
    if (used > limit) return {ReadStatus::TooLarge, {}};
    if (used < bytes.size()) break;
    bytes.resize(std::min(limit + 1, bytes.size() * 2));
  }
  bytes.resize(used);
  return {ReadStatus::Ok, std::move(bytes)};
}

}  // namespace storage
