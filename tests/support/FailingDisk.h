#pragma once
// Disks that fail on purpose, to drive every failure path of a save.
#include <functional>
#include <memory>

#include "storage/Disk.h"

namespace fixture {

// A disk whose writes or syncs fail with `error` from the given call on
// (counting from 1), whose links may all fail (as on a file system without
// hard links), and that counts the calls it gets.
class FailingDisk final : public storage::Disk {
 public:
  int FailWriteFrom = 0;  // 0: never
  int FailSyncFrom = 0;
  int Error = 5;  // EIO
  int LinkError = 0;  // every link fails with it; 0: none does
  int Writes = 0;
  int Syncs = 0;
  int Links = 0;
  std::size_t WriteAll(int fd, const storage::ByteRuns& bytes) override;
  bool Sync(int fd) override;
  bool Link(const char* from, const char* to) override;
};

// A disk on which something else happens (the game writes the save, say)
// just before each write of the new file.
class DiskDoing final : public storage::Disk {
 public:
  explicit DiskDoing(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
  std::size_t WriteAll(int fd, const storage::ByteRuns& bytes) override;

 private:
  std::function<void()> meanwhile_;
};

// Puts a disk in use for the life of this object.
class DiskInUse {
 public:
  explicit DiskInUse(std::unique_ptr<storage::Disk> disk);
  ~DiskInUse();
  DiskInUse(const DiskInUse&) = delete;
  DiskInUse& operator=(const DiskInUse&) = delete;

 private:
  std::unique_ptr<storage::Disk> previous_;
};

}  // namespace fixture
