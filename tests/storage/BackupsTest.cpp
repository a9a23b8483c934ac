// Backups of what a save replaces: where they go, what they hold, how many stay.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "StorageTestFolder.h"
#include "storage/Backups.h"
#include "storage/SafeSave.h"

using storage::SaveStatus;
using storagetest::StorageTest;

namespace {

class BackupsTest : public StorageTest {
 protected:
  storage::SaveOutcome SaveWithBackup(const QString& path, const fixture::Bytes& bytes) {
    return storage::SaveBytes(path, bytes, {.KeepBackup = true});
  }
};

TEST_F(BackupsTest, TheReplacedBytesAreKeptBesideTheSave) {
  const QString path = WriteFile("hero.d2s", {1, 2, 3});
  EXPECT_EQ(SaveWithBackup(path, {4, 5}).Status, SaveStatus::Done);
  EXPECT_EQ(ReadFile(path), (fixture::Bytes{4, 5}));

  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(QFileInfo(backups[0].Path).absolutePath(), PathOf("backups"));
  EXPECT_TRUE(QRegularExpression(R"(^hero\.d2s\.\d{8}-\d{6}\.bak$)").match(QFileInfo(backups[0].Path).fileName()).hasMatch());
  EXPECT_EQ(ReadFile(backups[0].Path), (fixture::Bytes{1, 2, 3}));
  EXPECT_EQ(backups[0].Size, 3);
  EXPECT_LE(std::abs(backups[0].Time.secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(BackupsTest, ANewSaveHasNothingToKeep) {
  EXPECT_EQ(SaveWithBackup(PathOf("new.d2s"), {1}).Status, SaveStatus::Done);
  EXPECT_TRUE(storage::ListBackups(PathOf("new.d2s")).empty());
  EXPECT_EQ(Names(), QStringList{"new.d2s"});
}

TEST_F(BackupsTest, TheNewestTwentyAreKeptNewestFirst) {
  const QString path = WriteFile("hero.d2s", {0});
  WriteFile("other.d2s", {9});
  for (std::uint8_t i = 1; i <= 25; ++i) ASSERT_EQ(SaveWithBackup(path, {i}).Status, SaveStatus::Done);
  SaveWithBackup(PathOf("other.d2s"), {10});

  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  ASSERT_EQ(backups.size(), 20u);
  // Saves in one second are told apart by their counter and listed in order.
  for (std::size_t i = 0; i < backups.size(); ++i)
    EXPECT_EQ(ReadFile(backups[i].Path), fixture::Bytes{static_cast<std::uint8_t>(24 - i)});
  EXPECT_EQ(storage::ListBackups(PathOf("other.d2s")).size(), 1u) << "each save keeps its own";
}

TEST_F(BackupsTest, NoBackupNoSave) {
  const QString path = WriteFile("hero.d2s", {1, 2, 3});
  WriteFile("backups", {});  // a file where the folder would go
  const storage::SaveOutcome outcome = SaveWithBackup(path, {4, 5});
  EXPECT_EQ(outcome.Status, SaveStatus::BackupFailed);
  EXPECT_FALSE(outcome.Reason.isEmpty());
  EXPECT_EQ(ReadFile(path), (fixture::Bytes{1, 2, 3}));
  EXPECT_EQ(Names(), (QStringList{"backups", "hero.d2s"}));
}

TEST_F(BackupsTest, ABackupOfALinkedSaveGoesBesideTheFileItNames) {
  QDir().mkdir(PathOf("saves"));
  const QString target = WriteFile("saves/hero.d2s", {1});
  ASSERT_TRUE(QFile::link(target, PathOf("link.d2s")));
  EXPECT_EQ(SaveWithBackup(PathOf("link.d2s"), {2}).Status, SaveStatus::Done);
  EXPECT_EQ(storage::BackupFolder(PathOf("link.d2s")), QFileInfo(PathOf("saves/backups")).absoluteFilePath());
  ASSERT_EQ(storage::ListBackups(PathOf("link.d2s")).size(), 1u);
  EXPECT_EQ(storage::ListBackups(target).size(), 1u);
}

}  // namespace
