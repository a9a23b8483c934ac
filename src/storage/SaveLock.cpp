#include "SaveLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "FilePaths.h"
#include "NewFile.h"

namespace storage {
namespace {

constexpr std::chrono::milliseconds PollEvery{10};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

SaveLock::SaveLock(const QString& path, std::chrono::milliseconds wait, const std::function<void()>& waiting) {
  const QByteArray target = QFile::encodeName(FollowLinks(path));
  const auto giveUpAt = std::chrono::steady_clock::now() + wait;
  bool told = false;
  for (;;) {
    bool busy = false;
    if (TryOnce(target, busy) || !busy) return;
    if (std::chrono::steady_clock::now() >= giveUpAt) {
      state_ = State::Busy;
      return;
    }
    if (!told && waiting) waiting();
    told = true;
    std::this_thread::sleep_for(PollEvery);
  }
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor of the file lets the lock go
}

// True once the state is settled; `busy` when another writer holds the lock.
bool SaveLock::TryOnce(const QByteArray& path, bool& busy) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat opened {};
  if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    state_ = fd >= 0 || error == ENOENT ? State::NoFile : State::Failed;
    reason_ = SystemReason(error);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK || error == EINTR) {
      busy = true;
      return false;
    }
    state_ = State::Unlocked;  // ENOLCK, EOPNOTSUPP: no locks on this file system
    return true;
  }
  // Replaced while we waited: the lock is on a file the name no longer leads to.
  struct stat named {};
  if (::stat(path.constData(), &named) != 0 || !SameFile(named, opened)) {
    ::close(fd);
    busy = true;
    return false;
  }
  fd_ = fd;
  state_ = State::Held;
  return true;
}

}  // namespace storage
