#pragma once
// Noticing that a save changed on disk while it is open: written in place,
// replaced by a rename (as the game and our own safe save do), removed or
// made again. The folder the file lies in is watched for what happens to
// that name, whatever file it names from one moment to the next: a save,
// which puts another file under the name, needs no new watch.
#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>

namespace storage {

class FileWatch final : public QObject {
  Q_OBJECT
 public:
  FileWatch();
  ~FileWatch() override;
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  // Watches the file at `path` (links followed) instead of the one before; empty: none.
  void Watch(const QString& path);

 signals:
  // The file may have changed; once for a burst of changes (a write and its
  // rename), when it has settled. The watch cannot tell what changed:
  // compare the bytes.
  void MayHaveChanged();

 private:
  void ReadEvents();
  void StopWatching();
  int events_ = -1;   // the inotify instance
  int folder_ = -1;   // its watch of the file's folder
  QString folderPath_;
  QByteArray name_;   // the file's name in that folder
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer settle_;
};

}  // namespace storage
