#pragma once
// The names in a folder, read once (readdir), so that one listing serves a
// save's backup, its pruning and its sweep of what killed saves left.
#include <QString>
#include <string>
#include <vector>

namespace storage {

struct FolderNames {
  struct Entry {
    std::string Name;
    unsigned char Type;  // as readdir gives it: DT_UNKNOWN where the file system does not say
  };
  QString Folder;
  bool Exists = false;  // false when the folder could not be listed
  std::vector<Entry> Entries;

  // True when the entry names a regular file, links followed.
  bool IsRegularFile(const Entry& entry) const;
};

FolderNames ListFolder(const QString& folder);

}  // namespace storage
