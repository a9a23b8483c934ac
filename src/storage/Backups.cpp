#include "Backups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "Disk.h"
#include "FilePaths.h"
#include "NewFile.h"

namespace storage {
namespace {

constexpr const char* StampFormat = "yyyyMMdd-HHmmss";

struct NamedBackup {
  QString Path;
  QString Stamp;  // as in the name: its digits sort as the times do
  int Counter = 1;
};

std::vector<NamedBackup> BackupsOf(const QString& savePath) {
  const QFileInfo save(FollowLinks(savePath));
  const QRegularExpression pattern("^" + QRegularExpression::escape(save.fileName()) +
                                   R"(\.(\d{8}-\d{6})(?:-(\d+))?\.bak$)");
  std::vector<NamedBackup> found;
  const QDir folder(BackupFolder(savePath));
  for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
    const QRegularExpressionMatch match = pattern.match(file);
    if (!match.hasMatch()) continue;
    const int counter = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
    found.push_back({folder.absoluteFilePath(file), match.captured(1), counter});
  }
  std::sort(found.begin(), found.end(), [](const NamedBackup& a, const NamedBackup& b) {
    return a.Stamp != b.Stamp ? a.Stamp > b.Stamp : a.Counter > b.Counter;
  });
  return found;
}

// The stamp's digits as a time of `zone`, with no look-up of the zone per file.
QDateTime TimeOfStamp(const QString& stamp, const QTimeZone& zone) {
  const auto number = [&](int from, int count) { return QStringView(stamp).mid(from, count).toInt(); };
  return QDateTime(QDate(number(0, 4), number(4, 2), number(6, 2)), QTime(number(9, 2), number(11, 2), number(13, 2)),
                   zone);
}

QString StampNow() { return QDateTime::currentDateTime().toString(StampFormat); }

// Closes the descriptor on every way out.
struct OpenedFile {
  int Fd;
  ~OpenedFile() {
    if (Fd >= 0) ::close(Fd);
  }
};

// The errors of a file system that gives no file a second name.
bool NoHardLinks(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
         error == ENOSYS;
}

// A copy of the save, named only if `name` is free (EEXIST otherwise).
bool CopyInto(const QString& save, const QString& folder, const QString& name, QString& reason) {
  const OpenedFile source{::open(QFile::encodeName(save).constData(), O_RDONLY | O_CLOEXEC)};
  NewFile copy(folder, QFileInfo(save).fileName());
  if (source.Fd < 0 || !copy.Created() || !copy.CopyFrom(source.Fd) || !copy.SyncAndClose() || !copy.BecomeNew(name)) {
    const int error = errno;
    reason = source.Fd < 0 ? SystemReason(errno) : copy.Reason;
    errno = error;
    return false;
  }
  return true;
}

}  // namespace

QString BackupFolder(const QString& savePath) { return QFileInfo(FollowLinks(savePath)).absolutePath() + "/backups"; }

std::vector<Backup> ListBackups(const QString& savePath) {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  std::vector<Backup> backups;
  for (NamedBackup& named : BackupsOf(savePath))
    backups.push_back({named.Path, TimeOfStamp(named.Stamp, zone), QFileInfo(named.Path).size()});
  return backups;
}

bool KeepBackup(const QString& savePath, QString& reason, QString& made) {
  const QString save = FollowLinks(savePath);
  const QString folder = BackupFolder(savePath);
  if (!QDir().mkpath(folder)) {
    reason = "the folder " + folder + " could not be made";
    return false;
  }

  // Two backups in one second get a counter above any of that second, so a
  // counter freed by pruning is never taken again by a newer backup; a new
  // name never replaces a backup that is there.
  const QString now = StampNow();
  const std::vector<NamedBackup> older = BackupsOf(savePath);
  int counter = 1;
  for (const NamedBackup& backup : older)
    if (backup.Stamp == now) counter = std::max(counter, backup.Counter + 1);
  const QString base = folder + "/" + QFileInfo(save).fileName() + "." + now;
  const auto name = [&] { return counter == 1 ? base + ".bak" : QString("%1-%2.bak").arg(base).arg(counter); };

  bool linking = true;
  for (;;) {
    const bool placed = linking ? CurrentDisk().Link(QFile::encodeName(save).constData(),
                                                     QFile::encodeName(name()).constData())
                                : CopyInto(save, folder, name(), reason);
    if (placed) break;
    if (errno == EEXIST) {
      ++counter;
    } else if (linking && NoHardLinks(errno)) {
      linking = false;
    } else {
      if (linking) reason = SystemReason(errno);
      return false;
    }
  }
  made = name();
  return SyncFolder(folder, reason);
}

void RemoveOldBackups(const QString& savePath) {
  // Newest first; those stamped after now are passed over.
  const QString now = StampNow();
  const std::vector<NamedBackup> backups = BackupsOf(savePath);
  const auto past = std::find_if(backups.begin(), backups.end(), [&](const NamedBackup& b) { return b.Stamp <= now; });
  for (auto gone = past + std::min<std::ptrdiff_t>(BackupsKept, backups.end() - past); gone != backups.end(); ++gone)
    QFile::remove(gone->Path);
}

}  // namespace storage
