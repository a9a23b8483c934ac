/*
 * Converts between bytes and hex text, two digits a byte with the high half first; writing gives
 * lower case, while reading takes either case.
 */
#include "Hex.h"

namespace cli {
namespace {

constexpr char Digits[] = "0123456789abcdef";

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ToHex(std::span<const std::uint8_t> bytes) {
  // Sized up front, so the loop only overwrites: 0x3f at index 1 fills positions 2 and 3.
  std::string text(2 * bytes.size(), '0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = Digits[bytes[i] >> 4];
    text[2 * i + 1] = Digits[bytes[i] & 0x0F];
  }
  return text;
}

std::string Hex32(std::uint32_t value) {
  // The most significant byte goes first whatever the machine's byte order: 0x1A2B gives
  // "0x00001a2b".
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  return "0x" + ToHex(bytes);
}

// Empty text gives an empty vector, not nullopt. "4f" gives 4 << 4 | 15, which is 79.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = DigitValue(text[2 * i]);
    const int low = DigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace cli
