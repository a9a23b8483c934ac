#pragma once
// Reading an item file from disk with the same checks as a save: only a
// regular file, of at most MaxItemFileSize bytes, read without error, and
// whole: its length fields agree with its size.
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "FileReading.h"
#include "model/DiabloItem.h"

namespace storage {

struct ItemFileRead {
  ReadStatus Status = ReadStatus::CannotOpen;
  std::unique_ptr<model::DiabloItem> Item;  // set when Status is Ok and the file is whole
  std::string NotWhole;                     // what is wrong with a file read that is not whole
  QString Reason = {};                      // as ReadResult's, when not Ok
};

ItemFileRead ReadItemFileAt(const QString& path);
// The same for the bytes of an item file read elsewhere.
ItemFileRead ItemOfBytes(std::span<const std::uint8_t> bytes);

}  // namespace storage
