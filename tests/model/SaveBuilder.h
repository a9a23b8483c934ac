/*
 * Builds the input for the tests and carries records in and out of the model. A test chains
 * setters on SaveBuilder, calls Build for the file bytes, turns them into a record with Read and
 * back into bytes with Write, which should give the same file again. The flags decide which
 * optional fields Build writes, so flags and layout agree as long as they are set through Flags.
 * FailingSink takes the place of the memory sink where a write has to break off part way.
 */
#pragma once
// Test fixtures: a save file assembled field by field, a sink that fails after
// a given number of bytes, and small byte helpers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "model/ByteStream.h"
#include "model/CharacterRecord.h"

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

// Takes ints so that characters and numbers can be mixed in one list; each value keeps its low
// eight bits.
inline Bytes ByteList(std::initializer_list<int> values) {
  Bytes bytes;
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return bytes;
}

// Lowest byte first: 0x0102 with width 2 gives 02 01. The width may be at most 4, because a shift
// by 32 is undefined for a 32-bit value.
inline void PutLE(Bytes& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The range is not checked: offset + count must not go past the end of the bytes.
inline Bytes Slice(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t count) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// A recognisable item record: no two items or bytes alike.
inline std::array<std::uint8_t, model::ItemRecordSize> ItemBytes(int index) {
  std::array<std::uint8_t, model::ItemRecordSize> raw{};
  // Item 0 starts 40 43 46 and item 1 starts 5D 60 63, so an item read from the wrong place is
  // noticed.
  for (std::size_t j = 0; j < raw.size(); ++j) raw[j] = static_cast<std::uint8_t>(0x40 + index * 29 + j * 3);
  return raw;
}

// The five bits that Build tests for its optional fields, together 0xE03000; in the header they
// stand as 00 30 E0 00 from byte 561.
inline constexpr std::uint32_t AllPresenceBits = (1u << 12) | (1u << 13) | (1u << 21) | (1u << 22) | (1u << 23);

// A save file in file order. The optional fields are written exactly when the
// builder's StatFlags announce them; every uninterpreted byte carries a pattern.
class SaveBuilder {
 public:
  SaveBuilder() {
    for (std::size_t i = 0; i < header_.size(); ++i) header_[i] = static_cast<std::uint8_t>(i * 7 + 3);
    for (std::size_t i = 0; i < vitals_.size(); ++i) vitals_[i] = static_cast<std::uint8_t>(0x90 + i);
    for (std::size_t i = 0; i < skills_.size(); ++i) skills_[i] = static_cast<std::uint8_t>(i + 1);
    // Must come after the header pattern, which also fills bytes 561 to 564 and would otherwise
    // announce optional fields that Build leaves out.
    Flags(0);
  }

  // Sets StatFlags; bits outside the five presence bits are kept as given.
  SaveBuilder& Flags(std::uint32_t flags) {
    flags_ = flags;
    for (int i = 0; i < 4; ++i) header_[561 + i] = static_cast<std::uint8_t>(flags >> (8 * i));
    return *this;
  }
  // Changes the header alone. For bytes 561 to 564 use Flags, or Build will still go by the old
  // flags_.
  SaveBuilder& HeaderByte(std::size_t offset, std::uint8_t value) {
    header_[offset] = value;
    return *this;
  }
  SaveBuilder& StatPoints(std::int32_t v) { return Set(statPoints_, v); }
  SaveBuilder& SkillPoints(std::int32_t v) { return Set(skillPoints_, v); }
  SaveBuilder& Experience(std::uint32_t v) { return Set(experience_, v); }
  SaveBuilder& GoldOnPerson(std::int32_t v) { return Set(goldOnPerson_, v); }
  SaveBuilder& GoldInStash(std::int32_t v) { return Set(goldInStash_, v); }
  // The count is written as given and does not follow Items, so a file can announce more or fewer
  // items than it holds. Unless set it is 0x0102, that is 258.
  SaveBuilder& ItemCount(std::uint16_t v) {
    itemCount_ = v;
    return *this;
  }
  // Adds to the items already there, and numbers from 0 again on a second call.
  SaveBuilder& Items(int count) {
    for (int i = 0; i < count; ++i) items_.push_back(ItemBytes(i));
    return *this;
  }
  SaveBuilder& Trailing(Bytes bytes) {
    trailing_ = std::move(bytes);
    return *this;
  }

  Bytes Build() const {
    Bytes out(header_.begin(), header_.end());
    Optional(out, 12, static_cast<std::uint32_t>(statPoints_));
    Optional(out, 13, static_cast<std::uint32_t>(skillPoints_));
    out.insert(out.end(), vitals_.begin(), vitals_.end());
    Optional(out, 21, experience_);
    Optional(out, 22, static_cast<std::uint32_t>(goldOnPerson_));
    Optional(out, 23, static_cast<std::uint32_t>(goldInStash_));
    out.insert(out.end(), {0xE1, 0xE2});  // SkillsTag
    out.insert(out.end(), skills_.begin(), skills_.end());
    out.insert(out.end(), {0xE3, 0xE4});  // ItemsTag
    PutLE(out, itemCount_, 2);
    for (const auto& item : items_) out.insert(out.end(), item.begin(), item.end());
    out.insert(out.end(), trailing_.begin(), trailing_.end());
    return out;
  }

 private:
  template <typename T>
  SaveBuilder& Set(T& field, T value) {
    field = value;
    return *this;
  }
  void Optional(Bytes& out, int bit, std::uint32_t value) const {
    if ((flags_ >> bit) & 1u) PutLE(out, value, 4);
  }

  std::array<std::uint8_t, model::HeaderSize> header_{};
  std::uint32_t flags_ = 0;
  // The default values have four different bytes each, so that a swapped field or a wrong byte
  // order shows up in a test.
  std::int32_t statPoints_ = 0x0A0B0C0D;
  std::int32_t skillPoints_ = 0x1A1B1C1D;
  std::uint32_t experience_ = 0x2A2B2C2D;
  std::int32_t goldOnPerson_ = 0x3A3B3C3D;
  std::int32_t goldInStash_ = 0x4A4B4C4D;
  std::array<std::uint8_t, model::VitalsSize> vitals_{};
  std::array<std::uint8_t, model::SkillCount> skills_{};
  std::uint16_t itemCount_ = 0x0102;
  std::vector<std::array<std::uint8_t, model::ItemRecordSize>> items_;
  Bytes trailing_;
};

inline model::CharacterRecord Read(std::span<const std::uint8_t> file) {
  model::CharacterRecord record;
  model::MemorySource source(file);
  model::ReadCharacterRecord(source, record);
  return record;
}

// EXPECT_EQ marks the test as failed without leaving this helper, so the caller still gets the
// bytes written up to the error.
inline Bytes Write(const model::CharacterRecord& record) {
  model::MemorySink sink;
  EXPECT_EQ(model::WriteCharacterRecord(record, sink), model::WriteResult::Ok);
  return sink.Bytes();
}

// Accepts the first `capacity` bytes, like a disk that fills up: the write
// that crosses the limit stores what fits and fails. Counts writes attempted
// after a failure, which should never happen.
class FailingSink final : public model::ByteSink {
 public:
  explicit FailingSink(std::size_t capacity) : capacity_(capacity) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    if (failed_) ++writesAfterFailure_;
    // Cannot go below zero, since no more than the room left is ever stored. With a capacity of
    // 10, two writes of 6 bytes store 6 and then 4, and the second returns false; a write that
    // fills the sink exactly succeeds.
    const std::size_t room = capacity_ - written_.size();
    const std::size_t taken = std::min(room, bytes.size());
    written_.insert(written_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    failed_ = failed_ || taken < bytes.size();
    return taken == bytes.size();
  }
  const Bytes& Written() const { return written_; }
  int WritesAfterFailure() const { return writesAfterFailure_; }

 private:
  std::size_t capacity_;
  Bytes written_;
  bool failed_ = false;
  int writesAfterFailure_ = 0;
};

}  // namespace fixture
