#pragma once
// Backups of what a save replaces: in a "backups" folder beside the save, named
// "<file name>.<yyyyMMdd-HHmmss>.bak" ("-2", "-3" ... before ".bak" when two
// fall in one second), the newest BackupsKept of each save kept. The ending
// keeps the game from taking a backup for a character.
#include <QDateTime>
#include <QString>
#include <vector>

namespace storage {

inline constexpr int BackupsKept = 20;

struct Backup {
  QString Path;
  QDateTime Time;
  qint64 Size = 0;
};

QString BackupFolder(const QString& savePath);

// The save's backups, newest first.
std::vector<Backup> ListBackups(const QString& savePath);

// Copies the file at `savePath` (links followed) into a new backup, durably,
// then removes the oldest beyond BackupsKept. False, with the reason, when no
// backup could be made.
bool KeepBackup(const QString& savePath, QString& reason);

}  // namespace storage
