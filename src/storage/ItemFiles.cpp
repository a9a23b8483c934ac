/*
 * Reads the bytes within a size limit, checks that they are whole, then parses them, stopping at
 * the first step that fails.
 */
#include "ItemFiles.h"

#include "SaveIdentity.h"
#include "model/ByteStream.h"
#include "model/ItemFile.h"

namespace storage {

ItemFileRead ItemOfBytes(std::span<const std::uint8_t> bytes) {
  std::string notWhole = model::NotWholeItemFile(bytes);
  // Ok here means only that reading worked; the null Item and NotWhole tell the rest.
  if (!notWhole.empty()) return {ReadStatus::Ok, nullptr, std::move(notWhole), {}};
  model::MemorySource source(bytes);
  return {ReadStatus::Ok, model::ReadItemFile(source), {}, {}};
}

ItemFileRead ReadItemFileAt(const QString& path) {
  const ReadResult read = ReadWholeFile(path, MaxItemFileSize);
  if (read.Status != ReadStatus::Ok) return {read.Status, nullptr, {}, read.Reason};
  return ItemOfBytes(read.Bytes);
}

}  // namespace storage
