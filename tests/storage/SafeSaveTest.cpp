// The safe save: the old file stays whole until the new one is on disk, and
// every failure on the way is reported as what it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <cerrno>
#include <unistd.h>

#include <QStringList>
#include <sys/stat.h>

#include "../forms/FileSizeLimit.h"
#include "FailingDisk.h"
#include "StorageTestFolder.h"
#include "storage/Backups.h"
#include "storage/FileCompare.h"
#include "storage/SafeSave.h"

using storage::SaveStatus;
using fixture::DiskInUse;
using fixture::DiskDoing;
using fixture::FailingDisk;
using storagetest::StorageTest;

namespace {

// What the save's last check asks: the file is there and holds other bytes.
bool ChangedOnDisk(const QString& path, const storage::ByteRuns& known) {
  return storage::CompareWithFile(path, known) == storage::FileCompared::Differs;
}

const fixture::Bytes Old{1, 2, 3, 4};
const fixture::Bytes New(5000, 0x5A);

class SafeSaveTest : public StorageTest {
 protected:
  static ino_t InodeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
  }
  static QStringList Listed(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};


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

// The old file is the backup, under a second name: no byte of it is copied,
// and three syncs make it all durable: the new file, the backups folder's
// new name (before the rename, which would otherwise leave the old file
// nameless after a crash) and the save's folder.
TEST_F(SafeSaveTest, ABackupIsTheReplacedFileItself) {
  const QString path = WriteFile("hero.d2s", Old);
  const ino_t old = InodeOf(path);
  auto disk = std::make_unique<FailingDisk>();
  FailingDisk& counts = *disk;
  DiskInUse inUse(std::move(disk));
  ASSERT_EQ(storage::SaveBytes(path, New, {.KeepBackup = true}).Status, SaveStatus::Done);
  EXPECT_EQ(counts.Writes, 1);
  EXPECT_EQ(counts.Syncs, 3);
  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(InodeOf(backups[0].Path), old);
  EXPECT_EQ(ReadFile(backups[0].Path), Old);
  EXPECT_NE(InodeOf(path), old);
}

// Where the file system gives no file a second name (FAT, exFAT, a link
// count at its limit), the backup is a copy; any other failure to link stops
// the save.
TEST_F(SafeSaveTest, WithoutHardLinksTheBackupIsACopy) {
  const struct {
    int Error;
    SaveStatus Expected;
  } cases[] = {{EPERM, SaveStatus::Done},      {EXDEV, SaveStatus::Done}, {ENOTSUP, SaveStatus::Done},
               {EMLINK, SaveStatus::Done},     {EIO, SaveStatus::BackupFailed}, {ENOSPC, SaveStatus::BackupFailed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Error);
    const QString path = WriteFile("hero.d2s", Old);
    QDir(PathOf("backups")).removeRecursively();
    auto disk = std::make_unique<FailingDisk>();
    disk->LinkError = c.Error;
    DiskInUse inUse(std::move(disk));
    const storage::SaveOutcome outcome = storage::SaveBytes(path, New, {.KeepBackup = true});
    EXPECT_EQ(outcome.Status, c.Expected);
    EXPECT_EQ(ReadFile(path), c.Expected == SaveStatus::Done ? New : Old);
    const std::vector<storage::Backup> backups = storage::ListBackups(path);
    ASSERT_EQ(backups.size(), c.Expected == SaveStatus::Done ? 1u : 0u);
    if (!backups.empty()) {
      EXPECT_EQ(ReadFile(backups[0].Path), Old);
    }
    EXPECT_EQ(Listed(PathOf("")), QStringList{"hero.d2s"});
    EXPECT_EQ(Listed(PathOf("backups")).filter(QRegularExpression("^\\.")), QStringList());
  }
}

// Every step that fails before the rename leaves the old file, no backup and
// no temporary; the folder's sync fails only after the rename.
TEST_F(SafeSaveTest, EachFailingStepOfASaveWithABackup) {
  const struct {
    const char* What;
    int FailWrite, FailSync;
    SaveStatus Expected;
  } cases[] = {
      {"the write", 1, 0, SaveStatus::WriteFailed},
      {"the new file's sync", 0, 1, SaveStatus::SyncFailed},
      {"the backups folder's sync", 0, 2, SaveStatus::BackupFailed},
      {"the save folder's sync", 0, 3, SaveStatus::FolderSyncFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const QString path = WriteFile("hero.d2s", Old);
    QDir(PathOf("backups")).removeRecursively();
    auto disk = std::make_unique<FailingDisk>();
    disk->FailWriteFrom = c.FailWrite;
    disk->FailSyncFrom = c.FailSync;
    DiskInUse inUse(std::move(disk));
    EXPECT_EQ(storage::SaveBytes(path, New, {.KeepBackup = true}).Status, c.Expected);
    const bool replaced = c.Expected == SaveStatus::FolderSyncFailed;
    EXPECT_EQ(ReadFile(path), replaced ? New : Old);
    EXPECT_EQ(storage::ListBackups(path).size(), replaced ? 1u : 0u);
    EXPECT_EQ(Listed(PathOf("")), QStringList{"hero.d2s"});
  }
}

// Someone else (the game) writes the file after it was read: the check just
// before the rename sees it, and nothing is replaced.
TEST_F(SafeSaveTest, AFileChangedSinceItWasReadIsNotReplaced) {
  const fixture::Bytes game{9, 9, 9, 9};
  const struct {
    const char* What;
    bool ExistedAtRead;
    bool WrittenMeanwhile;
    SaveStatus Expected;
  } cases[] = {
      {"unchanged", true, false, SaveStatus::Done},
      {"rewritten", true, true, SaveStatus::ChangedMeanwhile},
      {"made meanwhile", false, true, SaveStatus::ChangedMeanwhile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    QFile::remove(PathOf("hero.d2s"));
    QDir(PathOf("backups")).removeRecursively();
    const QString path = c.ExistedAtRead ? WriteFile("hero.d2s", Old) : PathOf("hero.d2s");
    DiskInUse inUse(std::make_unique<DiskDoing>([&] {
      if (c.WrittenMeanwhile) WriteFile("hero.d2s", game);
    }));
    storage::SaveOptions options{.KeepBackup = true, .Unchanged = storage::OnDisk{c.ExistedAtRead, Old}};
    const storage::SaveOutcome outcome = storage::SaveBytes(path, New, options);
    EXPECT_EQ(outcome.Status, c.Expected);
    EXPECT_EQ(ReadFile(path), c.Expected == SaveStatus::Done ? New : game);
    EXPECT_EQ(storage::ListBackups(path).size(), c.Expected == SaveStatus::Done ? 1u : 0u);
    EXPECT_EQ(Listed(PathOf("")), QStringList{"hero.d2s"});
  }
}

// A save killed while it writes leaves nothing, since the file has no name yet.
TEST_F(SafeSaveTest, AFileBeingWrittenHasNoName) {
  const QString path = WriteFile("hero.d2s", Old);
  QStringList seen;
  DiskInUse inUse(std::make_unique<DiskDoing>([&] { seen = Listed(PathOf("")); }));
  ASSERT_EQ(storage::SaveBytes(path, New).Status, SaveStatus::Done);
  EXPECT_EQ(seen, QStringList{"hero.d2s"});
}

// What killed saves of this file left goes; files of others, and names that
// only look alike, stay.
TEST_F(SafeSaveTest, ASaveRemovesTheTemporariesOfItsFileOnly) {
  const QString path = WriteFile("hero.d2s", Old);
  QDir().mkdir(PathOf("backups"));
  const QStringList stale{".hero.d2s.0123abcd.new", "backups/.hero.d2s.deadbeef.new"};
  const QStringList others{".hero.d2s.new", ".hero.d2s.0123ABCD.new", ".hero.d2s.0123abc.new", "hero.d2s.0123abcd.new",
                           ".other.d2s.0123abcd.new", ".hero.d2s.0123abcd.new.bak", "backups/.her.d2s.0123abcd.new"};
  for (const QString& name : stale + others) WriteFile(name, {1});
  ASSERT_EQ(storage::SaveBytes(path, New, {.KeepBackup = true}).Status, SaveStatus::Done);
  for (const QString& name : stale) EXPECT_FALSE(QFileInfo::exists(PathOf(name))) << name.toStdString();
  for (const QString& name : others) EXPECT_TRUE(QFileInfo::exists(PathOf(name))) << name.toStdString();
}

TEST_F(SafeSaveTest, TheNewFileKeepsTheOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another";
  const QString path = WriteFile("hero.d2s", Old);
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
  ASSERT_EQ(storage::SaveBytes(path, New).Status, SaveStatus::Done);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(status.st_gid, 65534u);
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
  EXPECT_FALSE(ChangedOnDisk(path, Old));
  EXPECT_TRUE(ChangedOnDisk(path, fixture::Bytes{1, 2, 3, 5})) << "same size, same time, other bytes";
  EXPECT_TRUE(ChangedOnDisk(path, fixture::Bytes{1, 2, 3}));
  EXPECT_TRUE(ChangedOnDisk(path, fixture::Bytes{1, 2, 3, 4, 5}));
  EXPECT_FALSE(ChangedOnDisk(PathOf("gone.d2s"), Old)) << "nothing there to replace";
}

TEST_F(SafeSaveTest, ChangedOnDiskSeesEveryByteOfALargeFile) {
  // Larger than the runs the check reads in, so a change in a later run counts too.
  fixture::Bytes large(700'000);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  const QString path = WriteFile("hero.d2s", large);
  EXPECT_FALSE(ChangedOnDisk(path, large));
  for (const std::size_t at : {std::size_t{0}, std::size_t{262'143}, std::size_t{262'144}, large.size() - 1}) {
    fixture::Bytes other = large;
    other[at] ^= 1;
    EXPECT_TRUE(ChangedOnDisk(path, other)) << "byte " << at;
  }
}

TEST_F(SafeSaveTest, AFileIsComparedWithBytesHeldInChunks) {
  // Held in 2 KiB chunks, read in runs of 256 KiB: the two cut the bytes at
  // other places, and a change next to either cut counts.
  fixture::Bytes large(600'001);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 13 + i / 509);
  const QString path = WriteFile("hero.d2s", large);
  using storage::FileCompared;
  EXPECT_EQ(storage::CompareWithFile(path, model::ChunkedBytes(large)), FileCompared::Same);
  const std::size_t chunk = model::ChunkedBytes::ChunkSize;
  for (const std::size_t at : {std::size_t{0}, chunk - 1, chunk, std::size_t{262'143}, std::size_t{262'144}, large.size() - 1}) {
    fixture::Bytes other = large;
    other[at] ^= 0x80;
    EXPECT_EQ(storage::CompareWithFile(path, model::ChunkedBytes(other)), FileCompared::Differs) << "byte " << at;
  }
  fixture::Bytes shorter(large.begin(), large.end() - 1);
  EXPECT_EQ(storage::CompareWithFile(path, model::ChunkedBytes(shorter)), FileCompared::Differs);
}

// An image goes out from the chunks it is held in, in as many calls as the
// system takes them in; a disk that fills up part way stops the save there,
// in whichever chunk and call that falls.
TEST_F(SafeSaveTest, AnImageIsWrittenFromItsChunks) {
  fixture::Bytes large(2'500'001);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 31 + i / 4093);
  const model::ChunkedBytes image(large);
  const QString path = WriteFile("hero.d2s", Old);
  ASSERT_EQ(storage::SaveBytes(path, image).Status, SaveStatus::Done);
  EXPECT_EQ(ReadFile(path), large);
  const std::size_t chunk = model::ChunkedBytes::ChunkSize;
  for (const std::size_t limit : {chunk * 3 + 5, std::size_t{2'100'000}, large.size() - 1}) {
    SCOPED_TRACE(limit);
    storage::SaveOutcome outcome;
    {
      const FileSizeLimit full(limit);
      outcome = storage::SaveBytes(path, image);
    }
    EXPECT_EQ(outcome.Status, SaveStatus::WriteFailed);
    EXPECT_EQ(outcome.Written, limit);
    EXPECT_EQ(ReadFile(path), large);
    EXPECT_EQ(Names(), QStringList{"hero.d2s"}) << "nothing half-written left";
  }
}

TEST_F(SafeSaveTest, WhatIsAtThePathDecidesTheComparison) {
  WriteFile("hero.d2s", Old);
  QDir().mkdir(PathOf("folder.d2s"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe.d2s")).constData(), 0600), 0);
  struct Case {
    const char* Name;
    storage::FileCompared Expected;
  };
  for (const Case& c : {Case{"hero.d2s", storage::FileCompared::Same}, Case{"gone.d2s", storage::FileCompared::Missing},
                        Case{"folder.d2s", storage::FileCompared::CannotRead},
                        Case{"pipe.d2s", storage::FileCompared::CannotRead}})
    EXPECT_EQ(storage::CompareWithFile(PathOf(c.Name), Old), c.Expected) << c.Name;
}

}  // namespace
