#include "FileWatch.h"

#include <QFileInfo>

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
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  path_ = path;
  if (path_.isEmpty()) return;
  watcher_.addPath(QFileInfo(path_).absolutePath());
  if (QFileInfo::exists(path_)) watcher_.addPath(path_);
}

// The file named now may be another than the one watched (a rename put it
// there, and a backup's hard link keeps the old one alive): the name is
// watched again, whatever file it names now.
void FileWatch::Noticed() {
  if (watcher_.files().contains(path_)) watcher_.removePath(path_);
  if (QFileInfo::exists(path_)) watcher_.addPath(path_);
  settle_.start();
}

}  // namespace storage
