#pragma once
// Bytes as lower-case hex text and back.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

std::string ToHex(std::span<const std::uint8_t> bytes);
// "0x" and eight lower-case hex digits, as a checksum is shown.
std::string Hex32(std::uint32_t value);
// Nothing when the text has an odd length or a character that is not a hex digit.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text);

}  // namespace cli
