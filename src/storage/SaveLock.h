#pragma once
// One writer of ours at a time: an exclusive advisory lock (flock) on the
// save for the whole of a read-change-write. A save replaces the file by a
// rename, so whoever waited on the old file would hold a lock on a file no
// longer there; the lock is therefore only taken once the name still leads
// to the file locked. Programs that take no lock (the game) are not kept out;
// the check before the rename is what protects their writes.
#include <QString>
#include <chrono>
#include <functional>

namespace storage {

// How long a writer waits for another before it gives up.
inline constexpr std::chrono::milliseconds LockWait{8000};

class SaveLock {
 public:
  enum class State {
    Held,      // this object holds the lock
    NoFile,    // nothing to lock: no such file, or not a regular file
    Unlocked,  // the file system keeps no locks; the save goes on without one
    Busy,      // another writer held it for all of the wait
    Failed,    // the file could not be opened
  };

  // Locks the file at `path` (links followed), waiting up to `wait` for
  // another writer; `waiting` is called once, when the wait begins.
  SaveLock(const QString& path, std::chrono::milliseconds wait = LockWait, const std::function<void()>& waiting = {});
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State Result() const { return state_; }
  // The system's words when Failed.
  const QString& Reason() const { return reason_; }

 private:
  bool TryOnce(const QByteArray& path, bool& busy);
  int fd_ = -1;
  State state_ = State::Failed;
  QString reason_;
};

}  // namespace storage
