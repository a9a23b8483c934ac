#include "FileWatch.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

#include "FilePaths.h"

namespace storage {
namespace {

constexpr int kSettleMs = 150;

// Whatever happens to a name in the folder, and to the folder itself.
constexpr std::uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                        IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

FileWatch::FileWatch() {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &FileWatch::MayHaveChanged);
  events_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (events_ < 0) return;  // no watches to be had: changes go unnoticed, as where nothing watches
  notifier_ = std::make_unique<QSocketNotifier>(events_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &FileWatch::ReadEvents);
}

FileWatch::~FileWatch() {
  notifier_.reset();
  if (events_ >= 0) ::close(events_);  // its watches go with it
}

void FileWatch::Watch(const QString& path) {
  if (path.isEmpty()) {
    StopWatching();
    return;
  }
  const QFileInfo target(FollowLinks(path));
  name_ = QFile::encodeName(target.fileName());
  const QString folder = target.absolutePath();
  if (folder == folderPath_ && folder_ >= 0) return;  // the same folder: its watch serves
  StopWatching();
  if (events_ < 0) return;
  folder_ = ::inotify_add_watch(events_, QFile::encodeName(folder).constData(), kFolderEvents);
  if (folder_ >= 0) folderPath_ = folder;
}

void FileWatch::StopWatching() {
  if (folder_ >= 0) ::inotify_rm_watch(events_, folder_);
  folder_ = -1;
  folderPath_.clear();
}

void FileWatch::ReadEvents() {
  char buffer[16384];
  bool noticed = false;
  for (;;) {
    const ssize_t got = ::read(events_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // EAGAIN: all read
    // Each event is a header and the name it concerns, padded with zeros.
    for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof event);
      const char* name = buffer + at + sizeof event;
      at += sizeof event + event.len;
      if (event.mask & IN_Q_OVERFLOW) noticed = true;  // events were lost: any may have been ours
      if (folder_ < 0 || event.wd != folder_) continue;  // a watch given up before
      if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
        noticed = true;  // the folder itself went, and the file with it
        if (event.mask & IN_IGNORED) {
          folder_ = -1;
          folderPath_.clear();
        }
      } else if (event.len > 0 && std::strcmp(name, name_.constData()) == 0) {
        noticed = true;
      }
    }
  }
  if (noticed) settle_.start();
}

}  // namespace storage
