#pragma once
// Noticing that a save changed on disk while it is open: written in place,
// replaced by a rename (as the game and our own safe save do), removed or
// made again. The file and its folder are both watched, since a rename leaves
// a watch on the old file behind.
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <sys/types.h>

namespace storage {

class FileWatch final : public QObject {
  Q_OBJECT
 public:
  FileWatch();
  // Watches the file at `path` instead of the one before; empty: none.
  void Watch(const QString& path);

 signals:
  // The file may have changed; once for a burst of changes (a write and its
  // rename), when it has settled. The watcher cannot tell what changed:
  // compare the bytes.
  void MayHaveChanged();

 private:
  void Noticed();
  void FollowName();
  // The file watched under the name: its device and inode.
  struct Identity {
    dev_t Device;
    ino_t Inode;
  };
  std::optional<Identity> watched_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
  QString path_;
};

}  // namespace storage
