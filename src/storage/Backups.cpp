#include "Backups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "FilePaths.h"
#include "NewFile.h"

namespace storage {
namespace {

constexpr const char* StampFormat = "yyyyMMdd-HHmmss";

struct NamedBackup {
  Backup Entry;
  QString Stamp;
  int Counter = 1;
};

std::vector<NamedBackup> BackupsOf(const QString& savePath) {
  const QFileInfo save(FollowLinks(savePath));
  const QRegularExpression pattern("^" + QRegularExpression::escape(save.fileName()) +
                                   R"(\.(\d{8}-\d{6})(?:-(\d+))?\.bak$)");
  std::vector<NamedBackup> found;
  const QDir folder(BackupFolder(savePath));
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch match = pattern.match(file.fileName());
    if (!match.hasMatch()) continue;
    const QString stamp = match.captured(1);
    const int counter = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
    found.push_back({{file.absoluteFilePath(), QDateTime::fromString(stamp, StampFormat), file.size()}, stamp, counter});
  }
  std::sort(found.begin(), found.end(), [](const NamedBackup& a, const NamedBackup& b) {
    return a.Stamp != b.Stamp ? a.Stamp > b.Stamp : a.Counter > b.Counter;
  });
  return found;
}

// `older` are the backups there were before the newest was added, newest first.
void RemoveBeyondKept(const std::vector<NamedBackup>& older) {
  for (std::size_t i = BackupsKept - 1; i < older.size(); ++i) QFile::remove(older[i].Entry.Path);
}

// Closes the descriptor on every way out.
struct OpenedFile {
  int Fd;
  ~OpenedFile() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

QString BackupFolder(const QString& savePath) { return QFileInfo(FollowLinks(savePath)).absolutePath() + "/backups"; }

std::vector<Backup> ListBackups(const QString& savePath) {
  std::vector<Backup> backups;
  for (NamedBackup& named : BackupsOf(savePath)) backups.push_back(std::move(named.Entry));
  return backups;
}

bool KeepBackup(const QString& savePath, QString& reason) {
  const QFileInfo save(FollowLinks(savePath));
  const QString folder = BackupFolder(savePath);
  if (!QDir().mkpath(folder)) {
    reason = "the folder " + folder + " could not be made";
    return false;
  }
  const OpenedFile source{::open(QFile::encodeName(save.absoluteFilePath()).constData(), O_RDONLY | O_CLOEXEC)};
  NewFile copy(folder, save.fileName());
  if (source.Fd < 0 || !copy.Created() || !copy.CopyFrom(source.Fd) || !copy.SyncAndClose()) {
    reason = source.Fd < 0 ? SystemReason(errno) : copy.Reason;
    return false;
  }

  // Two backups in one second get a counter above any of that second, so a
  // counter freed by pruning is never taken again by a newer backup; a link
  // never replaces a backup that is there.
  const QString stamp = QDateTime::currentDateTime().toString(StampFormat);
  const std::vector<NamedBackup> older = BackupsOf(savePath);
  int counter = 1;
  for (const NamedBackup& backup : older)
    if (backup.Stamp == stamp) counter = std::max(counter, backup.Counter + 1);
  const QString base = folder + "/" + save.fileName() + "." + stamp;
  const auto name = [&] { return counter == 1 ? base + ".bak" : QString("%1-%2.bak").arg(base).arg(counter); };
  bool placed = copy.BecomeNew(name());
  while (!placed && errno == EEXIST) {
    ++counter;
    placed = copy.BecomeNew(name());
  }
  if (!placed || !SyncFolder(folder, reason)) {
    if (!placed) reason = copy.Reason;
    return false;
  }
  RemoveBeyondKept(older);  // an old backup left over is no reason to refuse the save
  return true;
}

}  // namespace storage
