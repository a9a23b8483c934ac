// One writer of ours at a time: the lock waits for another, gives up after
// its wait, and holds only once the save's name leads to the file locked.
#include <chrono>
#include <thread>

#include "StorageTestFolder.h"
#include "storage/SafeSave.h"
#include "storage/SaveLock.h"

using State = storage::SaveLock::State;
using storagetest::StorageTest;
using namespace std::chrono_literals;

namespace {

class SaveLockTest : public StorageTest {};

TEST_F(SaveLockTest, ASecondWriterWaitsSayingSoThenGivesUp) {
  const QString path = WriteFile("hero.d2s", {1});
  const storage::SaveLock first(path);
  ASSERT_EQ(first.Result(), State::Held);
  int told = 0;
  const storage::SaveLock second(path, 50ms, [&] { ++told; });
  EXPECT_EQ(second.Result(), State::Busy);
  EXPECT_EQ(told, 1) << "said once, when the wait began";
}

TEST_F(SaveLockTest, TheLockGoesWithItsHolder) {
  const QString path = WriteFile("hero.d2s", {1});
  { const storage::SaveLock first(path); }
  EXPECT_EQ(storage::SaveLock(path, 0ms).Result(), State::Held);
}

// The waiter opened the file that the holder's save then replaced: it must
// end up holding the new file, not the one no name leads to any more.
TEST_F(SaveLockTest, AWaiterOnAReplacedFileLocksTheNewOne) {
  const QString path = WriteFile("hero.d2s", {1});
  auto first = std::make_unique<storage::SaveLock>(path);
  std::thread holder([&] {
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(storage::SaveBytes(path, fixture::Bytes{2}).Status, storage::SaveStatus::Done);
    first.reset();
  });
  const storage::SaveLock second(path, 5s);
  holder.join();
  ASSERT_EQ(second.Result(), State::Held);
  EXPECT_EQ(storage::SaveLock(path, 0ms).Result(), State::Busy) << "the lock is on the file the name leads to";
}

TEST_F(SaveLockTest, NothingToLock) {
  EXPECT_EQ(storage::SaveLock(PathOf("new.d2s")).Result(), State::NoFile);
  EXPECT_EQ(storage::SaveLock(PathOf("")).Result(), State::NoFile) << "a folder";
}

}  // namespace
