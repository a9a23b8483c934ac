/*
 * Turns the bytes of a save into a V96Record and back, and keeps the size and checksum in the
 * header in step with the content. Reading handles a header alone itself and leaves other files to
 * FindParts. EncodeV96Record joins the parts in file order and leaves the header as it stands; the
 * edited form and SealV96Record build on its bytes. Sealing has to follow the other changes,
 * because the checksum covers them.
 */
#include "V96Record.h"

#include <algorithm>
#include <bit>

#include "LaterLayout.h"
#include "V96Parts.h"

namespace model {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename Range>
void Append(Bytes& out, const Range& bytes) {
  out.insert(out.end(), std::begin(bytes), std::end(bytes));
}

// The stream to write: the one read while its values stand, else a new one.
Bytes StreamToWrite(const V96Record& record) {
  // Stats may have been edited since reading, so the kept stream is scanned again and its values
  // compared. It is reused only if the end id closes it exactly at its last byte; otherwise the
  // entries that could be read guide the new stream.
  const v96::StatScan scan = v96::ScanStatStream(record.StatStream);
  const bool asRead = scan.End == v96::StreamEnd::Terminated && scan.Size == record.StatStream.size() &&
                      v96::ValuesOf(scan) == record.Stats;
  return asRead ? record.StatStream : v96::EncodeStatStream(scan.Entries, record.Stats);
}

}  // namespace

bool v96::IsStreamVersion(std::uint32_t version) {
  const LaterLayout* layout = FindLaterLayout(version);
  return layout && layout->Stats == StatForm::Stream;
}

const LaterLayout& v96::LayoutOf(const V96Record& record) {
  const LaterLayout* layout = FindLaterLayout(record.Get(v96::Header::Version));
  // The fallback is dereferenced without a test, so the layout table must hold a row for version
  // 96.
  return layout && layout->Stats == StatForm::Stream ? *layout : *FindLaterLayout(v96::FileVersion);
}

V96Read ReadV96Record(std::vector<std::uint8_t> file) {
  // FindParts would refuse such a file for lack of a stats tag at byte 765, so it is taken first.
  // Other files of this size go on to FindParts, which words the refusal.
  if (file.size() == v96::HeaderOnlySize && file.size() >= 8 &&
      LoadLE<std::uint32_t>(file, v96::Header::Signature.Offset) == v96::Header::SignatureValue &&
      v96::IsStreamVersion(LoadLE<std::uint32_t>(file, v96::Header::Version.Offset))) {
    V96Record record;
    std::copy(file.begin(), file.end(), record.Header.begin());
    record.HeaderOnly = true;
    return {std::move(record), {}};
  }
  const v96::PartsFound found = v96::FindParts(file);
  if (!found.Found) return {std::nullopt, found.Reason};
  const v96::Parts& parts = *found.Found;

  V96Record record;
  std::copy_n(file.begin(), v96::HeaderSize, record.Header.begin());
  const auto stream = file.begin() + static_cast<std::ptrdiff_t>(v96::StatStreamOffset);
  record.StatStream.assign(stream, stream + static_cast<std::ptrdiff_t>(parts.Stats.Size));
  record.Stats = v96::ValuesOf(parts.Stats);
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(parts.SkillsOffset), v96::SkillCount, record.Skills.begin());
  // The header, stream and skills must be copied out before this: erasing moves the tail to the
  // front of the buffer and invalidates `stream`. What remains starts with the item list tag.
  file.erase(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(parts.TailOffset));
  record.Tail = std::move(file);
  return {std::move(record), {}};
}

std::uint16_t V96ItemCount(const V96Record& record) {
  const std::size_t at = v96::ItemsTag.size();
  // A header-only record has an empty tail and so counts 0 items.
  return record.Tail.size() < at + 2 ? 0 : LoadLE<std::uint16_t>(record.Tail, at);
}

std::vector<std::uint8_t> EncodeV96Record(const V96Record& record) {
  if (record.HeaderOnly) return Bytes(record.Header.begin(), record.Header.begin() + v96::HeaderOnlySize);
  const Bytes stream = StreamToWrite(record);
  Bytes out;
  out.reserve(v96::HeaderSize + 2 + stream.size() + 2 + v96::SkillCount + record.Tail.size());
  Append(out, record.Header);
  Append(out, v96::StatsTag);
  Append(out, stream);
  Append(out, v96::SkillsTag);
  Append(out, record.Skills);
  Append(out, record.Tail);
  return out;
}

std::vector<std::uint8_t> EncodeEditedV96Record(const V96Record& record) {
  Bytes out = EncodeV96Record(record);
  // The header opens the output, so a header offset is also a file offset. This comes before
  // sealing because the checksum covers the byte. A header-only record has no stats read, and its
  // level of 0 must not replace the byte.
  if (!record.HeaderOnly)
    out[v96::Header::SelectLevel.Offset] = static_cast<std::uint8_t>(record.Get(v96::Stat::Level));
  SealV96File(out);
  return out;
}

std::uint32_t V96Checksum(std::span<const std::uint8_t> file) {
  // Both bounds are clamped, so a span that ends before or inside the checksum field is summed
  // without reading past it.
  const std::size_t field = std::min(file.size(), v96::Header::Checksum.Offset);
  const std::size_t after = std::min(file.size(), field + sizeof(std::uint32_t));
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < field; ++i) sum = std::rotl(sum, 1) + file[i];
  // The field's four bytes add nothing but still rotate the sum; skipping the rotations would give
  // a different result from four zero bytes.
  for (std::size_t i = field; i < after; ++i) sum = std::rotl(sum, 1);
  for (std::size_t i = after; i < file.size(); ++i) sum = std::rotl(sum, 1) + file[i];
  return sum;
}

void SealV96File(std::span<std::uint8_t> file) {
  // The size goes in first, since its bytes are part of the checksum.
  StoreLE<std::uint32_t>(file, v96::Header::FileSize.Offset, static_cast<std::uint32_t>(file.size()));
  StoreLE<std::uint32_t>(file, v96::Header::Checksum.Offset, V96Checksum(file));
}

void SealV96Record(V96Record& record) {
  // A header-only record keeps the size and checksum it already has.
  if (record.HeaderOnly) return;
  Bytes file = EncodeV96Record(record);
  SealV96File(file);
  // The checksum counts its own field as zero, so the two fields written back give the same file.
  record.Set(v96::Header::FileSize, LoadLE<std::uint32_t>(file, v96::Header::FileSize.Offset));
  record.Set(v96::Header::Checksum, LoadLE<std::uint32_t>(file, v96::Header::Checksum.Offset));
}

}  // namespace model
