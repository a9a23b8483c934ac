/*
 * Converts a version-96 record to a JSON document and back, treating file size and checksum apart
 * from the ordinary fields because they depend on all the other bytes. Dumping encodes the record
 * to see whether the two stored values are right. Building restores the raw parts, lays the tail
 * and the fields over them, and settles size and checksum only when nothing else will change.
 */
#include "V96Document.h"

#include "DocumentError.h"
#include "DocumentReader.h"
#include "Hex.h"
#include "RawRuns.h"
#include "SaveDocument.h"
#include "V96Fields.h"
#include "V96Raw.h"

namespace cli {
namespace {

namespace v96 = model::v96;

const std::string Auto = "auto";

// "auto", or the value the field holds: a number for the size, hex for the checksum.
std::optional<std::uint32_t> SealValue(const Json& value, const std::string& path, bool hex) {
  // No value tells BuildV96 to compute the number itself.
  if (value.is_string() && value.get<std::string>() == Auto) return std::nullopt;
  if (!hex) return static_cast<std::uint32_t>(IntegerAt(value, path, 0, UINT32_MAX));
  // The conditional makes a temporary string, which the reference keeps alive. Anything but a
  // string becomes empty and fails the length test below.
  const std::string& text = value.is_string() ? value.get_ref<const std::string&>() : std::string();
  const auto bytes = text.size() == 10 && text.starts_with("0x") ? FromHex(text.substr(2)) : std::nullopt;
  if (!bytes) throw DocumentError::Value(path, "expected \"auto\" or 0x and eight hex digits");
  // The digits are read with the highest byte first: 0x12345678 gives the bytes 12, 34, 56 and 78
  // and the same number again.
  return static_cast<std::uint32_t>((*bytes)[0] << 24 | (*bytes)[1] << 16 | (*bytes)[2] << 8 | (*bytes)[3]);
}

}  // namespace

Json DumpRecord(const model::V96Record& record) {
  const std::vector<std::uint8_t> bytes = model::EncodeV96Record(record);
  const std::uint32_t size = record.Get(v96::Header::FileSize);
  const std::uint32_t checksum = record.Get(v96::Header::Checksum);

  Json document = Json::object();
  document["format"] = DocumentFormat;
  document["version"] = v96::FileVersion;
  document["fileSize"] = size == bytes.size() ? Json(Auto) : Json(size);
  document["checksum"] = checksum == model::V96Checksum(bytes) ? Json(Auto) : Json(Hex32(checksum));
  for (const V96Field& field : V96Fields()) PutAt(document, field.Path, field.Read(record));
  document["tail"] = ToHex(record.Tail);
  document["raw"] = DumpV96Raw(record);
  return document;
}

model::V96Record BuildV96(const Json& document) {
  DocumentReader reader(document);
  RequireFormatAndVersion(reader, v96::FileVersion);
  const auto size = SealValue(reader.At("fileSize"), "fileSize", false);
  const auto checksum = SealValue(reader.At("checksum"), "checksum", true);

  model::V96Record record = BuildV96Raw(reader);
  // Signature and version are set after the raw header is loaded, so its bytes cannot change what
  // kind of file this is.
  record.Set(v96::Header::Signature, v96::Header::SignatureValue);
  record.Set(v96::Header::Version, v96::FileVersion);
  record.Tail = HexAt(reader.At("tail"), "tail");
  // The length is tested first, because std::equal reads as many bytes as the tag has and would
  // run past a shorter tail.
  if (record.Tail.size() < v96::ItemsTag.size() + 2 ||
      !std::equal(v96::ItemsTag.begin(), v96::ItemsTag.end(), record.Tail.begin()))
    throw DocumentError::Value("tail", "expected the item list tag 4a4d and the item count first");
  for (const V96Field& field : V96Fields()) ApplyField(field, record, reader.At(field.Path), field.Path);
  reader.RejectUnknownKeys();

  // The checksum is over the file with its size in place.
  std::vector<std::uint8_t> bytes = model::EncodeV96Record(record);
  record.Set(v96::Header::FileSize, size.value_or(static_cast<std::uint32_t>(bytes.size())));
  // The bytes were encoded before the size was known, so it is patched in here. A size given by
  // hand goes in as well, and an "auto" checksum then covers that value.
  model::StoreLE<std::uint32_t>(bytes, v96::Header::FileSize.Offset, record.Get(v96::Header::FileSize));
  record.Set(v96::Header::Checksum, checksum.value_or(model::V96Checksum(bytes)));
  return record;
}

}  // namespace cli
