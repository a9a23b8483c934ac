/*
 * Moves the bytes that named fields do not fully cover between a character record and the
 * document's "raw" section. DumpRaw picks header and vitals bytes by the ownership masks and
 * writes the tags and trailing bytes whole. BuildRaw reverses this, giving a base record without
 * the values that named fields supply.
 */
#include "RawSections.h"

#include <algorithm>
#include <span>

#include "DocumentError.h"
#include "Hex.h"
#include "OwnedBits.h"
#include "RawRuns.h"

namespace cli {
namespace {

// The array's length sets the exact size wanted, so a short tag is refused instead of leaving part
// of the old bytes in place.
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

  // These parts go in after the read, which fills the record from the header alone and would
  // otherwise run over them.
  LayRuns(document.At("raw.vitals"), "raw.vitals", record.VitalsBlock, "vitals block");
  LayTag(document.At("raw.skillsTag"), "raw.skillsTag", record.SkillsTag);
  LayTag(document.At("raw.itemsTag"), "raw.itemsTag", record.ItemsTag);
  record.TrailingBytes = HexAt(document.At("raw.trailing"), "raw.trailing");
  if (record.TrailingBytes.size() > model::MaxTrailingBytes)
    throw DocumentError::Value("raw.trailing", "at most 26 bytes: 27 make another item record");
  return record;
}

}  // namespace cli
