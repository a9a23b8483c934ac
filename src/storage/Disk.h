#pragma once
// The system calls by which a save reaches the disk. Tests put in a disk that
// fails, to see that every failure is reported and leaves the old file alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "ByteRuns.h"

namespace storage {

class Disk {
 public:
  virtual ~Disk() = default;
  // Writes `bytes` to `fd`, run after run, and returns how many were written:
  // all of them, or fewer with errno set to why the rest could not be.
  virtual std::size_t WriteAll(int fd, const ByteRuns& bytes);
  // Makes what was written to `fd` durable; false (errno set) when the disk reports it was not.
  virtual bool Sync(int fd);
  // Gives the file at `from` the further name `to` (a hard link); false
  // (errno set) when it cannot, EEXIST when `to` is taken.
  virtual bool Link(const char* from, const char* to);
};

Disk& CurrentDisk();
// Puts `disk` in use and hands back the one it replaces.
std::unique_ptr<Disk> SetDisk(std::unique_ptr<Disk> disk);

}  // namespace storage
