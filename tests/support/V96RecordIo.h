#pragma once
// A version-96 record read from bytes the reader must accept.
#include <stdexcept>

#include "ByteHelpers.h"
#include "model/V96Record.h"

namespace fixture::v96 {

inline model::V96Record ReadAccepted(const Bytes& file) {
  model::V96Read read = model::ReadV96Record(file);
  if (!read.Record) throw std::runtime_error("refused: " + read.Reason);
  return std::move(*read.Record);
}

}  // namespace fixture::v96
