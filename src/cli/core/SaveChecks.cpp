/*
 * Looks over a record that has already been read and collects what does not fit together, without
 * changing the record. CheckRecord passes one list through three independent checks, so findings
 * come in a fixed order: length, gold, then items. An empty list means that none of them objected.
 */
#include "SaveChecks.h"

#include <map>

#include "DocumentReader.h"
#include "Places.h"
#include "model/Attributes.h"
#include "model/ItemLocation.h"
#include "model/SaveLength.h"

namespace cli {
namespace {

using model::CharacterRecord;

void CheckLength(const CharacterRecord& record, std::size_t fileSize, std::vector<Finding>& findings) {
  // The presence bits in the header decide how long the part before the items must be, so the need
  // is computed from this record and is no constant.
  const std::size_t needed = model::FixedPartSize(record.Get(model::Header::StatFlags));
  if (fileSize >= needed) return;
  findings.push_back({"raw.header+" + std::to_string(model::Header::StatFlags.Offset),
                      "the presence bits announce fields that need " + std::to_string(needed) +
                          " bytes before the items, but the file has " + std::to_string(fileSize)});
}

void CheckGold(const CharacterRecord& record, std::vector<Finding>& findings) {
  const std::uint32_t limit = model::GoldLimit(record);
  const auto level = static_cast<std::uint32_t>(record.Get(model::Vitals::Level));
  auto check = [&](const char* field, bool present, std::int32_t gold) {
    // The cast turns a negative amount into a huge one: -1 compares as 4294967295 and exceeds any
    // lower limit, while the message still prints -1.
    if (present && static_cast<std::uint32_t>(gold) > limit)
      findings.push_back({field, std::to_string(gold) + " is above " + std::to_string(limit) +
                                     ", the most gold for level " + std::to_string(level)});
  };
  check("gold.person", record.HasGoldOnPerson, record.GoldOnPerson);
  check("gold.stash", record.HasGoldInStash, record.GoldInStash);
}

void CheckItems(const CharacterRecord& record, std::vector<Finding>& findings) {
  std::map<std::string, std::size_t> firstAt;
  for (std::size_t i = 0; i < record.Items().size(); ++i) {
    const model::DecodedLocation location = model::DecodeLocation(*record.Items()[i]);
    // A socketed item has no grid or body place of its own, so it must not reach the place checks
    // below.
    if (location.Location == model::ItemLocation::InSocket) continue;
    const std::string field = JoinPath(IndexPath("items", i), "place");
    const auto place = TablePlace(location);
    if (!place) {
      findings.push_back({field, LocationText(location) + " lies outside every grid and body slot"});
      continue;
    }
    const std::string text = PlaceText(*place);
    // emplace keeps the earlier entry, so with items 2, 5 and 7 in one place, both 5 and 7 are
    // reported as sharing with items[2].
    const auto [first, isFirst] = firstAt.emplace(text, i);
    if (!isFirst) findings.push_back({field, "shares " + text + " with " + IndexPath("items", first->second)});
  }
  if (record.ItemCount != record.Items().size())
    findings.push_back({"itemCount", std::to_string(record.ItemCount) + ", but the file holds " +
                                         std::to_string(record.Items().size()) + " item records"});
  if (!record.TrailingBytes.empty())
    findings.push_back(
        {"raw.trailing", std::to_string(record.TrailingBytes.size()) + " bytes after the last whole item record"});
}

}  // namespace

std::vector<Finding> CheckRecord(const CharacterRecord& record, std::size_t fileSize) {
  std::vector<Finding> findings;
  CheckLength(record, fileSize, findings);
  CheckGold(record, findings);
  CheckItems(record, findings);
  return findings;
}

}  // namespace cli
