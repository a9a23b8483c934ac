/*
 * Packs item records bit by bit, then joins the finished bytes into lists, character runs and
 * stash tabs. BuildRecord sends each field through a Sink in file order and stops early for ears
 * and simple records. Its result is whole bytes, so records in a list each start on a byte
 * boundary. Values are written as the test gives them, with no check that flags, fields and counts
 * agree.
 */
#include "ItemBitsBuilder.h"

#include <map>
#include <stdexcept>

namespace fixture::items {
namespace {

// Fills each byte from its lowest bit up, and writes each value lowest bit first. Put(5, 3) and
// then Put(1, 2) give the bits 1, 0, 1, 1, 0, which is the byte 0x0D.
class Sink {
 public:
  void Put(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i, ++count_) {
      // A new zero byte is added when the last one is full, so the unused high bits of the final
      // byte stay zero.
      if (count_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (1u << (count_ % 8)));
    }
  }
  void Put(const std::vector<Bits>& runs) {
    for (const auto& [value, width] : runs) Put(value, width);
  }
  // A string of 0 and 1 characters, first character first.
  void PutString(const std::string& bits) {
    for (const char bit : bits) Put(bit == '1', 1);
  }
  Bytes Take() { return bytes_; }

 private:
  Bytes bytes_;
  std::size_t count_ = 0;
};

// The Resurrected code table, as the brief prints it.
const std::map<char, std::string>& Strings() {
  static const std::map<char, std::string> table{
      {' ', "10"},       {'0', "11111011"}, {'1', "1111100"},  {'2', "001100"},    {'3', "1101101"},
      {'4', "11111010"}, {'5', "00010110"}, {'6', "1101111"},  {'7', "01111"},     {'8', "000100"},
      {'9', "01110"},    {'a', "11110"},    {'b', "0101"},     {'c', "01000"},     {'d', "110001"},
      {'e', "110000"},   {'f', "010011"},   {'g', "11010"},    {'h', "00011"},     {'i', "1111110"},
      {'j', "000101110"}, {'k', "010010"},  {'l', "11101"},    {'m', "01101"},     {'n', "001101"},
      {'o', "1111111"},  {'p', "11001"},    {'q', "11011001"}, {'r', "11100"},     {'s', "0010"},
      {'t', "01100"},    {'u', "00001"},    {'v', "1101110"},  {'w', "00000"},     {'x', "00111"},
      {'y', "0001010"},  {'z', "11011000"},
  };
  return table;
}

// The code is padded with spaces to four letters, so in the Resurrected layout a three-letter code
// ends with the string "10". A letter outside the table, such as a capital, makes at() throw.
void PutCode(Sink& sink, const RecordFields& fields) {
  std::string four = fields.Code;
  four.resize(4, ' ');
  for (const char letter : four) {
    if (fields.Kind == Layout::V96)
      sink.Put(static_cast<unsigned char>(letter), 8);
    else
      sink.PutString(Strings().at(letter));
  }
}

}  // namespace

Bytes BuildRecord(const RecordFields& f) {
  Sink sink;
  const bool v96 = f.Kind == Layout::V96;
  if (v96) sink.Put({{'J', 8}, {'M', 8}});
  sink.Put(f.Flags, 32);
  sink.Put(static_cast<std::uint32_t>(f.ItemVersion), v96 ? 10 : 3);
  sink.Put({{f.Location, 3}, {f.Slot, 4}, {f.X, 4}, {f.Y, 4}, {f.Store, 3}});
  // An ear has no item code. Its record ends after the name, which takes 7 bits a letter and a
  // 7-bit zero.
  if (f.Flags & EarFlag) {
    sink.Put({{1, 3}, {30, 7}});
    for (const char letter : f.Name) sink.Put(static_cast<unsigned char>(letter), 7);
    sink.Put(0, 7);
    return sink.Take();
  }
  PutCode(sink, f);
  if (f.Flags & SimpleFlag) {
    sink.Put(f.SimpleBits);
    sink.Put(static_cast<std::uint32_t>(f.OneBit), 1);
    return sink.Take();
  }
  sink.Put({{f.Filled, 3}, {f.Id, 32}, {f.Level, 7}, {f.Quality, 4}});
  // Picture and class-specific values each follow a bit that says whether they are there.
  sink.Put(f.Picture.has_value(), 1);
  if (f.Picture) sink.Put(static_cast<std::uint32_t>(*f.Picture), 3);
  sink.Put(f.ClassSpecific.has_value(), 1);
  if (f.ClassSpecific) sink.Put(static_cast<std::uint32_t>(*f.ClassSpecific), 11);
  sink.Put(f.QualityBits);
  // Written when the field has a value, whatever RunewordFlag says, so a test that wants both sets
  // both.
  if (f.Runeword) sink.Put(*f.Runeword, 16);
  if (f.Flags & PersonalisedFlag) {
    for (const char letter : f.Name) sink.Put(static_cast<unsigned char>(letter), f.NameCharBits);
    sink.Put(0, f.NameCharBits);
  }
  sink.Put(static_cast<std::uint32_t>(f.Realm), 1);
  // From here to the set mask no presence bit is written: a reader has to know from elsewhere in
  // the record, or from its tables, which of these fields exist.
  if (f.StoredDefence) sink.Put(static_cast<std::uint32_t>(*f.StoredDefence), 11);
  if (f.MaxDurability) sink.Put(static_cast<std::uint32_t>(*f.MaxDurability), 8);
  if (f.Durability) sink.Put(static_cast<std::uint32_t>(*f.Durability), 9);
  if (f.Quantity) sink.Put(static_cast<std::uint32_t>(*f.Quantity), 9);
  if (f.Sockets) sink.Put(static_cast<std::uint32_t>(*f.Sockets), 4);
  if (f.SetMask) sink.Put(static_cast<std::uint32_t>(*f.SetMask), 5);
  // The default is one empty list, which writes just the closing 511. With no lists at all not
  // even that is written.
  for (const auto& list : f.Properties) {
    sink.Put(list);
    sink.Put(511, 9);
  }
  return sink.Take();
}

RecordFields Simple(Layout layout, std::string code, int location, int x, int y, int store) {
  RecordFields fields;
  fields.Kind = layout;
  fields.Code = std::move(code);
  fields.Flags = Identified | SimpleFlag | AlwaysOne;
  // The version must fit its field: 10 bits hold 101, while the 3 bits of the Resurrected layout
  // go no higher than 7.
  fields.ItemVersion = layout == Layout::V96 ? 101 : 5;
  fields.Location = location;
  fields.X = x;
  fields.Y = y;
  fields.Store = store;
  return fields;
}

// The count is stored as given and may differ from the number of records, since socketed items
// follow their holder uncounted.
Bytes ListBytes(const std::vector<Bytes>& items, std::uint16_t count) {
  Bytes list = ByteList({'J', 'M'});
  PutLE(list, count, 2);
  for (const Bytes& item : items) list.insert(list.end(), item.begin(), item.end());
  return list;
}

Bytes BuildRun(const CharacterRun& run) {
  Bytes out = run.Player;
  out.insert(out.end(), run.Corpses.begin(), run.Corpses.end());
  // A classic character's run ends after the corpses; a mercenary or golem set on it is not
  // written.
  if (!run.Expansion) return out;
  out.push_back('j');
  out.push_back('f');
  if (run.Mercenary) out.insert(out.end(), run.Mercenary->begin(), run.Mercenary->end());
  out.push_back('k');
  out.push_back('f');
  out.push_back(run.Golem ? 1 : 0);
  if (run.Golem) out.insert(out.end(), run.Golem->begin(), run.Golem->end());
  return out;
}

Bytes StashTab(std::uint32_t fileVersion, std::uint32_t gold, const Bytes& list) {
  Bytes tab = ByteList({0x55, 0xAA, 0x55, 0xAA});
  PutLE(tab, 0x01, 4);  // the u32 whose meaning is not known
  PutLE(tab, fileVersion, 4);
  PutLE(tab, gold, 4);
  // The size covers header and list: an empty list of four bytes gives 68.
  PutLE(tab, static_cast<std::uint32_t>(64 + list.size()), 4);
  tab.resize(64, 0);
  tab.insert(tab.end(), list.begin(), list.end());
  return tab;
}

}  // namespace fixture::items
