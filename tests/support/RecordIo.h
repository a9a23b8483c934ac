#pragma once
// A character record read from and written to memory, and a sink that fails
// after a given number of bytes.
#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "model/ByteStream.h"
#include "model/CharacterRecord.h"

namespace fixture {

inline model::CharacterRecord Read(std::span<const std::uint8_t> file) {
  model::CharacterRecord record;
  model::MemorySource source(file);
  model::ReadCharacterRecord(source, record);
  return record;
}

// The bytes the record writes.
inline Bytes Write(const model::CharacterRecord& record) {
  model::MemorySink sink;
  EXPECT_EQ(model::WriteCharacterRecord(record, sink), model::WriteResult::Ok);
  return sink.Bytes();
}

// Accepts the first `capacity` bytes, like a disk that fills up: the write
// that crosses the limit stores what fits and fails. Counts writes attempted
// after a failure, which should never happen.
class FailingSink final : public model::ByteSink {
 public:
  explicit FailingSink(std::size_t capacity) : capacity_(capacity) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    if (failed_) ++writesAfterFailure_;
    const std::size_t room = capacity_ - written_.size();
    const std::size_t taken = std::min(room, bytes.size());
    written_.insert(written_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    failed_ = failed_ || taken < bytes.size();
    return taken == bytes.size();
  }
  const Bytes& Written() const { return written_; }
  int WritesAfterFailure() const { return writesAfterFailure_; }

 private:
  std::size_t capacity_;
  Bytes written_;
  bool failed_ = false;
  int writesAfterFailure_ = 0;
};

}  // namespace fixture
