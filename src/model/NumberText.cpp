#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace model {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view SkipLeadingSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The digits after a hexadecimal prefix ("$", "x", "X", "0x", "0X"); nullopt without one.
std::optional<std::string_view> HexDigits(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return text.substr(1);
  return std::nullopt;
}

// At most eight significant digits, taken as a 32-bit pattern.
bool ParseHex(std::string_view digits, std::int32_t& value) {
  if (digits.empty()) return false;
  std::uint32_t bits = 0;
  int significant = 0;
  for (char c : digits) {
    const int digit = HexValue(c);
    if (digit < 0) return false;
    if (bits != 0 || digit != 0) ++significant;
    if (significant > 8) return false;
    bits = (bits << 4) | static_cast<std::uint32_t>(digit);
  }
  value = static_cast<std::int32_t>(bits);
  return true;
}

bool ParseDecimal(std::string_view text, std::int32_t& value) {
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// Sign, digits with an optional separator, an optional exponent, rewritten in
// the locale-free form that from_chars reads. False when the shape is wrong.
bool NormaliseReal(std::string_view text, char separator, std::string& out) {
  std::size_t i = 0;
  auto digitsInto = [&](std::string& into) {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) into += text[i++];
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  std::string mantissa;
  std::size_t digits = digitsInto(mantissa);
  bool hasSeparator = false;
  if (i < text.size() && text[i] == separator) {
    hasSeparator = true;
    mantissa += '.';
    ++i;
    digits += digitsInto(mantissa);
  }
  if (digits == 0 && !hasSeparator) return false;
  // A separator without digits ("." alone) stands for zero.
  out += digits == 0 ? std::string("0") : mantissa;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    out += 'e';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    if (digitsInto(out) == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::int32_t ParseIntegerText(std::string_view text) {
  const std::string_view number = SkipLeadingSpaces(text);
  std::int32_t value = 0;
  const auto hexDigits = HexDigits(number);
  const bool ok = hexDigits ? ParseHex(*hexDigits, value) : ParseDecimal(number, value);
  if (!ok) throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

double ParseRealText(std::string_view text, char decimalSeparator) {
  std::string_view number = SkipLeadingSpaces(text);
  number = number.substr(0, number.find_last_not_of(' ') + 1);
  std::string normal;
  // Parsed with the range of long double, so that a value too small for a
  // double comes out as zero rather than as a failure.
  long double value = 0;
  bool ok = NormaliseReal(number, decimalSeparator, normal);
  if (ok) {
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    ok = error == std::errc{} && end == normal.data() + normal.size() &&
         std::fabs(value) <= std::numeric_limits<double>::max();
  }
  if (!ok) throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
  return static_cast<double>(value);
}

}  // namespace model
