/*
 * Turns differences between two saves into text lines appended to the caller's list, so several
 * calls can build up one report. The value walk descends both trees together and prints where they
 * part. The byte walks compare raw images, one of them skipping bits the caller marks as owned.
 */
#include "DiffParts.h"

#include <algorithm>

#include "DocumentReader.h"
#include "Hex.h"

namespace cli {
namespace {

const char* const Nothing = "(none)";

std::string Shown(const Json* value) { return value ? value->dump() : Nothing; }

std::string HexOrNothing(std::span<const std::uint8_t> bytes) { return bytes.empty() ? Nothing : ToHex(bytes); }

}  // namespace

void DiffValues(const Json* before, const Json* after, const std::string& path, std::vector<std::string>& lines) {
  if (before && after && before->is_object() && after->is_object()) {
    for (const auto& [key, value] : before->items()) {
      const auto other = after->find(key);
      DiffValues(&value, other == after->end() ? nullptr : &*other, JoinPath(path, key), lines);
    }
    // Keys found only on the new side come after all the old side's keys.
    for (const auto& [key, value] : after->items())
      if (!before->contains(key)) DiffValues(nullptr, &value, JoinPath(path, key), lines);
    return;
  }
  if (before && after && before->is_array() && after->is_array()) {
    // Elements pair by index, not by content: [1,2] against [0,1,2] gives 1 -> 0, 2 -> 1 and
    // (none) -> 2.
    for (std::size_t i = 0; i < std::max(before->size(), after->size()); ++i)
      DiffValues(i < before->size() ? &(*before)[i] : nullptr, i < after->size() ? &(*after)[i] : nullptr,
                 IndexPath(path, i), lines);
    return;
  }
  if (!before || !after || *before != *after) lines.push_back(path + ": " + Shown(before) + " -> " + Shown(after));
}

void DiffBytes(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, const std::string& section,
               const std::function<std::uint8_t(std::size_t)>& owned, std::vector<std::string>& lines) {
  // Indexes run over `before`, so `after` must be at least as long. Bytes 0x12 and 0x13 differ in
  // bit 0x01; an owned mask of 0x01 hides that.
  auto differs = [&](std::size_t i) { return ((before[i] ^ after[i]) & ~owned(i)) != 0; };
  for (std::size_t i = 0; i < before.size();) {
    if (!differs(i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < before.size() && differs(end)) ++end;
    // Whole bytes are printed, owned bits included.
    lines.push_back(section + "+" + std::to_string(i) + ": " + ToHex(before.subspan(i, end - i)) + " -> " +
                    ToHex(after.subspan(i, end - i)));
    i = end;
  }
}

void DiffWhole(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, const std::string& section,
               std::vector<std::string>& lines) {
  // The four-iterator form also compares lengths.
  if (!std::equal(before.begin(), before.end(), after.begin(), after.end()))
    lines.push_back(section + ": " + HexOrNothing(before) + " -> " + HexOrNothing(after));
}

}  // namespace cli
