#include "ItemRecords.h"

namespace model {

ItemRecords::ItemRecords(ChunkedBytes bytes, std::size_t offset, std::size_t count) {
  if (count != 0) unread_ = Bytes{std::move(bytes), offset, count};
}

std::optional<ItemRecords::Run> ItemRecords::Unread() const {
  if (!unread_) return std::nullopt;
  return Run{unread_->Chunks, unread_->Offset, unread_->Count};
}

ItemRecords::Records& ItemRecords::Read() {
  ReadOnce();
  return records_;
}

const ItemRecords::Records& ItemRecords::Read() const {
  ReadOnce();
  return records_;
}

void ItemRecords::ReadOnce() const {
  if (!unread_) return;
  // Made aside and taken whole, so that a failed allocation leaves the items unread, not half read.
  Records records;
  records.reserve(unread_->Count);
  ChunkSource source(unread_->Chunks, unread_->Offset);
  for (std::size_t i = 0; i < unread_->Count; ++i) {
    auto item = std::make_unique<DiabloItem>();
    source.Read(item->Raw);
    records.push_back(std::move(item));
  }
  records_ = std::move(records);
  unread_.reset();  // the chunks stay with the images that share them
}

}  // namespace model
