/*
 * Holds a save as separate parts that chained setters change, and joins them only in Build. The
 * presence bits in the header's StatFlags alone decide which optional values are written: With and
 * Without change those bits, while Build and the offset getters read them through Has. The free
 * functions at the end read finished bytes back at fixed offsets.
 */
#include "SaveFileBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace fixture {
namespace {

constexpr std::uint8_t SkillsTag[] = {0xE1, 0xE2};
constexpr std::uint8_t ItemsTag[] = {0xE3, 0xE4};
constexpr std::uint32_t OtherFlagBits = 0x0C0F0F05;  // none of the presence bits

}  // namespace

SaveFile::SaveFile(PatternOnly) {
  // Values wrap at 256, so header byte 13 is 91 + 169 - 256 = 4. The step of 13 shares no factor
  // with 256, so a value returns only after 256 bytes.
  for (std::size_t i = 0; i < header_.size(); ++i) header_[i] = static_cast<std::uint8_t>(0x5B + i * 13);
  for (std::size_t i = 0; i < vitals_.size(); ++i) vitals_[i] = static_cast<std::uint8_t>(0x21 + i * 5);
  for (std::size_t i = 0; i < skills_.size(); ++i) skills_[i] = static_cast<std::uint8_t>(3 * i + 1);
  // Must follow the fill, whose pattern would otherwise set presence bits by chance.
  Flags(OtherFlagBits);
  // A first-release save says so in its first eight bytes, as the windows check.
  Dword(SignatureOffset, FirstReleaseSignature);
  Dword(VersionOffset, FirstReleaseVersion);
}

SaveFile SaveFile::Patterned() { return SaveFile(PatternOnly{}); }

SaveFile::SaveFile() : SaveFile(PatternOnly{}) {
  Name("Tester");
  Byte(DifficultyProgress, 0x00);
  Word(ClassId, 0);
  // Written four bytes wide, over offsets 24 to 27, the end of the 28-byte block.
  Vitals(Level, 1);
}

SaveFile& SaveFile::Name(std::string_view name) {
  std::copy(name.begin(), name.end(), header_.begin() + NameOffset);
  // Ends the name with a zero; header bytes after it keep their pattern.
  header_[NameOffset + name.size()] = 0;
  return *this;
}

SaveFile& SaveFile::Byte(std::size_t offset, std::uint8_t value) {
  header_[offset] = value;
  return *this;
}

SaveFile& SaveFile::Header(std::size_t offset, std::uint32_t value, int width) {
  StoreLE(header_, offset, value, width);
  return *this;
}

SaveFile& SaveFile::Vitals(std::size_t offset, std::uint32_t value, int width) {
  StoreLE(vitals_, offset, value, width);
  return *this;
}

SaveFile& SaveFile::Skill(std::size_t index, std::uint8_t level) {
  skills_[index] = level;
  return *this;
}

SaveFile& SaveFile::With(Optional field, std::uint32_t value) {
  optional_[static_cast<std::size_t>(field)] = value;
  return Flags(LoadLE(header_, StatFlags, 4) | 1u << PresenceBit[static_cast<std::size_t>(field)]);
}

// The stored value stays, so setting the bit again through Flags writes it again. A field never
// given a value has a patterned default.
SaveFile& SaveFile::Without(Optional field) {
  return Flags(LoadLE(header_, StatFlags, 4) & ~(1u << PresenceBit[static_cast<std::size_t>(field)]));
}

SaveFile& SaveFile::Items(int count) {
  // Seeds restart at 0 on each call: Items(2) twice appends seeds 0, 1, 0, 1.
  for (int i = 0; i < count; ++i) items_.push_back(PatternedRecord(i));
  return *this;
}

SaveFile& SaveFile::Items(const std::vector<Item>& items) {
  for (const Item& item : items) items_.push_back(item.Record());
  return *this;
}

SaveFile& SaveFile::ItemCount(std::uint16_t count) {
  itemCount_ = count;
  return *this;
}

SaveFile& SaveFile::Trailing(Bytes bytes) {
  trailing_ = std::move(bytes);
  return *this;
}

bool SaveFile::Has(Optional field) const {
  return (LoadLE(header_, StatFlags, 4) >> PresenceBit[static_cast<std::size_t>(field)] & 1u) != 0;
}

// Each field present adds four bytes: with both point fields the block starts at 581 + 8 = 589.
std::size_t SaveFile::VitalsOffset() const {
  return HeaderSize + 4 * (Has(Optional::StatPoints) + Has(Optional::SkillPoints));
}

std::size_t SaveFile::SkillsOffset() const {
  // The final 2 steps over the skills tag to the first skill byte: 581 + 28 + 2 = 611 with no
  // optional fields.
  return VitalsOffset() + VitalsSize +
         4 * (Has(Optional::Experience) + Has(Optional::GoldOnPerson) + Has(Optional::GoldInStash)) + 2;
}

Bytes SaveFile::Build() const {
  const auto optional = [this](Bytes& out, Optional field) {
    if (Has(field)) PutLE(out, optional_[static_cast<std::size_t>(field)], 4);
  };
  Bytes out(header_.begin(), header_.end());
  optional(out, Optional::StatPoints);
  optional(out, Optional::SkillPoints);
  out.insert(out.end(), vitals_.begin(), vitals_.end());
  optional(out, Optional::Experience);
  optional(out, Optional::GoldOnPerson);
  optional(out, Optional::GoldInStash);
  out.insert(out.end(), std::begin(SkillsTag), std::end(SkillsTag));
  out.insert(out.end(), skills_.begin(), skills_.end());
  out.insert(out.end(), std::begin(ItemsTag), std::end(ItemsTag));
  // A count given through ItemCount wins even when it disagrees with the records that follow.
  PutLE(out, itemCount_.value_or(static_cast<std::uint16_t>(items_.size())), 2);
  for (const Raw& item : items_) out.insert(out.end(), item.begin(), item.end());
  out.insert(out.end(), trailing_.begin(), trailing_.end());
  return out;
}

Bytes SaveWithItems(const std::vector<Item>& items) { return SaveFile().Items(items).Build(); }

Raw RecordIn(const Bytes& file, std::size_t index) {
  const std::size_t offset = FirstItemOffset + ItemRecordSize * index;
  // Checks against the file's size and not its item count, so trailing bytes can be read as a
  // record.
  if (offset + ItemRecordSize > file.size()) throw std::out_of_range("no such item record");
  Raw raw;
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), raw.size(), raw.begin());
  return raw;
}

std::uint16_t ItemCountIn(const Bytes& file) { return static_cast<std::uint16_t>(LoadLE(file, ItemCountOffset, 2)); }

}  // namespace fixture
