#include "Backups.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <unistd.h>

#include "Disk.h"
#include "FilePaths.h"
#include "NewFile.h"
#include "Removals.h"

namespace storage {
namespace {

struct NamedBackup {
  std::size_t Entry = 0;  // in the listing it was found in
  QString Stamp;  // as in the name: its digits sort as the times do
  int Counter = 1;
};

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<save>.<yyyyMMdd-HHmmss>[-<counter>].bak": the stamp and counter, or nothing.
std::optional<NamedBackup> BackupNamed(std::string_view name, std::string_view save) {
  constexpr std::string_view ending = ".bak";
  constexpr std::size_t stampLength = 15;
  if (name.size() < save.size() + 1 + stampLength + ending.size() || !name.starts_with(save) ||
      name[save.size()] != '.' || !name.ends_with(ending))
    return std::nullopt;
  name.remove_prefix(save.size() + 1);
  name.remove_suffix(ending.size());
  const std::string_view stamp = name.substr(0, stampLength);
  if (!AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !AllDigits(stamp.substr(9))) return std::nullopt;
  const std::string_view rest = name.substr(stampLength);
  int counter = 1;
  if (!rest.empty()) {
    if (rest[0] != '-' || !AllDigits(rest.substr(1))) return std::nullopt;
    // A counter too large for an int reads as 0, below any counter given.
    if (std::from_chars(rest.data() + 1, rest.data() + rest.size(), counter).ec != std::errc()) counter = 0;
  }
  return NamedBackup{0, QString::fromLatin1(stamp.data(), static_cast<qsizetype>(stamp.size())), counter};
}

// The backups of `target` (links followed) among `listed`, newest first.
std::vector<NamedBackup> BackupsOf(const QString& target, const FolderNames& listed) {
  const QByteArray save = QFile::encodeName(QFileInfo(target).fileName());
  const std::string_view saveName(save.constData(), static_cast<std::size_t>(save.size()));
  std::vector<NamedBackup> found;
  for (std::size_t index = 0; index < listed.Entries.size(); ++index) {
    const FolderNames::Entry& entry = listed.Entries[index];
    std::optional<NamedBackup> backup = BackupNamed(entry.Name, saveName);
    if (!backup || !listed.IsRegularFile(entry)) continue;
    backup->Entry = index;
    found.push_back(std::move(*backup));
  }
  std::sort(found.begin(), found.end(), [](const NamedBackup& a, const NamedBackup& b) {
    return a.Stamp != b.Stamp ? a.Stamp > b.Stamp : a.Counter > b.Counter;
  });
  return found;
}

QString PathOf(const NamedBackup& backup, const FolderNames& listed) {
  return listed.Folder + "/" + QFile::decodeName(listed.Entries[backup.Entry].Name.c_str());
}

// The stamp's digits as a time of `zone`, with no look-up of the zone per file.
QDateTime TimeOfStamp(const QString& stamp, const QTimeZone& zone) {
  const auto number = [&](int from, int count) { return QStringView(stamp).mid(from, count).toInt(); };
  return QDateTime(QDate(number(0, 4), number(4, 2), number(6, 2)), QTime(number(9, 2), number(11, 2), number(13, 2)),
                   zone);
}

// "yyyyMMdd-HHmmss", written out digit by digit: a format string goes through
// the locale and the calendar each time.
QString StampNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", date.year(), date.month(), date.day(), time.hour(),
                time.minute(), time.second());
  return QString::fromLatin1(stamp);
}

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

QString BackupFolder(const QString& savePath) { return BackupFolderBeside(FollowLinks(savePath)); }

QString BackupFolderBeside(const QString& target) { return QFileInfo(target).absolutePath() + "/backups"; }

std::vector<Backup> ListBackups(const QString& savePath) {
  FinishRemovals();  // no backup on its way out is listed
  const QTimeZone zone = QTimeZone::systemTimeZone();
  const QString target = FollowLinks(savePath);
  std::vector<Backup> backups;
  const FolderNames listed = ListFolder(BackupFolderBeside(target));
  for (const NamedBackup& named : BackupsOf(target, listed)) {
    const QString path = PathOf(named, listed);
    backups.push_back({path, TimeOfStamp(named.Stamp, zone), QFileInfo(path).size()});
  }
  return backups;
}

bool KeepBackup(const QString& target, FolderNames& listed, QString& reason, QString& made) {
  const QString folder = listed.Folder;
  if (!listed.Exists && !QDir().mkpath(folder)) {
    reason = "the folder " + folder + " could not be made";
    return false;
  }

  // Two backups in one second get a counter above any of that second, so a
  // counter freed by pruning is never taken again by a newer backup; a new
  // name never replaces a backup that is there.
  const QString now = StampNow();
  const std::vector<NamedBackup> older = BackupsOf(target, listed);
  int counter = 1;
  for (const NamedBackup& backup : older)
    if (backup.Stamp == now) counter = std::max(counter, backup.Counter + 1);
  const QString base = folder + "/" + QFileInfo(target).fileName() + "." + now;
  const auto name = [&] { return counter == 1 ? base + ".bak" : QString("%1-%2.bak").arg(base).arg(counter); };

  bool linking = true;
  for (;;) {
    const bool placed = linking ? CurrentDisk().Link(QFile::encodeName(target).constData(),
                                                     QFile::encodeName(name()).constData())
                                : CopyInto(target, folder, name(), reason);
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
  listed.Entries.push_back({QFile::encodeName(QFileInfo(made).fileName()).toStdString(), DT_REG});
  return SyncFolder(folder, reason);
}

std::vector<std::string> BackupsBeyondKept(const QString& target, const FolderNames& listed) {
  // Newest first; those stamped after now are passed over.
  const QString now = StampNow();
  const std::vector<NamedBackup> backups = BackupsOf(target, listed);
  const auto past = std::find_if(backups.begin(), backups.end(), [&](const NamedBackup& b) { return b.Stamp <= now; });
  std::vector<std::string> beyond;
  for (auto gone = past + std::min<std::ptrdiff_t>(BackupsKept, backups.end() - past); gone != backups.end(); ++gone)
    beyond.push_back(QFile::encodeName(PathOf(*gone, listed)).toStdString());
  return beyond;
}

}  // namespace storage
