#pragma once
// Reading and writing runs of bits packed lowest bit of each byte first, as
// the stats of later saves are stored.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace model {

class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The next `width` bits (1 to 32), the first read as the lowest; nullopt
  // when fewer remain, and then nothing is consumed.
  std::optional<std::uint32_t> Read(int width);

  std::size_t BitPosition() const { return position_; }
  // Bytes touched so far, the partly read last one included.
  std::size_t BytesUsed() const { return (position_ + 7) / 8; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

class BitWriter {
 public:
  // Appends the low `width` bits (1 to 32) of `value`, lowest first; higher bits are dropped.
  void Write(std::uint32_t value, int width);

  // What was written, the last byte filled up with zero bits.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t BitCount() const { return count_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t count_ = 0;
};

}  // namespace model
