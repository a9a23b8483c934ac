/*
 * Turns a later-release record into a JSON document and a document back into a record. Dumping
 * encodes the record, compares its stored size and checksum with the encoded bytes, then reads the
 * field table and adds the tail and raw bytes. Building goes in layers: raw header, stats and tail
 * first, the fields over them, and the size and checksum last. Stream and mask records share the
 * templates for both directions and differ in how their stat bytes are held and checked.
 */
#include "LaterDocument.h"

#include "DocumentError.h"
#include "DocumentReader.h"
#include "Hex.h"
#include "LaterFields.h"
#include "LaterRaw.h"
#include "RawRuns.h"
#include "SaveDocument.h"
#include "model/V96StatStream.h"

namespace cli {
namespace {

namespace v96 = model::v96;

const std::string Auto = "auto";
constexpr std::uint32_t SignatureValue = 0xAA55AA55;
constexpr std::size_t VersionOffset = 4;
constexpr std::size_t FileSizeOffset = 8;
constexpr std::size_t ChecksumOffset = 12;

// "auto", or the value the field holds: a number for the size, hex for the checksum.
std::optional<std::uint32_t> SealValue(const Json& value, const std::string& path, bool hex) {
  // An empty result means "work it out from the bytes"; FinishBuild does that once they are final.
  if (value.is_string() && value.get<std::string>() == Auto) return std::nullopt;
  if (!hex) return static_cast<std::uint32_t>(IntegerAt(value, path, 0, UINT32_MAX));
  // A value that is not a string becomes an empty text, which fails the length test below and gets
  // the same error. The reference keeps the temporary alive.
  const std::string& text = value.is_string() ? value.get_ref<const std::string&>() : std::string();
  const auto bytes = text.size() == 10 && text.starts_with("0x") ? FromHex(text.substr(2)) : std::nullopt;
  if (!bytes) throw DocumentError::Value(path, "expected \"auto\" or 0x and eight hex digits");
  // The first digit pair is the highest byte, so "0x12345678" gives the number 0x12345678.
  return static_cast<std::uint32_t>((*bytes)[0] << 24 | (*bytes)[1] << 16 | (*bytes)[2] << 8 | (*bytes)[3]);
}

// `bytes` is the whole encoded record, needed only to judge the size and checksum; `stats` is the
// stat block as it goes into the raw section.
template <typename Record>
Json Dump(const Record& record, const std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> stats) {
  LaterAccess access(record);
  const model::LaterLayout& layout = access->Layout;
  Json document = Json::object();
  document["format"] = DocumentFormat;
  document["version"] = layout.Version;
  if (layout.Sealed) {
    const auto size = model::LoadLE<std::uint32_t>(access->Header, FileSizeOffset);
    const auto checksum = model::LoadLE<std::uint32_t>(access->Header, ChecksumOffset);
    // A stored size that matches the encoding is written as "auto", so a document changed by hand
    // gets a new one on build. One that does not match is kept as a number and comes back
    // unchanged; the checksum works the same way.
    document["fileSize"] = size == bytes.size() ? Json(Auto) : Json(size);
    document["checksum"] = checksum == model::V96Checksum(bytes) ? Json(Auto) : Json(Hex32(checksum));
  }
  for (const LaterField& field : LaterFields(layout)) PutAt(document, field.Path, field.Read(*access));
  document["tail"] = ToHex(record.Tail);
  document["raw"] = DumpLaterRaw(access->Header, layout, stats);
  return document;
}

// The version the document names, of the stat form asked for.
const model::LaterLayout& LayoutOf(DocumentReader& reader, model::StatForm form, const char* versions) {
  const auto version = static_cast<std::uint32_t>(IntegerAt(reader.At("version"), "version", 0, UINT32_MAX));
  const model::LaterLayout* layout = model::FindLaterLayout(version);
  // A known version of the other stat form is refused too: 92 has a layout, but BuildV96 cannot
  // take it.
  if (!layout || layout->Stats != form) throw DocumentError::Value("version", std::string("expected ") + versions);
  RequireFormatAndVersion(reader, version);
  return *layout;
}

struct Seal {
  std::optional<std::uint32_t> Size, Checksum;
};

Seal ReadSeal(DocumentReader& reader, const model::LaterLayout& layout) {
  // Without a seal the document's size and checksum are not read, and FinishBuild returns before
  // it would use them.
  if (!layout.Sealed) return {};
  return {SealValue(reader.At("fileSize"), "fileSize", false), SealValue(reader.At("checksum"), "checksum", true)};
}

std::vector<std::uint8_t> ReadTail(DocumentReader& reader, bool mayBeEmpty) {
  std::vector<std::uint8_t> tail = HexAt(reader.At("tail"), "tail");
  if (tail.empty() && mayBeEmpty) return tail;
  // Two tag bytes and a 16-bit count make four bytes, the least a tail that is not empty may have;
  // "4a4d0000" is accepted.
  if (tail.size() < 4 || tail[0] != 'J' || tail[1] != 'M')
    throw DocumentError::Value("tail", "expected the item list tag 4a4d and the item count first");
  return tail;
}

// Fields last, so that they win over the raw bytes; then the seal over the bytes as they stand.
template <typename Record, typename Encode>
void FinishBuild(Record& record, DocumentReader& reader, const model::LaterLayout& layout, const Seal& seal,
                 Encode encode) {
  LaterAccess access(record);
  // Signature and version are written over whatever the raw header bytes held there.
  model::StoreLE<std::uint32_t>(access->Header, 0, SignatureValue);
  model::StoreLE<std::uint32_t>(access->Header, VersionOffset, layout.Version);
  for (const LaterField& field : LaterFields(layout)) ApplyField(field, *access, reader.At(field.Path), field.Path);
  reader.RejectUnknownKeys();
  if (!layout.Sealed) return;
  // The checksum is over the file with its size in place.
  std::vector<std::uint8_t> bytes = encode(record);
  // The size goes into the record and into the copy already encoded, so the checksum covers it
  // without a second encoding. A size given by the document is covered in the same way.
  const std::uint32_t size = seal.Size.value_or(static_cast<std::uint32_t>(bytes.size()));
  model::StoreLE<std::uint32_t>(access->Header, FileSizeOffset, size);
  model::StoreLE<std::uint32_t>(bytes, FileSizeOffset, size);
  model::StoreLE<std::uint32_t>(access->Header, ChecksumOffset, seal.Checksum.value_or(model::V96Checksum(bytes)));
}

// Low byte first, then the spare bytes: mask 0x0123 begins 23 01, the order BuildMask reads back.
std::vector<std::uint8_t> MaskStats(const model::MaskRecord& record) {
  std::vector<std::uint8_t> stats{static_cast<std::uint8_t>(record.Mask), static_cast<std::uint8_t>(record.Mask >> 8)};
  stats.insert(stats.end(), record.Spare.begin(), record.Spare.end());
  return stats;
}

}  // namespace

Json DumpRecord(const model::V96Record& record) {
  return Dump(record, model::EncodeV96Record(record), record.StatStream);
}

Json DumpRecord(const model::MaskRecord& record) {
  return Dump(record, model::EncodeMaskRecord(record), MaskStats(record));
}

model::V96Record BuildV96(const Json& document) {
  DocumentReader reader(document);
  const model::LaterLayout& layout = LayoutOf(reader, model::StatForm::Stream, "96, 97, 98 or 99");
  const Seal seal = ReadSeal(reader, layout);

  model::V96Record record;
  BuildLaterRawHeader(reader, record.Header);
  model::StoreLE<std::uint32_t>(record.Header, VersionOffset, layout.Version);
  // Bytes that are not a whole stream, "" too, are replaced by a stream encoded from the stat fields.
  record.StatStream = HexAt(reader.At("raw.stats"), "raw.stats");
  // The stream's own values come first; the stat fields are laid over them in FinishBuild.
  record.Stats = v96::ValuesOf(v96::ScanStatStream(record.StatStream));
  record.Tail = ReadTail(reader, true);
  // A character never played: the header alone, nothing after it.
  record.HeaderOnly = record.Tail.empty();
  if (record.HeaderOnly && !record.StatStream.empty())
    throw DocumentError::Value("raw.stats", "expected \"\" for a save of the header alone (its tail is \"\")");
  FinishBuild(record, reader, layout, seal, [](const model::V96Record& r) { return model::EncodeV96Record(r); });
  return record;
}

model::MaskRecord BuildMask(const Json& document) {
  DocumentReader reader(document);
  const model::LaterLayout& layout = LayoutOf(reader, model::StatForm::Mask, "87, 89 or 92");
  const Seal seal = ReadSeal(reader, layout);

  model::MaskRecord record;
  // The header ends where the stats begin, so its length depends on the version and is set before
  // raw bytes are laid into it.
  record.Header.assign(layout.StatsOffset, 0);
  BuildLaterRawHeader(reader, record.Header);
  model::StoreLE<std::uint32_t>(record.Header, VersionOffset, layout.Version);
  const std::vector<std::uint8_t> stats = HexAt(reader.At("raw.stats"), "raw.stats");
  // The exact length is checked before the two mask bytes are indexed and the rest is taken as
  // spare.
  if (stats.size() != 2 + layout.MaskSpareBytes)
    throw DocumentError::Value("raw.stats", "expected the 16-bit mask of the stats present" +
                                                std::string(layout.MaskSpareBytes ? " and the byte after it" : "") +
                                                ", " + std::to_string(2 + layout.MaskSpareBytes) + " bytes of hex");
  record.Mask = static_cast<std::uint16_t>(stats[0] | stats[1] << 8);
  record.Spare.assign(stats.begin() + 2, stats.end());
  // A mask save must have an item list; there is no header-only form here.
  record.Tail = ReadTail(reader, false);
  FinishBuild(record, reader, layout, seal, [](const model::MaskRecord& r) { return model::EncodeMaskRecord(r); });
  return record;
}

}  // namespace cli
