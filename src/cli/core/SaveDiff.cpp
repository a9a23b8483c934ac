#include "SaveDiff.h"

#include <algorithm>
#include <functional>
#include <span>

#include "DocumentReader.h"
#include "Hex.h"
#include "Json.h"
#include "OwnedBits.h"
#include "SaveDocument.h"

namespace cli {
namespace {

const char* const Nothing = "(none)";

std::string Shown(const Json* value) { return value ? value->dump() : Nothing; }

void DiffValues(const Json* before, const Json* after, const std::string& path, std::vector<std::string>& lines) {
  if (before && after && before->is_object() && after->is_object()) {
    for (const auto& [key, value] : before->items()) {
      const auto other = after->find(key);
      DiffValues(&value, other == after->end() ? nullptr : &*other, JoinPath(path, key), lines);
    }
    for (const auto& [key, value] : after->items())
      if (!before->contains(key)) DiffValues(nullptr, &value, JoinPath(path, key), lines);
    return;
  }
  if (before && after && before->is_array() && after->is_array()) {
    for (std::size_t i = 0; i < std::max(before->size(), after->size()); ++i)
      DiffValues(i < before->size() ? &(*before)[i] : nullptr, i < after->size() ? &(*after)[i] : nullptr,
                 IndexPath(path, i), lines);
    return;
  }
  if (!before || !after || *before != *after) lines.push_back(path + ": " + Shown(before) + " -> " + Shown(after));
}

// Runs of bytes that differ in bits outside `owned`, each as the whole bytes of the run.
void DiffBytes(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after, const std::string& section,
               const std::function<std::uint8_t(std::size_t)>& owned, std::vector<std::string>& lines) {
  auto differs = [&](std::size_t i) { return ((before[i] ^ after[i]) & ~owned(i)) != 0; };
  for (std::size_t i = 0; i < before.size();) {
    if (!differs(i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < before.size() && differs(end)) ++end;
    lines.push_back(section + "+" + std::to_string(i) + ": " + ToHex(before.subspan(i, end - i)) + " -> " +
                    ToHex(after.subspan(i, end - i)));
    i = end;
  }
}

std::string HexOrNothing(std::span<const std::uint8_t> bytes) { return bytes.empty() ? Nothing : ToHex(bytes); }

}  // namespace

std::vector<std::string> DiffRecords(const model::CharacterRecord& before, const model::CharacterRecord& after) {
  std::vector<std::string> lines;
  Json a = DumpRecord(before);
  Json b = DumpRecord(after);
  a.erase("raw");
  b.erase("raw");
  DiffValues(&a, &b, "", lines);

  const HeaderOwnership ownedBefore(before);
  const HeaderOwnership ownedAfter(after);
  DiffBytes(
      before.Header, after.Header, "raw.header",
      [&](std::size_t offset) {
        return static_cast<std::uint8_t>(ownedBefore.OwnedBits(offset) | ownedAfter.OwnedBits(offset));
      },
      lines);
  DiffBytes(before.VitalsBlock, after.VitalsBlock, "raw.vitals", OwnedVitalsBits, lines);
  const auto none = [](std::size_t) { return std::uint8_t{0}; };
  DiffBytes(before.SkillsTag, after.SkillsTag, "raw.skillsTag", none, lines);
  DiffBytes(before.ItemsTag, after.ItemsTag, "raw.itemsTag", none, lines);
  if (before.TrailingBytes != after.TrailingBytes)
    lines.push_back("raw.trailing: " + HexOrNothing(before.TrailingBytes) + " -> " + HexOrNothing(after.TrailingBytes));
  return lines;
}

}  // namespace cli
