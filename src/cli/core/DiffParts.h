#pragma once
// The pieces of a diff of two saves, whatever their version: documents
// compared value by value as JSON paths, and byte images compared as runs at
// their offsets, looking only at the bits no field shows.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Json.h"

namespace cli {

// "path: old -> new" for each value that differs; "(none)" for a side without it.
void DiffValues(const Json* before, const Json* after, const std::string& path, std::vector<std::string>& lines);

// "section+offset: old -> new" for each run of bytes that differ in bits outside `owned`.
void DiffBytes(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, const std::string& section,
               const std::function<std::uint8_t(std::size_t)>& owned, std::vector<std::string>& lines);

// "section: old -> new" for two byte strings that differ, "(none)" for an empty one.
void DiffWhole(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, const std::string& section,
               std::vector<std::string>& lines);

}  // namespace cli
