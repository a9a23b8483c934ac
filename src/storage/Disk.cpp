#include "Disk.h"

#include <cerrno>
#include <unistd.h>

namespace storage {

std::size_t Disk::WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(written);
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
