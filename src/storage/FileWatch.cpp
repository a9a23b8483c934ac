#include "FileWatch.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace storage {
namespace {
constexpr int kSettleMs = 150;
}  // namespace

FileWatch::FileWatch() {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &FileWatch::MayHaveChanged);
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::Noticed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::Noticed);
}

void FileWatch::Watch(const QString& path) {
  // The same name again (after a save): its folder is watched already.
  if (path != path_ || path_.isEmpty()) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    watched_.reset();
    path_ = path;
    if (path_.isEmpty()) return;
  }
  const QString folder = QFileInfo(path_).absolutePath();
  if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  FollowName();
}

void FileWatch::Noticed() {
  FollowName();
  settle_.start();
}

// The file named now may be another than the one watched (a rename put it
// there, and a backup's hard link keeps the old one alive): the name is
// watched again whenever it names another file.
void FileWatch::FollowName() {
  struct stat named {};
  const bool exists = ::stat(QFile::encodeName(path_).constData(), &named) == 0;
  const bool watching = watcher_.files().contains(path_);
  if (exists && watching && watched_ && watched_->Device == named.st_dev && watched_->Inode == named.st_ino) return;
  if (watching) watcher_.removePath(path_);
  watched_.reset();
  if (exists && watcher_.addPath(path_)) watched_ = Identity{named.st_dev, named.st_ino};
}

}  // namespace storage
