#include "RawSections.h"

#include <algorithm>
#include <span>

#include "DocumentError.h"
#include "Hex.h"
#include "OwnedBits.h"

namespace cli {
namespace {

// Runs of consecutive listed bytes, as {offset, hex}.
template <typename Listed>
Json Runs(std::span<const std::uint8_t> bytes, Listed listed) {
  Json runs = Json::array();
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    if (!listed(offset)) {
      ++offset;
      continue;
    }
    std::size_t end = offset;
    while (end < bytes.size() && listed(end)) ++end;
    runs.push_back(Json{{"offset", offset}, {"hex", ToHex(bytes.subspan(offset, end - offset))}});
    offset = end;
  }
  return runs;
}

std::vector<std::uint8_t> HexAt(const Json& value, const std::string& path) {
  const auto bytes = FromHex(StringAt(value, path));
  if (!bytes) throw DocumentError::Value(path, "expected hex digits, two per byte");
  return *bytes;
}

void LayRuns(const Json& runs, const std::string& path, std::span<std::uint8_t> into, const std::string& section) {
  if (!runs.is_array()) throw DocumentError::Value(path, "expected a list of {offset, hex}");
  static const std::vector<std::string> keys = {"offset", "hex"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string runPath = IndexPath(path, i);
    RequireKeys(runs[i], runPath, keys);
    const auto offset = static_cast<std::size_t>(
        IntegerAt(runs[i]["offset"], JoinPath(runPath, "offset"), 0, static_cast<std::int64_t>(into.size()) - 1));
    const std::vector<std::uint8_t> bytes = HexAt(runs[i]["hex"], JoinPath(runPath, "hex"));
    if (bytes.size() > into.size() - offset)
      throw DocumentError::Value(JoinPath(runPath, "hex"),
                                 "runs past the " + std::to_string(into.size()) + " bytes of the " + section);
    std::copy(bytes.begin(), bytes.end(), into.begin() + static_cast<std::ptrdiff_t>(offset));
  }
}

template <std::size_t N>
void LayTag(const Json& value, const std::string& path, std::array<std::uint8_t, N>& into) {
  const std::vector<std::uint8_t> bytes = HexAt(value, path);
  if (bytes.size() != N) throw DocumentError::Value(path, "expected " + std::to_string(N) + " bytes");
  std::copy(bytes.begin(), bytes.end(), into.begin());
}

}  // namespace

Json DumpRaw(const model::CharacterRecord& record) {
  Json raw = Json::object();
  const HeaderOwnership ownership(record);
  raw["header"] = Runs(record.Header, [&](std::size_t offset) { return ownership.ListedAsRaw(offset); });
  raw["vitals"] = Runs(record.VitalsBlock, [](std::size_t offset) { return OwnedVitalsBits(offset) != 0xFF; });
  raw["skillsTag"] = ToHex(record.SkillsTag);
  raw["itemsTag"] = ToHex(record.ItemsTag);
  raw["trailing"] = ToHex(record.TrailingBytes);
  return raw;
}

model::CharacterRecord BuildRaw(DocumentReader& document) {
  std::array<std::uint8_t, model::HeaderSize> header{};
  LayRuns(document.At("raw.header"), "raw.header", header, "header");
  // Only the header: the reader sets the presence booleans from it and leaves
  // everything after it zero.
  model::CharacterRecord record;
  model::MemorySource source(header);
  model::ReadCharacterRecord(source, record);

  LayRuns(document.At("raw.vitals"), "raw.vitals", record.VitalsBlock, "vitals block");
  LayTag(document.At("raw.skillsTag"), "raw.skillsTag", record.SkillsTag);
  LayTag(document.At("raw.itemsTag"), "raw.itemsTag", record.ItemsTag);
  record.TrailingBytes = HexAt(document.At("raw.trailing"), "raw.trailing");
  if (record.TrailingBytes.size() > model::MaxTrailingBytes)
    throw DocumentError::Value("raw.trailing", "at most 26 bytes: 27 make another item record");
  return record;
}

}  // namespace cli
