/*
 * Checks the parsing of typed numbers into 32-bit integers and doubles. For each kind, one table
 * lists texts with the value they must give, and another lists texts that must throw a
 * ConversionError whose message quotes the input unchanged, spaces included. The two parsers
 * differ in what they let through: spaces after the number are accepted for reals but rejected for
 * integers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/NumberText.h"

namespace {

struct IntegerCase {
  std::string Text;
  std::int32_t Value;
};

class IntegerAccepted : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerAccepted, GivesItsValue) {
  // These cases have no names of their own, so the text is printed to tell which one failed.
  EXPECT_EQ(model::ParseIntegerText(GetParam().Text), GetParam().Value) << GetParam().Text;
}

// "$", "x" and "0x" in either case start a hexadecimal number, which fills all 32 bits and may
// come out negative: $FFFFFFFF is -1. Leading zeros do not count towards the size, so the nine
// digits of $000000001 are fine.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerAccepted,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"+7", 7}, IntegerCase{"-1", -1},
                      IntegerCase{"   15", 15}, IntegerCase{"007", 7}, IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      IntegerCase{"$10", 16}, IntegerCase{"x1f", 31}, IntegerCase{"X1F", 31},
                      IntegerCase{"0x10", 16}, IntegerCase{"0XaB", 171}, IntegerCase{"  $FF", 255},
                      IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", std::numeric_limits<std::int32_t>::min()},
                      IntegerCase{"$000000001", 1}, IntegerCase{"0x0", 0}));

class IntegerRejected : public ::testing::TestWithParam<std::string> {};

TEST_P(IntegerRejected, FailsWithTheTextQuotedAsTyped) {
  const std::string& text = GetParam();
  try {
    model::ParseIntegerText(text);
    // Reached only if nothing was thrown. An exception of another type is not caught here and
    // fails the test through the framework.
    FAIL() << "accepted '" << text << "'";
  } catch (const model::ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
  }
}

// A tab is not skipped as a space is, a sign cannot stand before a hexadecimal prefix, and
// decimals must fit the signed range, so 2147483648 fails although $80000000 is accepted.
// $123456789 needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerRejected,
                         ::testing::Values("", "   ", "-", "+", "15 ", "1a", "\t5", "2147483648", "-2147483649",
                                           "99999999999999999999", "$", "0x", "$123456789", "-$10", "+0x1",
                                           "$1G", "1.0", "1e3", "--1", " - 1"));

struct RealCase {
  std::string Text;
  // The one decimal separator accepted: with ',' the text "12,5" is 12.5, while "1.5" is rejected.
  char Separator;
  double Value;
};

class RealAccepted : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealAccepted, GivesItsValue) {
  const RealCase& c = GetParam();
  // Allows a difference of up to four units in the last place, not just exact equality.
  EXPECT_DOUBLE_EQ(model::ParseRealText(c.Text, c.Separator), c.Value) << c.Text;
}

// Digits may be missing on either side of the separator, and a lone "." counts as 0. A value too
// small for a double, such as 1e-400, becomes 0 and is not an error.
INSTANTIATE_TEST_SUITE_P(
    Texts, RealAccepted,
    ::testing::Values(RealCase{"12.9", '.', 12.9}, RealCase{"-1", '.', -1}, RealCase{"1e3", '.', 1000},
                      RealCase{"  +2.5E-1  ", '.', 0.25}, RealCase{"12,5", ',', 12.5}, RealCase{".5", '.', 0.5},
                      RealCase{"5.", '.', 5}, RealCase{".", '.', 0}, RealCase{"4294967296", '.', 4294967296.0},
                      RealCase{"1e-400", '.', 0}, RealCase{"1.7e308", '.', 1.7e308}));

class RealRejected : public ::testing::TestWithParam<std::pair<std::string, char>> {};

TEST_P(RealRejected, FailsWithTheTextQuotedAsTyped) {
  const auto& [text, separator] = GetParam();
  try {
    model::ParseRealText(text, separator);
    FAIL() << "accepted '" << text << "'";
  } catch (const model::ConversionError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid floating point value");
  }
}

// Overflow is an error, unlike underflow: 1e309 is past the largest double, about 1.8e308. An "e"
// needs digits on both sides, and the words inf and nan are not numbers here.
INSTANTIATE_TEST_SUITE_P(Texts, RealRejected,
                         ::testing::Values(std::pair<std::string, char>{"", '.'}, std::pair<std::string, char>{"  ", '.'},
                                           std::pair<std::string, char>{"-", '.'},
                                           std::pair<std::string, char>{"abc", '.'},
                                           std::pair<std::string, char>{"1.5", ','},
                                           std::pair<std::string, char>{"1e", '.'},
                                           std::pair<std::string, char>{"e5", '.'},
                                           std::pair<std::string, char>{"1e+", '.'},
                                           std::pair<std::string, char>{"1 2", '.'},
                                           std::pair<std::string, char>{"1.2.3", '.'},
                                           std::pair<std::string, char>{"inf", '.'},
                                           std::pair<std::string, char>{"nan", '.'},
                                           std::pair<std::string, char>{"$10", '.'},
                                           std::pair<std::string, char>{"1e309", '.'},
                                           std::pair<std::string, char>{"-1e400", '.'},
                                           std::pair<std::string, char>{"1e99999", '.'}));

}  // namespace
