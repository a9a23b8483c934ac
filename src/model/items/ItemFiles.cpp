/*
 * Turns a file of one item into an Item and back. The first bytes choose the path: a stash
 * signature is refused, the magic leads to the version stored after it, and anything else is read
 * as version 96. Both readable kinds end in ReadRecords, which insists that the item uses up the
 * bytes exactly.
 */
#include "ItemFiles.h"

#include <algorithm>
#include <array>

#include "ItemReader.h"
#include "model/ByteOrder.h"

namespace model::items {
namespace {

constexpr std::array<std::uint8_t, 4> ResurrectedMagic{'D', '2', 'R', 'I'};
constexpr std::size_t ResurrectedHeadSize = 8;  // the magic and the u32 file version
constexpr std::array<std::uint8_t, 4> StashSignature{0x55, 0xAA, 0x55, 0xAA};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> head) {
  return bytes.size() >= head.size() && std::equal(head.begin(), head.end(), bytes.begin());
}

ItemFileRead ReadRecords(std::span<const std::uint8_t> records, const ItemFormat& format) {
  ItemRead read = ReadItem(records, format);
  if (!read.Read)
    return {nullptr, format.FileVersion,
            "the record at byte " + std::to_string(read.FailedAt) + " cannot be read: " + read.Reason};
  if (read.Size != records.size())
    return {nullptr, format.FileVersion,
            "the item ends at byte " + std::to_string(read.Size) + ", and the file goes on for " +
                std::to_string(records.size() - read.Size) + " bytes more"};
  return {std::move(read.Read), format.FileVersion, {}};
}

}  // namespace

ItemFileRead ReadItemFile(std::span<const std::uint8_t> bytes) {
  // Tested first, so that a stash gets this reason instead of failing as a broken version 96
  // record.
  if (StartsWith(bytes, StashSignature))
    return {nullptr, 0, "it is a shared stash, not a file of one item"};
  if (StartsWith(bytes, ResurrectedMagic)) {
    if (bytes.size() < ResurrectedHeadSize) return {nullptr, 0, "it ends inside its header"};
    const std::uint32_t version = LoadLE<std::uint32_t>(bytes, ResurrectedMagic.size());
    const ItemFormat* format = ItemFormatFor(version);
    // Version 96 has a format row too, but its records are tagged, so a head naming 96 is refused
    // while 97 to 99 pass.
    if (!format || format->RecordTag)
      return {nullptr, version, "it names file version " + std::to_string(version) + ", not one of Resurrected"};
    return ReadRecords(bytes.subspan(ResurrectedHeadSize), *format);
  }
  // Nothing in a headless file names its version. The format table has a row for 96, so the
  // pointer is not null.
  return ReadRecords(bytes, *ItemFormatFor(96));
}

std::vector<std::uint8_t> EncodeItemFile(const Item& item, const ItemFormat& format) {
  std::vector<std::uint8_t> bytes;
  if (!format.RecordTag) {
    bytes.assign(ResurrectedMagic.begin(), ResurrectedMagic.end());
    // Makes room for the version after the magic; version 99 is stored as 63 00 00 00.
    bytes.resize(ResurrectedHeadSize);
    StoreLE<std::uint32_t>(bytes, ResurrectedMagic.size(), format.FileVersion);
  }
  const std::vector<std::uint8_t> records = RecordsOf(item);
  bytes.insert(bytes.end(), records.begin(), records.end());
  return bytes;
}

std::string_view ItemFileExtension(const ItemFormat& format) { return format.RecordTag ? ".d2i" : ".d2ritem"; }

}  // namespace model::items
