// The safe save: the old file stays whole until the new one is on disk, and
// every failure on the way is reported as what it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

#include "FailingDisk.h"
#include "StorageTestFolder.h"
#include "storage/SafeSave.h"

using storage::SaveStatus;
using fixture::DiskInUse;
using fixture::FailingDisk;
using storagetest::StorageTest;

namespace {

const fixture::Bytes Old{1, 2, 3, 4};
const fixture::Bytes New(5000, 0x5A);

class SafeSaveTest : public StorageTest {};

TEST_F(SafeSaveTest, ANewFileIsWrittenInOneGoAndSynced) {
  auto disk = std::make_unique<FailingDisk>();
  FailingDisk& counts = *disk;
  DiskInUse inUse(std::move(disk));
  const storage::SaveOutcome outcome = storage::SaveBytes(PathOf("hero.d2s"), New);
  EXPECT_EQ(outcome.Status, SaveStatus::Done);
  EXPECT_EQ(outcome.Written, New.size());
  EXPECT_EQ(ReadFile(PathOf("hero.d2s")), New);
  EXPECT_EQ(counts.Writes, 1);
  EXPECT_EQ(counts.Syncs, 2) << "the file, then its folder";
  EXPECT_EQ(Names(), QStringList{"hero.d2s"});
}

TEST_F(SafeSaveTest, ReplacingKeepsThePermissionsAndFollowsALink) {
  const QString target = WriteFile("hero.d2s", Old);
  QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  ASSERT_TRUE(QFile::link(target, PathOf("link.d2s")));
  EXPECT_EQ(storage::SaveBytes(PathOf("link.d2s"), New).Status, SaveStatus::Done);
  EXPECT_TRUE(QFileInfo(PathOf("link.d2s")).isSymLink());
  EXPECT_EQ(ReadFile(target), New);
  EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

TEST_F(SafeSaveTest, EachFailingStepLeavesTheOldFileAndNoLeftovers) {
  struct Case {
    const char* what;
    int failWrite;
    int failSync;
    SaveStatus expected;
  };
  const Case cases[] = {
      {"the write", 1, 0, SaveStatus::WriteFailed},
      {"the file's sync", 0, 1, SaveStatus::SyncFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = WriteFile("hero.d2s", Old);
    auto disk = std::make_unique<FailingDisk>();
    disk->FailWriteFrom = c.failWrite;
    disk->FailSyncFrom = c.failSync;
    DiskInUse inUse(std::move(disk));
    const storage::SaveOutcome outcome = storage::SaveBytes(path, New);
    EXPECT_EQ(outcome.Status, c.expected);
    EXPECT_EQ(outcome.Reason, "Input/output error");
    EXPECT_EQ(ReadFile(path), Old);
    EXPECT_EQ(Names(), QStringList{"hero.d2s"});
  }
}

TEST_F(SafeSaveTest, AFolderTheDiskDoesNotConfirmIsReported) {
  const QString path = WriteFile("hero.d2s", Old);
  auto disk = std::make_unique<FailingDisk>();
  disk->FailSyncFrom = 2;
  DiskInUse inUse(std::move(disk));
  const storage::SaveOutcome outcome = storage::SaveBytes(path, New);
  EXPECT_EQ(outcome.Status, SaveStatus::FolderSyncFailed);
  EXPECT_EQ(ReadFile(path), New) << "the file itself was synced and is in place";
}

TEST_F(SafeSaveTest, PathsThatCannotTakeAFile) {
  QDir().mkdir(PathOf("folder.d2s"));
  for (const QString& path : {QString(), PathOf("no such folder/hero.d2s"), PathOf("folder.d2s")}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(storage::SaveBytes(path, New).Status, SaveStatus::CannotCreate);
  }
  EXPECT_EQ(Names(), QStringList{"folder.d2s"});
}

TEST_F(SafeSaveTest, AReadOnlySaveIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions bind everyone but the superuser";
  const QString path = WriteFile("hero.d2s", Old);
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  EXPECT_EQ(storage::SaveBytes(path, New).Status, SaveStatus::CannotCreate);
  EXPECT_EQ(ReadFile(path), Old);
  EXPECT_EQ(Names(), QStringList{"hero.d2s"});
}

TEST_F(SafeSaveTest, ChangedOnDiskComparesContent) {
  const QString path = WriteFile("hero.d2s", Old);
  EXPECT_FALSE(storage::ChangedOnDisk(path, Old));
  EXPECT_TRUE(storage::ChangedOnDisk(path, fixture::Bytes{1, 2, 3, 5})) << "same size, same time, other bytes";
  EXPECT_TRUE(storage::ChangedOnDisk(path, fixture::Bytes{1, 2, 3}));
  EXPECT_TRUE(storage::ChangedOnDisk(path, fixture::Bytes{1, 2, 3, 4, 5}));
  EXPECT_FALSE(storage::ChangedOnDisk(PathOf("gone.d2s"), Old)) << "nothing there to replace";
}

}  // namespace
