#include "V96Diff.h"

#include <algorithm>

#include "DiffParts.h"
#include "Hex.h"
#include "SaveDocument.h"
#include "V96Document.h"
#include "V96Raw.h"
#include "model/V96StatStream.h"

namespace cli {
namespace {

namespace v96 = model::v96;

// The fields alone: no raw bytes, and the size and checksum as the values they hold.
Json Fields(const model::V96Record& record) {
  Json document = DumpRecord(record);
  document["fileSize"] = record.Get(v96::Header::FileSize);
  document["checksum"] = Hex32(record.Get(v96::Header::Checksum));
  document.erase("tail");
  document.erase("raw");
  return document;
}

// Tails of different lengths: the runs within the shorter, then the lengths.
void DiffTails(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
               std::vector<std::string>& lines) {
  const std::size_t common = std::min(before.size(), after.size());
  const auto none = [](std::size_t) { return std::uint8_t{0}; };
  DiffBytes(std::span(before).first(common), std::span(after).first(common), "tail", none, lines);
  if (before.size() != after.size())
    lines.push_back("tail: " + std::to_string(before.size()) + " bytes -> " + std::to_string(after.size()) + " bytes");
}

// A stream counts as raw bytes only where it is not the one an edit of the
// values would make of the other: otherwise the stat fields already show it.
bool AsTheValuesMakeIt(const model::V96Record& before, const model::V96Record& after) {
  return v96::EncodeStatStream(v96::ScanStatStream(before.StatStream).Entries, after.Stats) == after.StatStream;
}

}  // namespace

std::vector<std::string> DiffRecords(const model::CharacterRecord&, const model::V96Record&) {
  return {"version: " + std::to_string(FirstReleaseVersion) + " -> " + std::to_string(v96::FileVersion)};
}

std::vector<std::string> DiffRecords(const model::V96Record&, const model::CharacterRecord&) {
  return {"version: " + std::to_string(v96::FileVersion) + " -> " + std::to_string(FirstReleaseVersion)};
}

std::vector<std::string> DiffRecords(const model::V96Record& before, const model::V96Record& after) {
  std::vector<std::string> lines;
  const Json a = Fields(before);
  const Json b = Fields(after);
  DiffValues(&a, &b, "", lines);
  DiffBytes(before.Header, after.Header, "raw.header", V96OwnedHeaderBits, lines);
  if (!AsTheValuesMakeIt(before, after))
    DiffWhole(before.StatStream, after.StatStream, "raw.stats", lines);
  DiffTails(before.Tail, after.Tail, lines);
  return lines;
}

}  // namespace cli
