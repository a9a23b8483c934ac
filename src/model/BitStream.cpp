/*
 * Unpacks and packs numbers of up to 32 bits across byte borders, lowest bit first.
 */
#include "BitStream.h"

namespace model {

std::optional<std::uint32_t> BitReader::Read(int width) {
  const auto bits = static_cast<std::size_t>(width);
  // The position never passes the end, so the subtraction cannot wrap.
  if (bits > bytes_.size() * 8 - position_) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bits; ++i, ++position_) {
    const std::uint32_t bit = (bytes_[position_ / 8] >> (position_ % 8)) & 1u;
    value |= bit << i;
  }
  return value;
}

void BitWriter::Write(std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i, ++count_) {
    // A new byte starts at zero, so only set bits need writing.
    if (count_ % 8 == 0) bytes_.push_back(0);
    if ((value >> i) & 1u) bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (1u << (count_ % 8)));
  }
}

}  // namespace model
