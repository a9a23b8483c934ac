#include "ItemFiles.h"

#include "SaveIdentity.h"
#include "model/ByteStream.h"
#include "model/ItemFile.h"

namespace storage {

ItemFileRead ReadItemFileAt(const QString& path) {
  const ReadResult read = ReadWholeFile(path, MaxItemFileSize);
  if (read.Status != ReadStatus::Ok) return {read.Status, nullptr, std::move(read.Reason)};
  model::MemorySource source(read.Bytes);
  return {ReadStatus::Ok, model::ReadItemFile(source)};
}

}  // namespace storage
