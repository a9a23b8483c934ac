#pragma once
// A file being made beside the one it will become. It is written, synced and
// closed, then put in place by a rename or a link; until then, and on every
// failure, it is removed again when this object goes.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sys/types.h>

namespace storage {

// The system's words for an errno value.
QString SystemReason(int error);

class NewFile {
 public:
  // Creates a hidden, uniquely named file in `folder`, named after `name`.
  NewFile(const QString& folder, const QString& name);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool Created() const { return fd_ >= 0; }
  void SetMode(mode_t mode);
  bool Write(std::span<const std::uint8_t> bytes);
  // Copies what remains to be read from `source`.
  bool CopyFrom(int source);
  bool SyncAndClose();
  // Replaces `target` (rename) ...
  bool ReplaceTarget(const QString& target);
  // ... or becomes `target` only if no such file exists (errno EEXIST otherwise).
  bool BecomeNew(const QString& target);

  QString Reason;           // why the last step failed
  std::size_t Written = 0;  // bytes written so far

 private:
  bool Fail();
  QByteArray path_;
  int fd_ = -1;
  bool placed_ = false;
};

// Makes the names in `folder` durable, as a rename into it needs.
bool SyncFolder(const QString& folder, QString& reason);

}  // namespace storage
