#include "CharacterRecord.h"

#include <algorithm>
#include <array>
#include <optional>

namespace model {
namespace {

// Each presence boolean and the StatFlags bit that announces its field.
struct PresenceBit {
  bool CharacterRecord::*Present;
  int Bit;
};

constexpr std::array<PresenceBit, 5> PresenceBits{{
    {&CharacterRecord::HasStatPoints, StatFlagBit::StatPoints},
    {&CharacterRecord::HasSkillPoints, StatFlagBit::SkillPoints},
    {&CharacterRecord::HasExperience, StatFlagBit::Experience},
    {&CharacterRecord::HasGoldOnPerson, StatFlagBit::GoldOnPerson},
    {&CharacterRecord::HasGoldInStash, StatFlagBit::GoldInStash},
}};

// The body between the header and the item records, in file order. Reading,
// writing and sizing all walk this one list, so they cannot disagree.
template <typename Record, typename Visitor>
void VisitBody(Record& record, Visitor& visit) {
  visit.Optional(record.HasStatPoints, record.StatPoints);
  visit.Optional(record.HasSkillPoints, record.SkillPoints);
  visit.Bytes(record.VitalsBlock);
  visit.Optional(record.HasExperience, record.Experience);
  visit.Optional(record.HasGoldOnPerson, record.GoldOnPerson);
  visit.Optional(record.HasGoldInStash, record.GoldInStash);
  visit.Bytes(record.SkillsTag);
  visit.Bytes(record.SkillLevels);
  visit.Bytes(record.ItemsTag);
  visit.Number(record.ItemCount);
}

static_assert(MaxBodySize == PresenceBits.size() * 4 + VitalsSize + 2 + SkillCount + 2 + sizeof(std::uint16_t));

struct BodySizer {
  std::size_t Size = 0;
  template <typename T>
  void Optional(bool present, const T&) { Size += present ? sizeof(T) : 0; }
  template <std::size_t N>
  void Bytes(const std::array<std::uint8_t, N>&) { Size += N; }
  template <typename T>
  void Number(const T&) { Size += sizeof(T); }
};

struct BodyDecoder {
  std::span<const std::uint8_t> In;
  std::size_t Offset = 0;
  template <typename T>
  void Optional(bool present, T& value) {
    value = 0;
    if (present) Number(value);
  }
  template <std::size_t N>
  void Bytes(std::array<std::uint8_t, N>& into) {
    std::copy_n(In.begin() + static_cast<std::ptrdiff_t>(Offset), N, into.begin());
    Offset += N;
  }
  template <typename T>
  void Number(T& value) {
    value = LoadLE<T>(In, Offset);
    Offset += sizeof(T);
  }
};

struct BodyEncoder {
  std::span<std::uint8_t> Out;
  std::size_t Offset = 0;
  template <typename T>
  void Optional(bool present, T value) {
    if (present) Number(value);
  }
  template <std::size_t N>
  void Bytes(const std::array<std::uint8_t, N>& from) {
    std::copy(from.begin(), from.end(), Out.begin() + static_cast<std::ptrdiff_t>(Offset));
    Offset += N;
  }
  template <typename T>
  void Number(T value) {
    StoreLE<T>(Out, Offset, value);
    Offset += sizeof(T);
  }
};

// Gathers the many small pieces after the header into runs, so that a save
// goes out in a few writes. Once a write fails, nothing more is written.
class RunWriter {
 public:
  explicit RunWriter(ByteSink& sink) : sink_(sink) {}

  void Append(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty() && ok_) {
      const std::size_t count = std::min(bytes.size(), run_.size() - used_);
      std::copy_n(bytes.begin(), count, run_.begin() + static_cast<std::ptrdiff_t>(used_));
      used_ += count;
      bytes = bytes.subspan(count);
      if (used_ == run_.size()) Flush();
    }
  }

  // Item records are most of a save; a copy of known size is far cheaper than a general one.
  void Append(const std::array<std::uint8_t, ItemRecordSize>& record) {
    if (run_.size() - used_ < record.size()) return Append(std::span(record));
    std::copy_n(record.begin(), record.size(), run_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += record.size();
    if (used_ == run_.size()) Flush();
  }

  // Chunks go to the sink as chunks, so that a sink of chunks can take or pass them unlooked.
  void Append(const ChunkedBytes& from, std::size_t offset, std::size_t length) {
    Flush();
    if (ok_) ok_ = sink_.WriteShared(from, offset, length);
  }

  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  void Flush() {
    if (ok_ && used_ != 0) ok_ = sink_.Write(std::span(run_).first(used_));
    used_ = 0;
  }

  ByteSink& sink_;
  std::array<std::uint8_t, 4096> run_;
  std::size_t used_ = 0;
  bool ok_ = true;
};

std::size_t BodySize(const CharacterRecord& record) {
  BodySizer sizer;
  VisitBody(record, sizer);
  return sizer.Size;
}

// Items are asked for in runs of whole records; a short run is the end of the file.
constexpr std::size_t ItemsPerRead = 64;

void ReadItems(ByteSource& source, CharacterRecord& record) {
  std::array<std::uint8_t, ItemsPerRead * ItemRecordSize> run;
  ItemRecords::Records items;
  items.reserve(record.ItemCount);  // a good guess at the records that follow
  for (;;) {
    const std::size_t delivered = source.Read(run);
    const std::size_t whole = delivered / ItemRecordSize;
    for (std::size_t i = 0; i < whole; ++i) {
      auto item = std::make_unique<DiabloItem>();
      std::copy_n(run.begin() + static_cast<std::ptrdiff_t>(i * ItemRecordSize), ItemRecordSize,
                  item->Raw.begin());
      items.push_back(std::move(item));
    }
    if (delivered < run.size()) {
      const auto rest = run.begin() + static_cast<std::ptrdiff_t>(whole * ItemRecordSize);
      record.TrailingBytes.assign(rest, run.begin() + static_cast<std::ptrdiff_t>(delivered));
      record.SetStoredItems(ItemRecords(std::move(items)));
      return;
    }
  }
}

// The header and the body before the items; returns where the items start.
std::size_t ReadHeaderAndBody(ByteSource& source, CharacterRecord& record) {
  source.Read(record.Header);
  const std::uint32_t flags = record.Get(Header::StatFlags);
  for (const PresenceBit& presence : PresenceBits)
    record.*presence.Present = ((flags >> presence.Bit) & 1u) != 0;

  std::array<std::uint8_t, MaxBodySize> body{};
  const std::size_t bodySize = BodySize(record);
  source.Read(std::span(body).first(bodySize));
  BodyDecoder decoder{body};
  VisitBody(record, decoder);
  return HeaderSize + bodySize;
}

}  // namespace

void ReadCharacterRecord(ByteSource& source, CharacterRecord& record) {
  ReadHeaderAndBody(source, record);
  ReadItems(source, record);
}

void ReadCharacterRecord(const ChunkedBytes& bytes, CharacterRecord& record) {
  ChunkSource head(bytes);
  const std::size_t itemsStart = ReadHeaderAndBody(head, record);
  const std::size_t after = bytes.size() > itemsStart ? bytes.size() - itemsStart : 0;
  const std::size_t count = after / ItemRecordSize;
  record.TrailingBytes.resize(after % ItemRecordSize);
  ChunkSource trailing(bytes, itemsStart + count * ItemRecordSize);
  trailing.Read(record.TrailingBytes);
  record.SetStoredItems(ItemRecords(bytes, itemsStart, count));
}

WriteResult WriteCharacterRecord(const CharacterRecord& record, ByteSink& sink) {
  if (!sink.Write(record.Header)) return WriteResult::HeaderFailure;

  std::array<std::uint8_t, MaxBodySize> body;
  BodyEncoder encoder{body};
  VisitBody(record, encoder);

  RunWriter writer(sink);
  writer.Append(std::span(body).first(encoder.Offset));
  if (const std::optional<ItemRecords::Run> unread = record.StoredItems().Unread())
    writer.Append(unread->Bytes, unread->Offset, unread->Length());
  else
    for (const auto& item : record.Items()) writer.Append(item->Raw);
  writer.Append(record.TrailingBytes);
  return writer.Finish() ? WriteResult::Ok : WriteResult::RecordFailure;
}

namespace {

// Appends to a buffer reserved to the record's size, so encoding never reallocates.
class ReservedSink final : public ByteSink {
 public:
  explicit ReservedSink(std::size_t size) { bytes_.reserve(size); }
// GCC 12 sees an overflow on the reallocating path of this insert when the
// vector starts empty (a known false positive of -Wstringop-overflow).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
  bool Write(std::span<const std::uint8_t> bytes) override {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());  // no clearing of bytes about to be written
    return true;
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Compares what is written with the bytes expected there; the first
// difference fails the write, which ends the writing.
class ComparingSink final : public ByteSink {
 public:
  explicit ComparingSink(std::span<const std::uint8_t> expected) : expected_(expected) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    if (bytes.size() > expected_.size() - compared_ ||
        !std::equal(bytes.begin(), bytes.end(), expected_.begin() + static_cast<std::ptrdiff_t>(compared_)))
      return false;
    compared_ += bytes.size();
    return true;
  }

 private:
  std::span<const std::uint8_t> expected_;
  std::size_t compared_ = 0;
};

std::size_t EncodedSize(const CharacterRecord& record) {
  return HeaderSize + BodySize(record) + record.StoredItems().size() * ItemRecordSize + record.TrailingBytes.size();
}

}  // namespace

std::vector<std::uint8_t> EncodeCharacterRecord(const CharacterRecord& record) {
  ReservedSink sink(EncodedSize(record));
  WriteCharacterRecord(record, sink);
  return sink.Take();
}

bool WritesAs(const CharacterRecord& record, std::span<const std::uint8_t> bytes) {
  if (EncodedSize(record) != bytes.size()) return false;
  ComparingSink sink(bytes);
  return WriteCharacterRecord(record, sink) == WriteResult::Ok;
}

void SyncStatFlags(CharacterRecord& record) {
  std::uint32_t flags = record.Get(Header::StatFlags);
  for (const PresenceBit& presence : PresenceBits) {
    const std::uint32_t bit = 1u << presence.Bit;
    flags = record.*presence.Present ? (flags | bit) : (flags & ~bit);
  }
  record.Set(Header::StatFlags, flags);
}

}  // namespace model
