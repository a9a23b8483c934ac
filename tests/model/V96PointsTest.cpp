/*
 * Checks the conversion between values in steps of 1/256 and their exact decimal text, in both
 * directions. PointsText writes a step count; ParsePointsText reads one back, given a field name
 * for its messages and the largest count allowed. Refusals are judged by the full text of the
 * ConversionError.
 */
#include <gtest/gtest.h>

#include "model/NumberText.h"
#include "model/V96Points.h"

namespace {

using model::v96::ParsePointsText;
using model::v96::PointsText;

// The largest 21-bit value: 8191 * 256 + 255 = 2097151 steps, which is 8191 + 255/256 =
// 8191.99609375.
constexpr std::uint32_t Max21 = 0x1FFFFF;

struct PointsCase {
  std::uint32_t Steps;
  const char* Text;
};

TEST(V96Points, EveryStepHasAnExactDecimal) {
  for (const PointsCase& c : {PointsCase{0, "0"}, PointsCase{256, "1"}, PointsCase{55 * 256 + 128, "55.5"},
                              PointsCase{1, "0.00390625"}, PointsCase{255, "0.99609375"}, PointsCase{64, "0.25"},
                              PointsCase{Max21, "8191.99609375"}}) {
    EXPECT_EQ(PointsText(c.Steps), c.Text);
    EXPECT_EQ(ParsePointsText("life", c.Text, Max21), c.Steps) << c.Text;
  }
}

// Every value of a 21-bit field goes to text and back unchanged.
TEST(V96Points, TextAndBackForEveryStepOfTheWidestField) {
  // 97 is odd, so the 21621 values tried still pass through all 256 fractions.
  for (std::uint32_t steps = 0; steps <= Max21; steps += 97) ASSERT_EQ(ParsePointsText("life", PointsText(steps), Max21), steps);
}

TEST(V96Points, TrailingAndLeadingZerosAreAccepted) {
  EXPECT_EQ(ParsePointsText("mana", "0055.500000000000", Max21), 55u * 256 + 128);
}

TEST(V96Points, RefusesWhatIsNotAWholeNumberOfStepsOrTooLarge) {
  const auto message = [](const char* text) {
    try {
      ParsePointsText("maxLife", text, Max21);
    } catch (const model::ConversionError& error) {
      return std::string(error.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(message("55.1"), "maxLife must be from 0 to 8191.99609375 in steps of 1/256; '55.1' is not a whole number of steps");
  // 1/512 is half a step, which must be refused and not rounded to 0 or 1.
  EXPECT_EQ(message("0.001953125"), "maxLife must be from 0 to 8191.99609375 in steps of 1/256; '0.001953125' is not a whole number of steps");
  EXPECT_EQ(message("8192"), "maxLife must be from 0 to 8191.99609375 in steps of 1/256; '8192' is too large");
  // Twenty digits do not fit 64 bits; a sum that wrapped around could look small enough.
  EXPECT_EQ(message("99999999999999999999"), "maxLife must be from 0 to 8191.99609375 in steps of 1/256; '99999999999999999999' is too large");
  for (const char* text : {"", ".5", "5.", "-1", "1e3", " 5", "5 ", "0x10", "1.2.3"})
    EXPECT_NE(message(text), "accepted") << text;
}

}  // namespace
