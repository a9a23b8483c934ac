/*
 * Converts between counts of 1/256 point and their exact decimal text, in integers throughout so
 * that nothing is rounded. Both directions hold the fraction in units of 10^-8, of which one step
 * is 390625. Parsing reads back what PointsText writes, and also takes extra leading or trailing
 * zeros. A decimal that falls between two steps is refused.
 */
#include "V96Points.h"

#include <algorithm>

#include "NumberText.h"

namespace model::v96 {
namespace {

// 1/256 = 0.00390625: the fraction of a step is a whole number of 10^-8.
constexpr std::uint64_t FractionScale = 100000000;
constexpr std::uint64_t FractionPerStep = FractionScale / StepsPerPoint;  // 390625
constexpr int MaxDigits = 8;

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string PointsText(std::uint32_t steps) {
  std::string text = std::to_string(steps / StepsPerPoint);
  // 128 steps give 128 * 390625 = 50000000, which ends up as "5" after the point.
  const std::uint64_t fraction = (steps % StepsPerPoint) * FractionPerStep;
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  // One step gives 390625, only six digits; without the two zeros in front it would read as
  // 0.390625 instead of 0.00390625.
  digits.insert(0, static_cast<std::size_t>(MaxDigits) - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + "." + digits;
}

std::uint32_t ParsePointsText(std::string_view field, std::string_view text, std::uint32_t maxSteps) {
  const std::string name(field);
  const std::string limit = PointsText(maxSteps);
  const auto refuse = [&](const std::string& why) -> std::uint32_t {
    throw ConversionError(name + " must be from 0 to " + limit + " in steps of 1/256; '" + std::string(text) + "' " + why);
  };
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // AllDigits accepts empty text, so the empty parts of ".5" and "5." need their own tests. Signs,
  // spaces and a second point fail as non-digits.
  if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction) || (point != std::string_view::npos && fraction.empty()))
    return refuse("is not a number");
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // Trailing zeros are gone by now, so "1.500000000" passes; a ninth digit that remains is finer
  // than any step.
  if (fraction.size() > static_cast<std::size_t>(MaxDigits)) return refuse("is not a whole number of steps");

  std::uint64_t fractionUnits = 0;
  // Missing places count as zero: "5" becomes 50000000 units, which is 128 steps.
  for (int i = 0; i < MaxDigits; ++i)
    fractionUnits = fractionUnits * 10 + (static_cast<std::size_t>(i) < fraction.size() ? fraction[static_cast<std::size_t>(i)] - '0' : 0);
  if (fractionUnits % FractionPerStep != 0) return refuse("is not a whole number of steps");

  // For "000" the search finds nothing and the minimum gives an empty view, read below as 0.
  const std::string_view significant = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
  // Nine digits times 256 fit easily in 64 bits, so the comparison with maxSteps sees the true
  // product.
  if (significant.size() > 9) return refuse("is too large");
  const std::uint64_t steps = std::stoull(std::string(significant.empty() ? "0" : significant)) * StepsPerPoint +
                              fractionUnits / FractionPerStep;
  if (steps > maxSteps) return refuse("is too large");
  return static_cast<std::uint32_t>(steps);
}

}  // namespace model::v96
