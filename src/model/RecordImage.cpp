#include "RecordImage.h"

#include <algorithm>

namespace model {

namespace {

// Records not read yet came from a save or an image, which hold no such values.
std::vector<ItemFileValues> ItemValuesOf(const CharacterRecord& record) {
  std::vector<ItemFileValues> values;
  if (record.StoredItems().Unread()) return values;
  for (std::size_t i = 0; i < record.Items().size(); ++i) {
    const DiabloItem& item = *record.Items()[i];
    if (item.Rows != 0 || item.Columns != 0 || !item.Description.empty())
      values.push_back({i, item.Rows, item.Columns, item.Description});
  }
  return values;
}

// Compares what is written with the chunks expected there; the first
// difference fails the write, which ends the writing.
class ChunkComparer final : public ByteSink {
 public:
  explicit ChunkComparer(const ChunkedBytes& expected) : expected_(expected) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    while (!bytes.empty()) {
      if (compared_ >= expected_.size()) return false;
      const std::span<const std::uint8_t> chunk = expected_.Chunk(compared_ / ChunkedBytes::ChunkSize);
      const std::span<const std::uint8_t> rest = chunk.subspan(compared_ % ChunkedBytes::ChunkSize);
      const std::size_t taken = std::min(rest.size(), bytes.size());
      if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken), rest.begin())) return false;
      compared_ += taken;
      bytes = bytes.subspan(taken);
    }
    return true;
  }
  // Where the bytes stand as they stand in the chunks expected, a chunk the
  // two share is equal without a look.
  bool WriteShared(const ChunkedBytes& from, std::size_t offset, std::size_t length) override {
    if (offset != compared_ || offset > from.size() || length > from.size() - offset)
      return ByteSink::WriteShared(from, offset, length);
    while (length > 0) {
      const std::span<const std::uint8_t> piece = from.PieceAt(offset, length);
      if (from.SharesChunk(expected_, offset / ChunkedBytes::ChunkSize) && compared_ + piece.size() <= expected_.size())
        compared_ += piece.size();
      else if (!Write(piece))
        return false;
      offset += piece.size();
      length -= piece.size();
    }
    return true;
  }
  bool AllCompared() const { return compared_ == expected_.size(); }

 private:
  const ChunkedBytes& expected_;
  std::size_t compared_ = 0;
};

}  // namespace

bool WritesAs(const CharacterRecord& record, const ChunkedBytes& bytes) {
  ChunkComparer comparer(bytes);
  return WriteCharacterRecord(record, comparer) == WriteResult::Ok && comparer.AllCompared();
}

RecordImage ImageOf(const CharacterRecord& record, const ChunkedBytes* neighbour) {
  if (neighbour && WritesAs(record, *neighbour)) return {*neighbour, ItemValuesOf(record)};
  ChunkWriter writer(neighbour);
  WriteCharacterRecord(record, writer);
  return {writer.Take(), ItemValuesOf(record)};
}

RecordImage ImageOf(const CharacterRecord& record, std::span<const std::uint8_t> bytes,
                    const ChunkedBytes* neighbour) {
  return {ChunkedBytes(bytes, neighbour), ItemValuesOf(record)};
}

void ReadImage(const RecordImage& image, CharacterRecord& record) {
  ReadCharacterRecord(image.Bytes, record);
  // Only an image with such values asks for the records (and so reads them).
  for (const ItemFileValues& values : image.ItemValues) {
    if (values.Index >= record.Items().size()) break;
    DiabloItem& item = *record.Items()[values.Index];
    item.Rows = values.Rows;
    item.Columns = values.Columns;
    item.Description = values.Description;
  }
}

}  // namespace model
