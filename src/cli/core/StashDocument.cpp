/*
 * Turns a shared stash into a JSON document and builds the file's bytes from such a document.
 * Building works from the outside in, tab by tab and item by item, and each object's keys are
 * checked before its values are used. Every item is read back from its hex by the item reader, so
 * the encoder at the end receives parsed items and not loose bytes. Errors are thrown with the
 * path of the value at fault.
 */
#include "StashDocument.h"

#include <algorithm>

#include "DocumentError.h"
#include "DocumentReader.h"
#include "NearestKey.h"
#include "Hex.h"
#include "model/ByteOrder.h"
#include "model/items/ItemFormat.h"
#include "model/items/ItemReader.h"
#include "model/items/SharedStash.h"

namespace cli {
namespace {

namespace items = model::items;

constexpr std::size_t TabHeadSize = 64;
// Where a tab's header holds the 32-bit file version, which BuildStash overwrites.
constexpr std::size_t TabVersionAt = 8;

std::vector<std::uint8_t> HexValue(const Json& value, const std::string& path) {
  const auto bytes = value.is_string() ? FromHex(value.get<std::string>()) : std::nullopt;
  if (!bytes) throw DocumentError::Value(path, "expected hex digits, two per byte");
  return *bytes;
}

const Json& Member(const Json& object, const char* key, const std::string& path) {
  if (!object.is_object()) throw DocumentError::Value(path, "expected an object");
  // The test is needed because operator[] on a const Json must not be given a key that is absent.
  if (!object.contains(key)) throw DocumentError::Missing(JoinPath(path, key));
  return object[key];
}

// Looks at one level only, so every nested object needs its own call with its own list of keys.
void RejectOthers(const Json& object, const std::vector<std::string>& keys, const std::string& path) {
  for (const auto& [key, value] : object.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      throw DocumentError::Unknown(JoinPath(path, key), NearestKey(key, keys));
}

const Json& ArrayAt(const Json& object, const char* key, const std::string& path) {
  const Json& array = Member(object, key, path);
  if (!array.is_array()) throw DocumentError::Value(JoinPath(path, key), "expected an array");
  return array;
}

// One item's records, each checked to read as the record it stands for.
std::unique_ptr<items::Item> ItemOf(const Json& item, const items::ItemFormat& format, const std::string& path) {
  RejectOthers(item, {"bytes", "socketed"}, path);
  std::vector<std::uint8_t> records = HexValue(Member(item, "bytes", path), JoinPath(path, "bytes"));
  const Json& socketed = ArrayAt(item, "socketed", path);
  for (std::size_t i = 0; i < socketed.size(); ++i) {
    const std::vector<std::uint8_t> record = HexValue(socketed[i], IndexPath(JoinPath(path, "socketed"), i));
    // The parent's record comes first and the socketed ones follow in document order, because
    // ReadItem takes them as one run of bytes.
    records.insert(records.end(), record.begin(), record.end());
  }
  items::ItemRead read = items::ReadItem(records, format);
  if (!read.Read) throw DocumentError::Value(path, "its records do not read: " + read.Reason);
  // Both tests are needed. A parent of 30 bytes with two socketed records of 20 must read as one
  // item of 70 bytes holding two. If the parent has no sockets filled, reading ends at 30 and the
  // size gives it away; if the bytes split into another number of records, the count does.
  if (read.Size != records.size() || read.Read->Socketed.size() != socketed.size())
    throw DocumentError::Value(path, "its records are not one item and the records in its sockets");
  // A member is not moved implicitly on return, and a unique_ptr cannot be copied.
  return std::move(read.Read);
}

}  // namespace

// The stash must have its Format set, since the version is read through that pointer.
Json DumpStash(const items::ItemLists& stash) {
  Json tabs = Json::array();
  for (const items::ItemList& tab : stash.Lists) {
    Json list = Json::array();
    for (const auto& item : tab.Items) {
      Json socketed = Json::array();
      for (const auto& record : item->Socketed) socketed.push_back(ToHex(record->Bytes));
      // Each inner pair begins with a string, so the braces make an object and not an array of
      // arrays.
      list.push_back({{"bytes", ToHex(item->Bytes)}, {"socketed", std::move(socketed)}});
    }
    tabs.push_back({{"gold", items::StashGold(tab)}, {"header", ToHex(tab.Head)}, {"items", std::move(list)}});
  }
  Json document = Json::object();
  document["kind"] = StashKind;
  document["version"] = stash.Format->FileVersion;
  document["tabs"] = std::move(tabs);
  return document;
}

std::vector<std::uint8_t> BuildStash(const Json& document) {
  RejectOthers(document, {"kind", "version", "tabs"}, "");
  const Json& version = Member(document, "version", "");
  const items::ItemFormat* format =
      version.is_number_unsigned() ? items::ItemFormatFor(version.get<std::uint32_t>()) : nullptr;
  // A version that is negative, not a number or unknown arrives here as null and gets the same
  // message. Formats with a RecordTag are known to the lookup but refused here.
  if (!format || format->RecordTag) throw DocumentError::Value("version", "expected 97, 98 or 99");
  const Json& tabs = ArrayAt(document, "tabs", "");
  if (tabs.empty()) throw DocumentError::Value("tabs", "expected one tab or more");
  items::ItemLists stash;
  stash.Kind = items::ItemFileKind::SharedStash;
  stash.Format = format;
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    const std::string path = IndexPath("tabs", t);
    RejectOthers(tabs[t], {"gold", "header", "items"}, path);
    items::ItemList tab;
    tab.Kind = items::ListKind::StashTab;
    // The index follows the position in the document, so tabs that were reordered are numbered
    // anew.
    tab.Index = static_cast<int>(t);
    tab.Head = HexValue(Member(tabs[t], "header", path), JoinPath(path, "header"));
    if (tab.Head.size() != TabHeadSize) throw DocumentError::Value(JoinPath(path, "header"), "expected 64 bytes");
    // Writes bytes 8 to 11, so it relies on the size check above. The document's version replaces
    // whatever the header's hex held there.
    model::StoreLE<std::uint32_t>(tab.Head, TabVersionAt, format->FileVersion);
    const Json& gold = Member(tabs[t], "gold", path);
    // Comparing as 64 bits refuses 4294967296, which would become 0 if narrowed first. Negative
    // numbers and fractions fail the unsigned test.
    if (!gold.is_number_unsigned() || gold.get<std::uint64_t>() > UINT32_MAX)
      throw DocumentError::Value(JoinPath(path, "gold"), "expected a number from 0 to 4294967295");
    // Set after the header was loaded, which would otherwise overwrite the gold with its own
    // bytes.
    items::SetStashGold(tab, gold.get<std::uint32_t>());
    const Json& list = ArrayAt(tabs[t], "items", path);
    for (std::size_t i = 0; i < list.size(); ++i) {
      tab.Items.push_back(ItemOf(list[i], *format, IndexPath(JoinPath(path, "items"), i)));
    }
    stash.Lists.push_back(std::move(tab));
  }
  return items::EncodeItemLists(stash);
}

}  // namespace cli
