#pragma once
// A file being made beside the one it will become. Where the file system
// allows it the file has no name while it is written (O_TMPFILE), so that a
// save killed on the way leaves nothing; it gets a hidden name once it is
// synced, just before a rename puts it in place. Until then, and on
// every failure, it is removed again when this object goes.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sys/types.h>

#include "ByteRuns.h"
#include "FolderNames.h"

namespace storage {

// The system's words for an errno value.
QString SystemReason(int error);

class NewFile {
 public:
  // Creates a file in `folder`, to be named after `name`.
  NewFile(const QString& folder, const QString& name);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool Created() const { return fd_ >= 0; }
  // The owner and group where the process may set them, then the permissions.
  void SetOwnerAndMode(uid_t owner, gid_t group, mode_t mode);
  void SetMode(mode_t mode);
  bool Write(const ByteRuns& bytes);
  // Copies what remains to be read from `source`.
  bool CopyFrom(int source);
  // Makes the bytes durable and gives the file its hidden name.
  bool SyncAndClose();
  // Replaces `target` (rename) ...
  bool ReplaceTarget(const QString& target);
  // ... or becomes `target` only if no such file exists (errno EEXIST otherwise).
  bool BecomeNew(const QString& target);
  // The hidden name, once it has one.
  const QByteArray& HiddenPath() const { return path_; }

  QString Reason;           // why the last step failed
  std::size_t Written = 0;  // bytes written so far

 private:
  bool Fail();
  bool OpenNamed();
  bool GiveName();
  QString folder_;
  QString name_;
  QByteArray path_;  // the hidden name, once there is one
  int fd_ = -1;
  bool placed_ = false;
};

// Makes the names in `folder` durable, as a rename into it needs.
bool SyncFolder(const QString& folder, QString& reason);

// Removes the hidden files a save of `name` left in the folder `listed` when
// it was killed, found by the naming pattern of NewFile and nothing else;
// `own` is the one being saved, which stays.
void RemoveStaleTemporaries(const FolderNames& listed, const QString& name, const NewFile& own);

}  // namespace storage
