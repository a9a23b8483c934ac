// Backups of what a save replaces: where they go, what they hold, how many stay.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "StorageTestFolder.h"
#include "storage/Backups.h"
#include "storage/Removals.h"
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

// A window's save lets its oldest backups go after it is done, on a thread of
// their own: a listing never shows one on its way out, and a save that did
// not take place lets none go.
TEST_F(BackupsTest, OldBackupsLetGoAfterTheSaveAreGoneBeforeAnyListing) {
  const QString path = WriteFile("hero.d2s", {0});
  const storage::SaveOptions later{.KeepBackup = true, .PruneLater = true};
  for (std::uint8_t i = 1; i <= 25; ++i) ASSERT_EQ(storage::SaveBytes(path, fixture::Bytes{i}, later).Status, SaveStatus::Done);
  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  ASSERT_EQ(backups.size(), 20u);
  EXPECT_EQ(ReadFile(backups.front().Path), fixture::Bytes{24});
  EXPECT_EQ(ReadFile(backups.back().Path), fixture::Bytes{5});
  EXPECT_EQ(QDir(PathOf("backups")).entryList(QDir::Files).size(), 20);

  const QString oldest = WriteFile("backups/hero.d2s.20000101-000000.bak", {0xA});
  const fixture::Bytes notThere{99};
  storage::SaveOptions changed = later;
  changed.Unchanged = storage::OnDisk{true, notThere};
  EXPECT_EQ(storage::SaveBytes(path, fixture::Bytes{26}, changed).Status, SaveStatus::ChangedMeanwhile);
  storage::FinishRemovals();
  EXPECT_TRUE(QFileInfo::exists(oldest));
  EXPECT_EQ(ReadFile(path), fixture::Bytes{25});
}

// A clock that was once set years ahead left backups stamped in the future:
// they are newest by name, but must not push out the real ones, nor go.
TEST_F(BackupsTest, BackupsStampedInTheFutureDoNotPushOutRealOnes) {
  const QString path = WriteFile("hero.d2s", {0});
  QDir().mkdir(PathOf("backups"));
  QStringList future;
  for (int i = 1; i <= 20; ++i) future << QString("backups/hero.d2s.2035%1%2-120000.bak").arg(i % 12 + 1, 2, 10, QChar('0')).arg(i / 12 + 1, 2, 10, QChar('0'));
  for (const QString& name : future) WriteFile(name, {0xF});
  ASSERT_EQ(SaveWithBackup(path, {1}).Status, SaveStatus::Done);
  ASSERT_EQ(SaveWithBackup(path, {2}).Status, SaveStatus::Done);
  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  ASSERT_EQ(backups.size(), 22u);
  EXPECT_EQ(ReadFile(backups[20].Path), fixture::Bytes{1});
  EXPECT_EQ(ReadFile(backups[21].Path), fixture::Bytes{0});
  for (const QString& name : future) EXPECT_TRUE(QFileInfo::exists(PathOf(name))) << name.toStdString();
}

// The time comes from the digits of the name, in the system's zone.
TEST_F(BackupsTest, TheTimeIsReadFromTheName) {
  const QString path = WriteFile("hero.d2s", {0});
  QDir().mkdir(PathOf("backups"));
  WriteFile("backups/hero.d2s.20240305-060708-3.bak", {1, 2});
  WriteFile("backups/hero.d2s.20240305-060708.bak", {1});
  WriteFile("backups/hero.d2s.2024030-060708.bak", {1});  // not one of ours
  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_TRUE(backups[0].Path.endsWith("-3.bak")) << "a higher counter is newer";
  EXPECT_EQ(backups[0].Size, 2);
  EXPECT_EQ(backups[1].Time, QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8)));
  EXPECT_EQ(backups[1].Time.toString("yyyy-MM-dd HH:mm:ss"), "2024-03-05 06:07:08");
}

TEST_F(BackupsTest, OnlyNamesOfOursAreBackups) {
  const QString path = WriteFile("hero.d2s", {0});
  QDir().mkdir(PathOf("backups"));
  const QStringList ours{"hero.d2s.20240305-060708.bak", "hero.d2s.20240305-060708-12.bak"};
  const QStringList others{"hero.d2s.20240305-060708-.bak", "hero.d2s.20240305-060708-x.bak",
                           "hero.d2s.20240305_060708.bak",  "hero.d2s.2024030a-060708.bak",
                           "hero.d2s.20240305-060708.bak2", "hero.d2s.20240305-0607089.bak",
                           "hero.d2s2.20240305-060708.bak", "ero.d2s.20240305-060708.bak",
                           "hero.d2s20240305-060708.bak",   ".hero.d2s.20240305-060708.bak.new"};
  for (const QString& name : ours + others) WriteFile("backups/" + name, {1});
  QDir().mkdir(PathOf("backups/hero.d2s.20240306-060708.bak"));  // a folder is no backup
  QStringList listed;
  for (const storage::Backup& backup : storage::ListBackups(path)) listed << QFileInfo(backup.Path).fileName();
  EXPECT_EQ(listed, (QStringList{ours[1], ours[0]}));

  // Pruning counts only ours: twenty kept, the others and the folder untouched.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(SaveWithBackup(path, {static_cast<std::uint8_t>(i)}).Status, SaveStatus::Done);
  EXPECT_EQ(storage::ListBackups(path).size(), 20u);
  for (const QString& name : others) EXPECT_TRUE(QFile::exists(PathOf("backups/" + name))) << name.toStdString();
  EXPECT_TRUE(QFileInfo(PathOf("backups/hero.d2s.20240306-060708.bak")).isDir());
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
