#include "LaterDiff.h"

#include <algorithm>

#include "DiffParts.h"
#include "Hex.h"
#include "LaterDocument.h"
#include "LaterImage.h"
#include "LaterRaw.h"
#include "model/V96StatStream.h"

namespace cli {
namespace {

namespace v96 = model::v96;

// The fields alone: no raw bytes, and the size and checksum as the values they hold.
template <typename Record>
Json Fields(const Record& record) {
  Json document = DumpRecord(record);
  LaterAccess access(record);
  if (access->Layout.Sealed) {
    document["fileSize"] = model::LoadLE<std::uint32_t>(access->Header, 8);
    document["checksum"] = Hex32(model::LoadLE<std::uint32_t>(access->Header, 12));
  }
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

// Fields, then the header bytes outside them; the caller adds the stats and the tail.
template <typename Record>
std::vector<std::string> DiffCommon(const Record& before, const Record& after) {
  if (VersionOf(before) != VersionOf(after)) return DiffRecords<Record, Record>(before, after);
  std::vector<std::string> lines;
  const Json a = Fields(before);
  const Json b = Fields(after);
  DiffValues(&a, &b, "", lines);
  LaterAccess access(before);
  const model::LaterLayout& layout = access->Layout;
  const auto owned = [&layout](std::size_t offset) { return OwnedHeaderBits(layout, offset); };
  LaterAccess other(after);
  DiffBytes(access->Header, other->Header, "raw.header", owned, lines);
  return lines;
}

}  // namespace

std::uint32_t VersionOf(const model::V96Record& record) { return record.Get(v96::Header::Version); }

std::vector<std::string> DiffRecords(const model::V96Record& before, const model::V96Record& after) {
  std::vector<std::string> lines = DiffCommon(before, after);
  if (VersionOf(before) != VersionOf(after)) return lines;
  if (!AsTheValuesMakeIt(before, after)) DiffWhole(before.StatStream, after.StatStream, "raw.stats", lines);
  DiffTails(before.Tail, after.Tail, lines);
  return lines;
}

std::vector<std::string> DiffRecords(const model::MaskRecord& before, const model::MaskRecord& after) {
  std::vector<std::string> lines = DiffCommon(before, after);
  if (VersionOf(before) != VersionOf(after)) return lines;
  // A present stat at 0 shows only in the mask.
  const auto mask = [](const model::MaskRecord& record) {
    std::uint16_t bits = record.Mask;
    for (std::size_t id = 0; id < model::MaskStatCount; ++id)
      if (record.Stats[id] != 0) bits = static_cast<std::uint16_t>(bits | 1u << id);
    return bits;
  };
  if (mask(before) != mask(after) || before.Spare != after.Spare) {
    const auto bytes = [&](const model::MaskRecord& r) {
      std::vector<std::uint8_t> out{static_cast<std::uint8_t>(mask(r)), static_cast<std::uint8_t>(mask(r) >> 8)};
      out.insert(out.end(), r.Spare.begin(), r.Spare.end());
      return out;
    };
    DiffWhole(bytes(before), bytes(after), "raw.stats", lines);
  }
  DiffTails(before.Tail, after.Tail, lines);
  return lines;
}

}  // namespace cli
