#pragma once
// Backups of what a save replaces: in a "backups" folder beside the save, named
// "<file name>.<yyyyMMdd-HHmmss>.bak" ("-2", "-3" ... before ".bak" when two
// fall in one second), the newest BackupsKept of each save kept. The ending
// keeps the game from taking a backup for a character. A backup is the
// replaced file itself, given a second name in the folder; where the file
// system has no hard links, it is a copy.
#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

#include "FolderNames.h"

namespace storage {

inline constexpr int BackupsKept = 20;

struct Backup {
  QString Path;
  QDateTime Time;  // in the system's time zone
  qint64 Size = 0;
};

QString BackupFolder(const QString& savePath);
// The same for a file whose links are followed already.
QString BackupFolderBeside(const QString& target);

// The save's backups, newest first.
std::vector<Backup> ListBackups(const QString& savePath);

// Keeps the file at `target` (a save's path with its links followed, as
// SaveBytes has it) as a new backup, durably.
// False, with the reason, when no backup could be made. The path of the new
// backup goes to `made`, so that a save that goes no further can take it back.
// `listed` is the backups folder as listed before (one listing serves the
// whole save); the new backup is added to it.
bool KeepBackup(const QString& target, FolderNames& listed, QString& reason, QString& made);

// The paths (encoded) of the oldest backups of `target` (links followed)
// beyond BackupsKept among those `listed`, for the save to remove. Backups
// stamped later than now (made while the clock was wrong) neither count nor go.
std::vector<std::string> BackupsBeyondKept(const QString& target, const FolderNames& listed);

}  // namespace storage
