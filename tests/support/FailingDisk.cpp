/*
 * Each call is counted, then either fails with errno set and the real disk untouched, or goes on
 * to the base Disk.
 */
#include "FailingDisk.h"

#include <cerrno>

namespace fixture {

std::size_t FailingDisk::WriteAll(int fd, const storage::ByteRuns& bytes) {
  ++Writes;
  // The count is raised first, so 2 lets one write through and fails the second and later ones.
  if (FailWriteFrom != 0 && Writes >= FailWriteFrom) {
    errno = Error;
    return 0;
  }
  return Disk::WriteAll(fd, bytes);
}

bool FailingDisk::Sync(int fd) {
  ++Syncs;
  if (FailSyncFrom != 0 && Syncs >= FailSyncFrom) {
    errno = Error;
    return false;
  }
  return Disk::Sync(fd);
}

bool FailingDisk::Link(const char* from, const char* to) {
  ++Links;
  if (LinkError != 0) {
    errno = LinkError;
    return false;
  }
  return Disk::Link(from, to);
}

std::size_t DiskDoing::WriteAll(int fd, const storage::ByteRuns& bytes) {
  meanwhile_();
  return Disk::WriteAll(fd, bytes);
}

// SetDisk returns the disk it replaces, which the destructor puts back.
DiskInUse::DiskInUse(std::unique_ptr<storage::Disk> disk) : previous_(storage::SetDisk(std::move(disk))) {}
DiskInUse::~DiskInUse() { storage::SetDisk(std::move(previous_)); }

}  // namespace fixture
