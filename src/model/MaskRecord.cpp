/*
 * Reads a mask-version save into a MaskRecord and writes it back. ReadMaskRecord walks the file
 * front to back with a running offset and refuses at the first part that is cut short or out of
 * place. EncodeMaskRecord lays the same parts down in the same order, and EncodeEditedMaskRecord
 * patches its output for a changed character.
 */
#include "MaskRecord.h"

#include <algorithm>

#include "ByteOrder.h"
#include "V96Record.h"

namespace model {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 2> StatsTag{'g', 'f'};
constexpr std::array<std::uint8_t, 2> SkillsTag{'i', 'f'};
constexpr std::array<std::uint8_t, 2> ItemsTag{'J', 'M'};
constexpr std::size_t VersionOffset = 4;
constexpr std::uint32_t SignatureValue = 0xAA55AA55;
constexpr std::size_t LevelId = 12;

template <std::size_t N>
bool TagAt(const Bytes& file, std::size_t offset, const std::array<std::uint8_t, N>& tag) {
  // The size test comes first, so a short file gives false and no iterator is formed past its end.
  return offset + N <= file.size() &&
         std::equal(tag.begin(), tag.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

MaskRead Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string At(std::size_t offset) { return "at byte " + std::to_string(offset); }

template <typename Range>
void Append(Bytes& out, const Range& bytes) {
  out.insert(out.end(), std::begin(bytes), std::end(bytes));
}

// Starts from the mask as read, so bits are added and none is dropped: mask 0x0001 with Stats[12]
// = 5 gives 0x1001.
std::uint16_t MaskToWrite(const MaskRecord& record) {
  std::uint16_t mask = record.Mask;
  for (std::size_t id = 0; id < MaskStatCount; ++id)
    if (record.Stats[id] != 0) mask = static_cast<std::uint16_t>(mask | 1u << id);
  return mask;
}

}  // namespace

std::uint32_t MaskRecord::Version() const { return LoadLE<std::uint32_t>(Header, VersionOffset); }

// Dereferences the lookup, so the header must hold a version that has a layout row, as in a record
// ReadMaskRecord accepted.
const LaterLayout& MaskRecord::Layout() const { return *FindLaterLayout(Version()); }

MaskRead ReadMaskRecord(const Bytes& file) {
  // Eight bytes cover both the signature and the version, so the two loads stay in range.
  if (file.size() < 8 || LoadLE<std::uint32_t>(file, 0) != SignatureValue)
    return Refused("The file does not start with the signature of a save, 55 AA 55 AA.");
  const std::uint32_t version = LoadLE<std::uint32_t>(file, VersionOffset);
  const LaterLayout* layout = FindLaterLayout(version);
  if (!layout || layout->Stats != StatForm::Mask)
    return Refused("The version " + std::to_string(version) + " is not one whose stats are a mask (87, 89, 92).");
  const std::size_t statsAt = layout->StatsOffset;
  if (!TagAt(file, statsAt, StatsTag)) return Refused("No stats tag \"gf\" " + At(statsAt) + ".");
  const std::size_t maskAt = statsAt + StatsTag.size();
  // Version 87 has its tag at 560, the mask at 562 and, after one spare byte, the values at 565;
  // version 92 has no spare byte and starts them at 769.
  const std::size_t valuesAt = maskAt + 2 + layout->MaskSpareBytes;
  if (file.size() < valuesAt) return Refused("The file ends inside the stats' mask " + At(maskAt) + ".");

  MaskRecord record;
  record.Header.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(statsAt));
  record.Mask = LoadLE<std::uint16_t>(file, maskAt);
  record.Spare.assign(file.begin() + static_cast<std::ptrdiff_t>(maskAt + 2),
                      file.begin() + static_cast<std::ptrdiff_t>(valuesAt));
  std::size_t at = valuesAt;
  for (std::size_t id = 0; id < MaskStatCount; ++id) {
    // An absent stat takes no bytes in the file and stays 0 here. Mask 0x1001 reads stats 0 and 12
    // from eight bytes in a row, so the skills tag is looked for right behind them.
    if ((record.Mask >> id & 1u) == 0) continue;
    if (file.size() < at + 4) return Refused("The file ends inside the stat values " + At(at) + ".");
    record.Stats[id] = LoadLE<std::uint32_t>(file, at);
    at += 4;
  }
  if (!TagAt(file, at, SkillsTag)) return Refused("No skills tag \"if\" " + At(at) + ", right after the stats.");
  at += SkillsTag.size();
  if (file.size() < at + record.Skills.size()) return Refused("The file ends inside the 30 skill levels.");
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), record.Skills.size(), record.Skills.begin());
  at += record.Skills.size();
  if (!TagAt(file, at, ItemsTag)) return Refused("No item list tag \"JM\" " + At(at) + ", right after the skills.");
  if (file.size() < at + ItemsTag.size() + 2)
    return Refused("The file ends before the item count " + At(at + ItemsTag.size()) + ".");
  // The tail keeps the tag itself, so the encoder adds none and MaskItemCount skips it to reach
  // the count.
  record.Tail.assign(file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
  return {std::move(record), {}};
}

std::uint16_t MaskItemCount(const MaskRecord& record) {
  return record.Tail.size() < ItemsTag.size() + 2 ? 0 : LoadLE<std::uint16_t>(record.Tail, ItemsTag.size());
}

Bytes EncodeMaskRecord(const MaskRecord& record) {
  const std::uint16_t mask = MaskToWrite(record);
  Bytes out;
  // Room for the largest result: 4 bytes of stats tag and mask, all 16 values, and 32 of skills
  // tag and levels.
  out.reserve(record.Header.size() + 4 + record.Spare.size() + 4 * MaskStatCount + 32 + record.Tail.size());
  Append(out, record.Header);
  Append(out, StatsTag);
  out.push_back(static_cast<std::uint8_t>(mask));
  out.push_back(static_cast<std::uint8_t>(mask >> 8));
  Append(out, record.Spare);
  for (std::size_t id = 0; id < MaskStatCount; ++id) {
    // Tests the mask and not the value, so a present stat of 0 still writes its four bytes.
    if ((mask >> id & 1u) == 0) continue;
    const std::uint32_t value = record.Stats[id];
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  Append(out, SkillsTag);
  Append(out, record.Skills);
  Append(out, record.Tail);
  return out;
}

Bytes EncodeEditedMaskRecord(const MaskRecord& record) {
  Bytes out = EncodeMaskRecord(record);
  const LaterLayout& layout = record.Layout();
  const std::uint32_t level = record.Stats[LevelId];
  // The header opens the output, so layout offsets index it directly. Version 92 has one byte here
  // and keeps only the level's low 8 bits; 87 and 89 have two.
  if (layout.SelectLevelSize == 1)
    out[layout.SelectLevelOffset] = static_cast<std::uint8_t>(level);
  else
    StoreLE<std::uint16_t>(out, layout.SelectLevelOffset, static_cast<std::uint16_t>(level));
  // Comes last, because the checksum has to be taken after the level bytes are in place.
  if (layout.Sealed) SealV96File(out);
  return out;
}

}  // namespace model
