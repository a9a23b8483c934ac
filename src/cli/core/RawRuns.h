#pragma once
// Bytes of an image as runs of {offset, hex} in a document, and back: the
// form the raw sections of every save version take.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Json.h"

namespace cli {

// Runs of consecutive bytes for which `listed` holds.
Json Runs(std::span<const std::uint8_t> bytes, const std::function<bool(std::size_t)>& listed);

// Lays each run of the list at `path` into `into`; throws DocumentError with
// the run's path for a run outside the `section`'s bytes.
void LayRuns(const Json& runs, const std::string& path, std::span<std::uint8_t> into, const std::string& section);

// Hex text at `path`; throws DocumentError for other text.
std::vector<std::uint8_t> HexAt(const Json& value, const std::string& path);

}  // namespace cli
