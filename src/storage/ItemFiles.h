#pragma once
// Reading an item file from disk with the same checks as a save: only a
// regular file, of at most MaxItemFileSize bytes, read without error.
#include <QString>
#include <memory>

#include "FileReading.h"
#include "model/DiabloItem.h"

namespace storage {

struct ItemFileRead {
  ReadStatus Status = ReadStatus::CannotOpen;
  std::unique_ptr<model::DiabloItem> Item;  // set when Status is Ok
  QString Reason = {};                      // as ReadResult's, when not Ok
};

ItemFileRead ReadItemFileAt(const QString& path);

}  // namespace storage
