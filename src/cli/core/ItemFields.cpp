/*
 * Defines the table of an item's JSON fields and uses it to dump an item and to build one. A dump
 * reads each field in table order and adds the raw bytes as hex. A build checks the key set, loads
 * the raw bytes, then applies each field over them, so a field that disagrees with the bytes wins
 * and one that agrees leaves them untouched. Values a setter cannot produce are caught by reading
 * the field back.
 */
#include "ItemFields.h"

#include <algorithm>

#include "Hex.h"
#include "Places.h"
#include "model/ItemLocation.h"
#include "model/NumberText.h"

namespace cli {
namespace {

using model::DiabloItem;

// "socket" for a record in a socket, null for one outside every grid and slot.
Json PlaceValue(const DiabloItem& item) {
  const model::DecodedLocation location = model::DecodeLocation(item);
  if (location.Location == model::ItemLocation::InSocket) return "socket";
  const auto place = TablePlace(location);
  return place ? Json(PlaceText(*place)) : Json(nullptr);
}

ItemField PlaceField() {
  ItemField field;
  field.Path = "place";
  field.Read = PlaceValue;
  field.Check = [](const Json& value, const std::string& path) {
    if (value.is_null() || value == "socket") return value;
    try {
      // Parsed and printed again, so the text has the form Read gives and ApplyField can compare
      // the two.
      return Json(PlaceText(ParsePlace(StringAt(value, path))));
    } catch (const PlaceError& error) {
      // Rethrown as a DocumentError to carry the path, from which a line and column can be found.
      throw DocumentError::Value(path, error.what());
    }
  };
  field.Store = [](DiabloItem& item, const Json& value) {
    // Neither value can be encoded, so nothing is written. If the raw bytes already read this way,
    // ApplyField returns before Store; otherwise its read-back differs and Unstorable is reported.
    if (!value.is_string() || value == "socket") return;
    const Place place = ParsePlace(value.get<std::string>());
    model::EncodeLocation(item, place.Location, place.Row, place.Column);
  };
  field.Unstorable =
      "the location bits cannot say this: a socket or no place comes only from the raw bytes, and a belt item "
      "whose raw byte 10 has bit 0 set reads as in a socket";
  return field;
}

// The item editor refuses a number above 255 and stores the low eight bits of any other.
ItemField SmallNumberField(std::string path, int (DiabloItem::*get)() const, void (DiabloItem::*set)(int),
                           std::string tooBig) {
  ItemField field = IntegerField<DiabloItem>(
      std::move(path), 0, 255, [get](const DiabloItem& item) { return (item.*get)(); },
      [set](DiabloItem& item, std::int64_t value) { (item.*set)(static_cast<int>(value)); });
  // The path is taken from field.Path because the parameter was moved from above. Edit bypasses
  // Check, so it tests the range itself: 256 gives `tooBig`, -1 the message with the path.
  field.Edit = [set, tooBig, path = field.Path](DiabloItem& item, std::string_view text) {
    const std::int32_t value = model::ParseIntegerText(text);
    if (value > 255) throw model::ConversionError(tooBig);
    if (value < 0) throw model::ConversionError(path + " must be from 0 to 255; " + std::to_string(value) + " does not fit");
    (item.*set)(value);
    return std::string();
  };
  return field;
}

std::vector<ItemField> MakeItemFields() {
  std::vector<ItemField> fields;
  fields.push_back(PlaceField());
  fields.push_back(BooleanField<DiabloItem>(
      "identified", [](const DiabloItem& item) { return item.Identified(); },
      [](DiabloItem& item, bool on) { item.SetIdentified(on); }));
  ItemField socketed = BooleanField<DiabloItem>(
      "socketed", [](const DiabloItem& item) { return item.Socketed(); },
      [](DiabloItem& item, bool on) { item.SetSocketed(on); });
  // The item editor's box is disabled for a gemmed item.
  socketed.Edit = [store = socketed.Edit](DiabloItem& item, std::string_view text) {
    if (item.Gemmed()) throw EditRefused("a gemmed item's Socketed flag cannot be changed");
    return store(item, text);
  };
  fields.push_back(std::move(socketed));
  fields.push_back(
      SmallNumberField("quantity", &DiabloItem::Quantity, &DiabloItem::SetQuantity, "Max quantity is 255"));
  fields.push_back(
      SmallNumberField("durability", &DiabloItem::Durability, &DiabloItem::SetDurability, "Max durability is 255"));
  fields.push_back(SmallNumberField("maxDurability", &DiabloItem::MaxDurability, &DiabloItem::SetMaxDurability,
                                    "Max durability is 255"));
  ItemField gemmed = BooleanField<DiabloItem>(
      "gemmed", [](const DiabloItem& item) { return item.Gemmed(); },
      [](DiabloItem& item, bool on) {
        // Turning it on does nothing, so the read-back stays false and ApplyField throws with the
        // Unstorable text below.
        if (!on) item.ClearGemmed();
      });
  // Removes the edit BooleanField supplied, which marks the field as one no window edits.
  gemmed.Edit = nullptr;
  gemmed.Unstorable = "an item cannot be made gemmed: its gems are not part of the record";
  fields.push_back(std::move(gemmed));
  return fields;
}

const std::string RawKey = "raw";

std::vector<std::string> MakeItemKeys() {
  std::vector<std::string> keys;
  for (const ItemField& field : ItemFields()) keys.push_back(field.Path);
  keys.push_back(RawKey);
  return keys;
}

}  // namespace

// Built on the first call and kept for the whole run, so references to the table stay valid.
const std::vector<ItemField>& ItemFields() {
  static const std::vector<ItemField> fields = MakeItemFields();
  return fields;
}

Json DumpItem(const DiabloItem& item) {
  Json value = Json::object();
  for (const ItemField& field : ItemFields()) value[field.Path] = field.Read(item);
  value[RawKey] = ToHex(item.Raw);
  return value;
}

void BuildItem(const Json& value, const std::string& path, DiabloItem& item) {
  static const std::vector<std::string> keys = MakeItemKeys();
  // Must come first: the lookups below use [] on a const object, which needs the key to exist.
  RequireKeys(value, path, keys);
  const std::string rawPath = JoinPath(path, RawKey);
  const auto raw = FromHex(StringAt(value[RawKey], rawPath));
  // The size check also keeps the copy below within item.Raw.
  if (!raw || raw->size() != item.Raw.size())
    throw DocumentError::Value(rawPath, "expected the 27 bytes of the record as 54 hex digits");
  std::copy(raw->begin(), raw->end(), item.Raw.begin());
  // If raw reads quantity 5 and the document says 9, 9 is stored and read back. A throw here
  // leaves the item with the new raw bytes already in it.
  for (const ItemField& field : ItemFields()) ApplyField(field, item, value[field.Path], JoinPath(path, field.Path));
}

}  // namespace cli
