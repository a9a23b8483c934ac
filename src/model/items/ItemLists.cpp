/*
 * Reads a character's item run or a whole shared stash into lists, and writes such lists back as
 * bytes. One Walk holds the read position, which moves forward over tags, counts and records.
 * Whatever is out of place throws a Stop, which Guarded turns into a reason and a file offset; the
 * half-built lists are dropped, so a caller gets the whole result or none. The encoder must keep
 * the same section order as the reader, because a character's sections carry no lengths.
 */
#include "ItemLists.h"

#include <array>
#include <cstdio>

#include "ItemReader.h"
#include "model/ByteOrder.h"

namespace model::items {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tag = std::array<std::uint8_t, 2>;

constexpr Tag ListTag{'J', 'M'};
constexpr Tag MercenaryTag{'j', 'f'};
constexpr Tag GolemTag{'k', 'f'};
constexpr std::size_t CorpseHeadSize = 12;
constexpr std::size_t TabHeadSize = 64;
constexpr std::size_t TabVersionAt = 8;
constexpr std::size_t TabSizeAt = 16;
constexpr std::uint32_t TabSignature = 0xAA55AA55;  // the bytes 55 AA 55 AA

// Reason already speaks in file offsets, while At counts from the start of the run until Guarded
// converts it.
struct Stop {
  std::string Reason;
  std::size_t At;  // in the run
};

std::string Hex(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    // Room for a space, two digits and the terminator.
    char two[4];
    std::snprintf(two, sizeof two, "%s%02X", text.empty() ? "" : " ", byte);
    text += two;
  }
  return text;
}

// Walks a run of lists from its first byte, refusing at the first thing
// that is not where it must be.
class Walk {
 public:
  // `base` is where the run starts in the file: position 20 of a run with base 700 is reported as
  // byte 720. The format is held by reference and must outlive the walk.
  Walk(std::span<const std::uint8_t> run, const ItemFormat& format, std::size_t base)
      : run_(run), format_(format), base_(base) {}

  std::size_t At() const { return at_; }
  std::size_t Left() const { return run_.size() - at_; }
  std::size_t FileByte(std::size_t at) const { return base_ + at; }

  void ExpectTag(const Tag& tag, const std::string& what) {
    const std::string name{static_cast<char>(tag[0]), static_cast<char>(tag[1])};
    if (Left() < tag.size())
      throw Stop{what + " should open with " + name + " at byte " + std::to_string(FileByte(at_)) +
                     ", where the file ends",
                 at_};
    const auto found = run_.subspan(at_, tag.size());
    if (found[0] != tag[0] || found[1] != tag[1])
      throw Stop{what + " should open with " + name + " at byte " + std::to_string(FileByte(at_)) +
                     ", which holds " + Hex(found),
                 at_};
    // The position moves after a match, so a failed tag is reported at its own first byte.
    at_ += tag.size();
  }

  Bytes TakeBytes(std::size_t size, const std::string& what) {
    if (Left() < size)
      throw Stop{what + " at byte " + std::to_string(FileByte(at_)) + " runs past the end of the file", at_};
    Bytes bytes(run_.begin() + static_cast<std::ptrdiff_t>(at_),
                run_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return bytes;
  }

  std::uint16_t TakeCount(const std::string& what) {
    const Bytes two = TakeBytes(2, what + "'s count");
    return LoadLE<std::uint16_t>(two, 0);
  }

  // `end` is where the item's list must stop, and the reader sees no byte beyond it. The position
  // must not be past `end`, or the subtraction would wrap around.
  void TakeItem(ItemList& list, std::size_t end) {
    const std::size_t start = at_;
    ItemRead read = ReadItem(run_.subspan(at_, end - at_), format_);
    const std::string which = "item " + std::to_string(list.Items.size() + 1) + " of " + ListName(list);
    if (!read.Read) {
      // FailedAt counts from the item's first byte. Zero means the item's own record failed; a
      // larger value is the start of a record socketed in it.
      const std::size_t failed = start + read.FailedAt;
      const std::string part = read.FailedAt == 0 ? which : "a socketed record of " + which;
      // The reader was given a slice, so running out of bytes before the run ends means the tab is
      // too short, not the file.
      if (end < run_.size() && read.Reason == PastTheEnd) read.Reason = "it runs past the end of its tab";
      throw Stop{part + ", starting at byte " + std::to_string(FileByte(failed)) + ", cannot be read: " + read.Reason,
                 failed};
    }
    at_ += read.Size;
    list.Items.push_back(std::move(read.Read));
  }

  void TakeList(ItemList& list, std::size_t end) {
    const std::string what = ListName(list);
    ExpectTag(ListTag, what);
    const std::uint16_t count = TakeCount(what);
    // The count covers top-level items. Their socketed records are consumed by the same ReadItem
    // call, so they take no turn of this loop.
    for (std::uint16_t i = 0; i < count; ++i) TakeItem(list, end);
  }


 private:
  std::span<const std::uint8_t> run_;
  const ItemFormat& format_;
  std::size_t base_;
  std::size_t at_ = 0;
};

ItemList NewList(ListKind kind, int index = 0) {
  ItemList list;
  list.Kind = kind;
  list.Index = index;
  return list;
}

// The first record of a kind no real file of this version has shown.
std::string UnseenKind(const ItemLists& lists) {
  for (const ItemList& list : lists.Lists) {
    // An item in the golem list counts as unseen whatever its own facts say.
    if (list.Kind == ListKind::Golem && !list.Items.empty()) return "an iron golem item";
    for (const auto& item : list.Items) {
      if (!item->Facts.Unseen.empty()) return item->Facts.Unseen;
      for (const auto& socketed : item->Socketed)
        if (!socketed->Facts.Unseen.empty()) return socketed->Facts.Unseen;
    }
  }
  return {};
}

void NoteEditRefusal(ItemLists& lists) {
  if (!lists.Format->UnseenKindsBlockEdits) return;
  const std::string kind = UnseenKind(lists);
  if (!kind.empty())
    lists.EditRefusal = "This file holds " + kind + ", which no real file of version " +
                        std::to_string(lists.Format->FileVersion) + " has shown, so its items are not edited";
}

// No section says how long it is, so the context flags must be right. If HasMercenary is false but
// a list follows the jf tag, the walk finds JM where it expects kf and stops.
void TakeCharacterLists(Walk& walk, ItemLists& lists, const CharacterContext& context, std::size_t end) {
  const ItemFormat& format = *lists.Format;
  lists.Lists.push_back(NewList(ListKind::Player));
  walk.TakeList(lists.Lists.back(), end);

  walk.ExpectTag(ListTag, "the corpse list");
  const std::uint16_t corpses = walk.TakeCount("the corpse list");
  // A count of 0 is accepted in versions whose corpse layout is unknown, as there is then nothing
  // to decode.
  if (corpses > 0 && !format.CorpsesKnown)
    throw Stop{"the character has a corpse, and a corpse's layout in file version " +
                   std::to_string(format.FileVersion) + " is not known",
               walk.At()};
  for (int i = 0; i < corpses; ++i) {
    ItemList corpse = NewList(ListKind::Corpse, i);
    corpse.Head = walk.TakeBytes(CorpseHeadSize, "corpse " + std::to_string(i + 1));
    walk.TakeList(corpse, end);
    lists.Lists.push_back(std::move(corpse));
  }
  if (!context.Expansion) return;

  walk.ExpectTag(MercenaryTag, "the mercenary section");
  if (context.HasMercenary) {
    lists.Lists.push_back(NewList(ListKind::Mercenary));
    walk.TakeList(lists.Lists.back(), end);
  }
  walk.ExpectTag(GolemTag, "the iron golem section");
  const Bytes golem = walk.TakeBytes(1, "the iron golem byte");
  // Added even when the byte turns out to be 0. The encoder writes the golem byte while visiting
  // this list, so without it the kf tag would be followed by no byte.
  lists.Lists.push_back(NewList(ListKind::Golem));
  // The byte has already been taken, so its own position is one back.
  if (golem[0] > 1)
    throw Stop{"the iron golem byte holds " + std::to_string(golem[0]) + " where 0 or 1 must be", walk.At() - 1};
  // A golem's item follows the byte directly, without a JM tag or a count, so TakeList would not
  // fit here.
  if (golem[0] == 1) walk.TakeItem(lists.Lists.back(), end);
}

// Calls `body` and catches a Stop, but lets other exceptions through. `walk` is the one that
// `body` advances, and it supplies the base for the file offset.
template <typename Body>
ItemListsRead Guarded(const Walk& walk, Body body) {
  try {
    return {body(), {}, 0};
  } catch (const Stop& stop) {
    return {std::nullopt, stop.Reason, walk.FileByte(stop.At)};
  }
}

void AppendList(Bytes& out, const ItemList& list) {
  out.insert(out.end(), ListTag.begin(), ListTag.end());
  const std::size_t at = out.size();
  out.resize(at + 2);
  // Socketed records are written but not counted: one item with two filled sockets gives a count
  // of 1 and three records.
  StoreLE<std::uint16_t>(out, at, static_cast<std::uint16_t>(list.Items.size()));
  for (const auto& item : list.Items) {
    const Bytes records = RecordsOf(*item);
    out.insert(out.end(), records.begin(), records.end());
  }
}

void AppendTag(Bytes& out, const Tag& tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::string ListName(const ItemList& list) {
  switch (list.Kind) {
    case ListKind::Player: return "the player's list";
    case ListKind::Corpse: return "corpse " + std::to_string(list.Index + 1);
    case ListKind::Mercenary: return "the mercenary's list";
    case ListKind::Golem: return "the iron golem";
    case ListKind::StashTab: return "stash tab " + std::to_string(list.Index + 1);
  }
  return {};
}

ItemListsRead ReadCharacterItems(std::span<const std::uint8_t> run, const ItemFormat& format,
                                 const CharacterContext& context) {
  Walk walk(run, format, context.RunOffset);
  return Guarded(walk, [&] {
    ItemLists lists;
    lists.Format = &format;
    lists.Kind = ItemFileKind::Character;
    lists.Expansion = context.Expansion;
    TakeCharacterLists(walk, lists, context, run.size());
    if (walk.Left() > 0) {
      // Without BytesAfterLists, leftover bytes suggest that the walk went wrong, so the read is
      // refused rather than dropping them on the next write.
      if (!format.BytesAfterLists)
        throw Stop{"the file goes on for " + std::to_string(walk.Left()) + " bytes after its last list", walk.At()};
      lists.After = walk.TakeBytes(walk.Left(), "the bytes after the lists");
    }
    NoteEditRefusal(lists);
    return lists;
  });
}

ItemListsRead ReadSharedStash(std::span<const std::uint8_t> file) {
  // The format is only known once the first tab's version is read.
  const ItemFormat* format = nullptr;
  if (file.size() >= TabHeadSize) format = ItemFormatFor(LoadLE<std::uint32_t>(file, TabVersionAt));
  // Lets the Walk be built when the version is unknown or the header is cut short. No item is read
  // with it, because the loop stops on a null format first.
  static const ItemFormat& Fallback = *ItemFormatFor(99);
  Walk walk(file, format ? *format : Fallback, 0);
  return Guarded(walk, [&] {
    ItemLists lists;
    lists.Kind = ItemFileKind::SharedStash;
    lists.Format = format;
    // An empty file would skip the loop and reach NoteEditRefusal with a null Format.
    if (file.empty()) throw Stop{"the file is empty", 0};
    while (walk.Left() > 0) {
      const int index = static_cast<int>(lists.Lists.size());
      const std::string tab = "stash tab " + std::to_string(index + 1);
      const std::size_t start = walk.At();
      ItemList list = NewList(ListKind::StashTab, index);
      list.Head = walk.TakeBytes(TabHeadSize, tab + "'s header");
      if (LoadLE<std::uint32_t>(list.Head, 0) != TabSignature)
        throw Stop{tab + " should open with 55 AA 55 AA at byte " + std::to_string(start) + ", which holds " +
                       Hex(std::span(list.Head).first(4)),
                   start};
      const std::uint32_t version = LoadLE<std::uint32_t>(list.Head, TabVersionAt);
      // Past this check the format is not null. Version 96 is refused here because its records are
      // tagged.
      if (!format || format->RecordTag)
        throw Stop{tab + " is of file version " + std::to_string(version) + ", whose stash is not known", start};
      if (version != format->FileVersion)
        throw Stop{tab + " is of file version " + std::to_string(version) + ", the first of " +
                       std::to_string(format->FileVersion),
                   start};
      const std::uint32_t size = LoadLE<std::uint32_t>(list.Head, TabSizeAt);
      // The least size is 68: the 64-byte header, a 2-byte tag and a 2-byte count. Comparing with
      // the bytes left keeps `end` inside the file, and the lower limit keeps it from falling
      // before the first item.
      if (size < TabHeadSize + 4 || size > file.size() - start)
        throw Stop{tab + " at byte " + std::to_string(start) + " gives its size as " + std::to_string(size) +
                       ", which does not fit the file's " + std::to_string(file.size()) + " bytes",
                   start};
      const std::size_t end = start + size;
      walk.TakeList(list, end);
      // Too few items for the stated size would leave the next header to be looked for in the
      // wrong place.
      if (walk.At() != end)
        throw Stop{tab + "'s list ends at byte " + std::to_string(walk.At()) +
                       ", not at the tab's end, byte " + std::to_string(end),
                   walk.At()};
      lists.Lists.push_back(std::move(list));
    }
    NoteEditRefusal(lists);
    return lists;
  });
}

std::vector<std::uint8_t> EncodeItemLists(const ItemLists& lists) {
  Bytes out;
  if (lists.Kind == ItemFileKind::SharedStash) {
    for (const ItemList& tab : lists.Lists) {
      const std::size_t start = out.size();
      out.insert(out.end(), tab.Head.begin(), tab.Head.end());
      AppendList(out, tab);
      // The size can be filled in once the list is written, and it counts from the tab's first
      // byte. A header, the 4 bytes before the items and 30 bytes of records give 98.
      StoreLE<std::uint32_t>(out, start + TabSizeAt, static_cast<std::uint32_t>(out.size() - start));
    }
    return out;
  }
  // The lists in the file's order, whatever order they are held in.
  auto each = [&](ListKind kind, auto append) {
    for (const ItemList& list : lists.Lists)
      if (list.Kind == kind) append(list);
  };
  each(ListKind::Player, [&](const ItemList& list) { AppendList(out, list); });
  std::uint16_t corpses = 0;
  // The corpse count stands before the corpses, so they are counted in a pass of their own.
  each(ListKind::Corpse, [&](const ItemList&) { ++corpses; });
  AppendTag(out, ListTag);
  out.resize(out.size() + 2);
  StoreLE<std::uint16_t>(out, out.size() - 2, corpses);
  each(ListKind::Corpse, [&](const ItemList& list) {
    out.insert(out.end(), list.Head.begin(), list.Head.end());
    AppendList(out, list);
  });
  if (lists.Expansion) {
    // The tag is written even without a mercenary, since the reader expects it in every expansion
    // character.
    AppendTag(out, MercenaryTag);
    each(ListKind::Mercenary, [&](const ItemList& list) { AppendList(out, list); });
    AppendTag(out, GolemTag);
    each(ListKind::Golem, [&](const ItemList& list) {
      out.push_back(list.Items.empty() ? 0 : 1);
      for (const auto& item : list.Items) {
        const Bytes records = RecordsOf(*item);
        out.insert(out.end(), records.begin(), records.end());
      }
    });
  }
  out.insert(out.end(), lists.After.begin(), lists.After.end());
  return out;
}

std::size_t RecordCount(const ItemList& list) {
  std::size_t count = 0;
  for (const auto& item : list.Items) count += 1 + item->Socketed.size();
  return count;
}

}  // namespace model::items
