/*
 * Connects a save record to the item list code: it picks the format by file version, derives the
 * character's context from the header, and decodes or replaces the record's Tail.
 */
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
  const std::uint32_t version = record.Get(v96::Header::Version);
  const ItemFormat* format = ItemFormatFor(version);
  // Comes first, because the format is dereferenced below.
  if (!format) return {std::nullopt, "the items of file version " + std::to_string(version) + " are not understood", 0};
  // Such a save has no run to decode, so it is refused with its own reason before Tail is used.
  if (record.HeaderOnly)
    return {std::nullopt, "the character has not entered a game yet, so the save has no item lists", v96::HeaderOnlySize};
  return ReadCharacterItems(record.Tail, *format, ContextOf(record));
}

void StoreItems(V96Record& record, const ItemLists& lists) { record.Tail = EncodeItemLists(lists); }

}  // namespace model::items
