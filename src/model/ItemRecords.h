#pragma once
// A first-release record's items, held the cheapest way that serves: as the
// bytes they were read from, a run of chunks shared with the image they came
// in, until something asks for them as records. Most changes (a stat, a
// quest) never touch an item, so a window of a large save holds each item
// once, in the image's chunks, and writing or comparing the record takes
// those chunks as they are.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ChunkedBytes.h"
#include "DiabloItem.h"

namespace model {

class ItemRecords {
 public:
  // Owned records with stable addresses: the item editor keeps pointers to them.
  using Records = std::vector<std::unique_ptr<DiabloItem>>;

  // Where records not read yet stand: `Count` whole records from `Offset` in `Bytes`.
  struct Run {
    const ChunkedBytes& Bytes;
    std::size_t Offset;
    std::size_t Count;
    std::size_t Length() const { return Count * ItemRecordSize; }
  };

  ItemRecords() = default;
  explicit ItemRecords(Records records) : records_(std::move(records)) {}
  // `count` records from `offset` in `bytes`, left unread; the chunks are shared, not copied.
  ItemRecords(ChunkedBytes bytes, std::size_t offset, std::size_t count);
  // A moved-from list is empty, not a run over chunks it no longer holds.
  ItemRecords(ItemRecords&& other) noexcept
      : unread_(std::exchange(other.unread_, std::nullopt)), records_(std::move(other.records_)) {}
  ItemRecords& operator=(ItemRecords&& other) noexcept {
    if (this == &other) return *this;
    unread_ = std::exchange(other.unread_, std::nullopt);
    records_ = std::move(other.records_);
    return *this;
  }

  std::size_t size() const { return unread_ ? unread_->Count : records_.size(); }
  // The run of bytes the records are still kept as, or nothing once they are records.
  std::optional<Run> Unread() const;

  // The records, read from their bytes on first use; from then on they stay
  // put until changed. Reading changes no byte of the record, so a const
  // record reads them too.
  Records& Read();
  const Records& Read() const;

 private:
  struct Bytes {
    ChunkedBytes Chunks;
    std::size_t Offset;
    std::size_t Count;
  };
  void ReadOnce() const;

  mutable std::optional<Bytes> unread_;
  mutable Records records_;
};

}  // namespace model
