#pragma once
// Conversions of an edit's text to numbers. A rejected text throws
// ConversionError, whose message is the text the user is shown.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace model {

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Leading spaces; then [+-]digits, or $/x/X/0x/0X and up to eight significant
// hex digits taken as a signed 32-bit pattern. Nothing may follow.
// Fails with "'<text>' is not a valid integer value".
std::int32_t ParseIntegerText(std::string_view text);

// Leading and trailing spaces, sign, digits with `decimalSeparator`, exponent.
// Fails with "'<text>' is not a valid floating point value".
double ParseRealText(std::string_view text, char decimalSeparator);

}  // namespace model
