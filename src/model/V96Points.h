#pragma once
// Life, mana and stamina of version-96 saves are stored in steps of 1/256
// point. Every such value has an exact decimal of at most eight places, and
// that decimal is how they are shown and typed.
#include <cstdint>
#include <string>
#include <string_view>

namespace model::v96 {

inline constexpr std::uint32_t StepsPerPoint = 256;

// "55", "55.5", "0.00390625": no trailing zeros, no point for whole numbers.
std::string PointsText(std::uint32_t steps);

// Digits with an optional fraction ("55.5"). Throws ConversionError naming
// `field` for other text, for a value that is not a whole number of steps and
// for one above `maxSteps`.
std::uint32_t ParsePointsText(std::string_view field, std::string_view text, std::uint32_t maxSteps);

}  // namespace model::v96
