/*
 * Takes a folder's names and types in one pass, and asks the system about an entry later only when
 * its type leaves the answer open.
 */
#include "FolderNames.h"

#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace storage {

FolderNames ListFolder(const QString& folder) {
  FolderNames names;
  names.Folder = folder;
  DIR* listing = ::opendir(QFile::encodeName(folder).constData());
  // Whatever made opendir fail, Exists stays false and Entries empty.
  if (!listing) return names;
  names.Exists = true;
  while (const dirent* entry = ::readdir(listing)) names.Entries.push_back({entry->d_name, entry->d_type});
  ::closedir(listing);
  return names;
}

bool FolderNames::IsRegularFile(const Entry& entry) const {
  if (entry.Type == DT_REG) return true;
  if (entry.Type != DT_LNK && entry.Type != DT_UNKNOWN) return false;
  struct stat status {};
  const QByteArray path = QFile::encodeName(Folder) + "/" + QByteArray::fromStdString(entry.Name);
  // stat follows links, so a dangling one fails here and gives false.
  return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace storage
