#include "Disk.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace storage {

std::size_t Disk::WriteAll(int fd, const ByteRuns& bytes) {
  // As many runs in one call as the system takes, so that the chunks of an
  // image go out in about as few calls as one buffer would.
  const std::vector<std::span<const std::uint8_t>>& runs = bytes.Runs();
  std::vector<iovec> pending;
  pending.reserve(std::min<std::size_t>(runs.size(), IOV_MAX));
  std::size_t done = 0, next = 0, offset = 0;  // the run not yet all written, and how much of it is
  while (next < runs.size()) {
    pending.clear();
    for (std::size_t run = next; run < runs.size() && pending.size() < IOV_MAX; ++run) {
      const std::size_t skip = run == next ? offset : 0;
      if (runs[run].size() > skip)
        pending.push_back({const_cast<std::uint8_t*>(runs[run].data()) + skip, runs[run].size() - skip});
    }
    if (pending.empty()) break;
    const ssize_t written = ::writev(fd, pending.data(), static_cast<int>(pending.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(written);
    for (auto left = static_cast<std::size_t>(written); left > 0;) {
      const std::size_t taken = std::min(left, runs[next].size() - offset);
      offset += taken;
      left -= taken;
      if (offset == runs[next].size()) {
        ++next;
        offset = 0;
      }
    }
  }
  return done;
}

bool Disk::Sync(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

bool Disk::Link(const char* from, const char* to) { return ::link(from, to) == 0; }

namespace {
std::unique_ptr<Disk>& DiskInUse() {
  static std::unique_ptr<Disk> disk = std::make_unique<Disk>();
  return disk;
}
}  // namespace

Disk& CurrentDisk() { return *DiskInUse(); }

std::unique_ptr<Disk> SetDisk(std::unique_ptr<Disk> disk) {
  DiskInUse().swap(disk);
  return disk;
}

}  // namespace storage
