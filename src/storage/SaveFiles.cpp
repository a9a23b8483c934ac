/*
 * Reads a file whole and identifies it from its bytes, before those are moved into the result.
 */
#include "SaveFiles.h"

namespace storage {

SaveFileRead ReadSaveFile(const QString& path) {
  ReadResult read = ReadWholeFile(path, MaxSaveFileSize);
  const SaveIdentity identity = IdentifySave(read.Bytes);
  return {read.Status, identity, std::move(read.Bytes), std::move(read.Reason)};
}

}  // namespace storage
