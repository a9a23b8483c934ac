#pragma once
// Where a save really lives: a link to a save is followed, so that replacing
// the save replaces the file it names and the link stays a link.
#include <QFileInfo>
#include <QString>

namespace storage {

inline QString FollowLinks(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return info.absoluteFilePath();
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;  // a dangling link names the file to create
}

}  // namespace storage
