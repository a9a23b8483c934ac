#pragma once
// Tiny byte source and sink interfaces: the record and item readers and writers
// talk only to these, so every failure path can be exercised without a disk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace model {

class ChunkedBytes;

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills as much of `into` as the source still holds; returns the count read.
  virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
  // True once a read failed for another reason than reaching the end.
  virtual bool Failed() const { return false; }
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of `bytes`; false when they could not all be written.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // Writes `length` bytes of `from` from `offset` on. A sink that keeps or
  // compares chunks takes the ones it shares with `from` without a look at
  // their bytes; any other is given them through Write, a chunk at a time.
  virtual bool WriteShared(const ChunkedBytes& from, std::size_t offset, std::size_t length);
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Read(std::span<std::uint8_t> into) override;

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

class MemorySink final : public ByteSink {
 public:
  bool Write(std::span<const std::uint8_t> bytes) override;
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Over a stdio stream opened in binary mode; the caller owns and closes it.
class StdioSource final : public ByteSource {
 public:
  explicit StdioSource(std::FILE* file) : file_(file) {}
  std::size_t Read(std::span<std::uint8_t> into) override;
  bool Failed() const override;

 private:
  std::FILE* file_;
};

class StdioSink final : public ByteSink {
 public:
  explicit StdioSink(std::FILE* file) : file_(file) {}
  bool Write(std::span<const std::uint8_t> bytes) override;

 private:
  std::FILE* file_;
};

}  // namespace model
