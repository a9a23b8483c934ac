#pragma once
// Reading a character save from disk with its checks: the kind of file, its
// size, and what its signature and version say it is.
#include <QString>
#include <cstdint>
#include <vector>

#include "FileReading.h"
#include "SaveIdentity.h"

namespace storage {

struct SaveFileRead {
  ReadStatus Status = ReadStatus::CannotOpen;
  SaveIdentity Identity;
  std::vector<std::uint8_t> Bytes;  // the whole file when Status is Ok
  QString Reason = {};              // as ReadResult's, when not Ok
};

SaveFileRead ReadSaveFile(const QString& path);

}  // namespace storage
