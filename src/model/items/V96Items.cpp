#include "V96Items.h"


namespace model::items {

CharacterContext ContextOf(const V96Record& record) {
  CharacterContext context;
  context.Expansion = (record.Get(v96::Header::Status) >> v96::StatusBit::Expansion) & 1u;
  context.HasMercenary = record.Get(v96::Header::MercenarySeed) != 0;
  // Where the run starts in the file as read: the stream as read comes before it.
  context.RunOffset = v96::HeaderSize + v96::StatsTag.size() + record.StatStream.size() + v96::SkillsTag.size() +
                      v96::SkillCount;
  return context;
}

ItemListsRead ReadItems(const V96Record& record) {
  return ReadCharacterItems(record.Tail, *ItemFormatFor(v96::FileVersion), ContextOf(record));
}

void StoreItems(V96Record& record, const ItemLists& lists) { record.Tail = EncodeItemLists(lists); }

}  // namespace model::items
