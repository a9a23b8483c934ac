/*
 * Decodes bit-packed item records into ItemFacts and joins an item with the records socketed in
 * it. Every helper draws from the same forward-moving Fields cursor, so each must consume exactly
 * its own bits in stored order, or all later fields are misread. A layout that cannot be measured
 * is thrown as Unmeasurable from any depth, and ReadRecord turns that into a reason. ReadItem then
 * steps from record to record by the byte sizes ReadRecord reports.
 */
#include "ItemReader.h"

#include "ItemCodes.h"
#include "TypeCode.h"
#include "model/BitStream.h"

namespace model::items {
namespace {

constexpr int FlagBits = 32;
constexpr int NameLetters = 15;
// Defence is stored 10 too high, so 11 bits span -10 to 2037.
constexpr int DefenceBits = 11, DefenceAdd = 10;
constexpr int MaxDurabilityBits = 8;
constexpr int SocketCountBits = 4;
constexpr int SetMaskBits = 5;
constexpr int SocketedLocation = 6;
constexpr int OnGround = 3, Dropping = 5;

// Thrown by the nested readers and caught in ReadRecord, which passes Why on as the reason.
struct Unmeasurable {
  std::string Why;
};

// The fields of one record in order; running out of bits refuses it.
class Fields {
 public:
  explicit Fields(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

  std::uint32_t Take(int width) {
    const auto value = reader_.Read(width);
    if (!value) throw Unmeasurable{std::string(PastTheEnd)};
    return *value;
  }
  int TakeInt(int width) { return static_cast<int>(Take(width)); }
  bool TakeBit() { return Take(1) != 0; }
  // Still a real read, so skipped bits that run past the end refuse the record too.
  void Skip(int width) { Take(width); }
  // Counted in bits from the start of the bytes given to the constructor, which is the start of
  // the record.
  std::size_t Position() const { return reader_.BitPosition(); }
  BitReader& Reader() { return reader_; }

 private:
  BitReader reader_;
};

// Characters until a 0 character, at most 15 of them.
std::string TakeName(Fields& fields, int charBits) {
  std::string name;
  // One more round than there are letters, to leave room for the ending 0: fifteen letters end at
  // i = 15, while a sixteenth non-zero character leaves the loop and refuses the record.
  for (int i = 0; i <= NameLetters; ++i) {
    const auto letter = fields.Take(charBits);
    if (letter == 0) return name;
    name.push_back(static_cast<char>(letter));
  }
  throw Unmeasurable{"its name has no end within 15 letters"};
}

// The code as text, with bytes that are no letters in hex.
std::string Quoted(const std::string& letters) {
  std::string text = "\"";
  for (const char letter : letters) {
    if (letter >= ' ' && letter <= '~') {
      text.push_back(letter);
      continue;
    }
    constexpr char Digits[] = "0123456789ABCDEF";
    // Where char is signed, bytes from 0x80 up are negative and would index Digits out of range;
    // as unsigned, 0x9C gives \x9C.
    const auto byte = static_cast<unsigned char>(letter);
    text += std::string("\\x") + Digits[byte >> 4] + Digits[byte & 15];
  }
  return text + "\"";
}

// Keeps the first kind reported and ignores later ones, so the order of the calls decides: an item
// on the cursor that is also class-specific stays "an item on the cursor".
void Mark(ItemFacts& facts, std::string kind) {
  if (facts.Unseen.empty()) facts.Unseen = std::move(kind);
}

// Reads entries up to and including the end id 511. Each entry is a 9-bit id, then one value for
// every stat of its group, with no further ids: id 54 is followed by the values of 54, 55 and 56,
// each kept as its own property.
void TakeProperties(Fields& fields, const ItemFormat& format, ItemFacts& facts, PropertyList list, int bonus) {
  for (;;) {
    const int id = fields.TakeInt(StatIdBits);
    if (id == StatListEnd) return;
    const int group = StatGroupSize(id);
    for (int k = 0; k < group; ++k) {
      // Without a width the start of the next field is unknown, so the whole record has to be
      // refused.
      const StatWidth* width = format.Stats->Find(id + k);
      if (!width)
        throw Unmeasurable{"its property " + std::to_string(id + k) + " has no width in file version " +
                           std::to_string(format.FileVersion)};
      Property property{id + k, width->Name, 0, 0, list, bonus};
      if (group == 1 && width->ParamBits > 0) property.Param = fields.Take(width->ParamBits);
      // Widened to signed 64 bits before Add is taken off, so results below zero survive: 180
      // stored with an Add of 200 gives -20.
      property.Value = static_cast<std::int64_t>(fields.Take(width->Bits)) - width->Add;
      facts.Properties.push_back(property);
    }
  }
}

// Consumes the bits that depend on quality, which TakeExtended must have set before the call.
// Their values are dropped, but their widths decide where the next field begins.
void TakeQualityData(Fields& fields, const ItemCode& code, ItemFacts& facts) {
  switch (*facts.ItemQuality) {
    case Quality::Low:
      Mark(facts, "a low-quality item");
      fields.Skip(3);
      break;
    case Quality::Superior: fields.Skip(3); break;
    case Quality::Normal:
      if (IsTome(code)) fields.Skip(5);
      if (IsBodyPart(code)) {
        Mark(facts, "a body part");
        fields.Skip(10);
      }
      if (IsCharm(code)) {
        Mark(facts, "a normal charm");
        if (fields.TakeBit()) fields.Skip(11);
      }
      break;
    case Quality::Magic: fields.Skip(22); break;
    case Quality::Set:
    case Quality::Unique: fields.Skip(12); break;
    case Quality::Rare:
    case Quality::Crafted:
      fields.Skip(16);
      // Each of the six affixes has its own presence bit, so this case takes from 16 + 6 = 22 to
      // 16 + 6 * 12 = 88 bits.
      for (int affix = 0; affix < 6; ++affix)
        if (fields.TakeBit()) fields.Skip(11);
      break;
  }
}

// An ear has no type code in its record, so the code, name and size are filled in here and
// TakeRecord returns straight after.
void TakeEar(Fields& fields, const ItemFormat& format, ItemFacts& facts) {
  if (!format.EarsKnown)
    throw Unmeasurable{"it is an ear, whose layout in file version " + std::to_string(format.FileVersion) +
                       " is not known"};
  fields.Skip(3 + 7);  // the owner's class and level
  facts.PersonalName = TakeName(fields, 7);
  facts.Code = "ear";
  facts.Name = facts.PersonalName + "'s Ear";
  facts.Simple = true;
  if (const ItemCode* ear = FindItemCode(facts.Code)) {
    facts.Width = ear->Width;
    facts.Height = ear->Height;
  }
}

void TakeSimpleTail(Fields& fields, const ItemCode& code, ItemFacts& facts) {
  if (IsGold(code)) {
    Mark(facts, "a gold item");
    // The selecting bit is consumed first: set means a 32-bit amount, clear a 12-bit one.
    fields.Skip(fields.TakeBit() ? 32 : 12);
  }
  if (HasQuestDifficulty(code)) {
    Mark(facts, "a quest item with difficulty bits");
    fields.Skip(2);
  }
  if (fields.TakeBit()) throw Unmeasurable{"the bit after its code is set, and what follows it is not known"};
}

// Reads what follows the type code of a full record. Later fields depend on earlier ones (quality,
// flags, maximum durability), so no step can be moved.
void TakeExtended(Fields& fields, const ItemFormat& format, const ItemCode& code, ItemFacts& facts) {
  facts.SocketsFilled = fields.TakeInt(3);
  facts.Id = fields.Take(32);
  facts.ItemLevel = fields.TakeInt(7);
  const int quality = fields.TakeInt(4);
  // Checked before the cast, as four bits can hold values that Quality does not name.
  if (quality < static_cast<int>(Quality::Low) || quality > static_cast<int>(Quality::Crafted))
    throw Unmeasurable{"its quality " + std::to_string(quality) + " is not known"};
  facts.ItemQuality = static_cast<Quality>(quality);
  if (fields.TakeBit()) fields.Skip(3);  // the picture
  if (fields.TakeBit()) {                // class-specific
    Mark(facts, "a class-specific item");
    fields.Skip(11);
  }
  TakeQualityData(fields, code, facts);
  if (facts.Runeword()) facts.RunewordId = fields.Take(16);
  if (facts.Personalised()) {
    if (format.NameCharBits == 0)
      throw Unmeasurable{"it is personalised, and the name's width in file version " +
                         std::to_string(format.FileVersion) + " is not known"};
    facts.PersonalName = TakeName(fields, format.NameCharBits);
  }
  if (fields.TakeBit()) throw Unmeasurable{"its realm bit is set, and the realm data's layout is not known"};

  if (code.Table == CodeTable::Armour) facts.Defence = fields.TakeInt(DefenceBits) - DefenceAdd;
  if (code.Table != CodeTable::Misc) {
    facts.MaxDurability = fields.TakeInt(MaxDurabilityBits);
    // A maximum of 0 means no current durability is stored, so reading it anyway would eat bits of
    // the next field.
    if (*facts.MaxDurability != 0) {
      // Noted before the read moves the cursor, so it is the bit where the field starts;
      // QuantityAt below works the same way.
      facts.DurabilityAt = fields.Position();
      facts.Durability = fields.TakeInt(DurabilityBits);
    }
  }
  if (code.Stackable) {
    facts.QuantityAt = fields.Position();
    facts.Quantity = fields.TakeInt(QuantityBits);
  }
  if (facts.Socketed()) facts.SocketCount = fields.TakeInt(SocketCountBits);
  // The mask comes before the base list, but the lists it announces come after it. A mask of 5
  // (binary 00101) means two bonus lists, tagged 0 and 2, in that order.
  const int setMask = facts.ItemQuality == Quality::Set ? fields.TakeInt(SetMaskBits) : 0;
  TakeProperties(fields, format, facts, PropertyList::Base, 0);
  for (int bit = 0; bit < SetMaskBits; ++bit)
    if ((setMask >> bit) & 1) TakeProperties(fields, format, facts, PropertyList::SetBonus, bit);
  if (facts.Runeword()) TakeProperties(fields, format, facts, PropertyList::Runeword, 0);
}

ItemFacts TakeRecord(Fields& fields, const ItemFormat& format) {
  ItemFacts facts;
  if (format.RecordTag && (fields.Take(8) != 'J' || fields.Take(8) != 'M'))
    throw Unmeasurable{"it does not open with JM"};
  facts.Flags = fields.Take(FlagBits);
  facts.ItemVersion = fields.TakeInt(format.ItemVersionBits);
  facts.PlaceBitsAt = fields.Position();
  // Braces guarantee evaluation from left to right, which the bit order relies on; arguments in a
  // plain function call would not. The five fields take 18 bits.
  facts.Stored = {fields.TakeInt(3), fields.TakeInt(4), fields.TakeInt(4), fields.TakeInt(4), fields.TakeInt(3)};
  if (facts.Stored.Location == OnGround || facts.Stored.Location == Dropping)
    throw Unmeasurable{"it lies on the ground, and the layout of that place is not known"};
  facts.At = PlaceOf(facts.Stored);
  if (facts.At.Where == Area::Cursor) Mark(facts, "an item on the cursor");

  if (facts.Ear()) {
    TakeEar(fields, format, facts);
    return facts;
  }
  // Works on the same underlying reader, so the cursor stands right after the code when the next
  // field is taken.
  const auto letters = ReadTypeCode(fields.Reader(), format.Code);
  if (!letters) throw Unmeasurable{"its type code cannot be read"};
  const ItemCode* code = FindItemCode(*letters);
  if (!code) throw Unmeasurable{"its code " + Quoted(*letters) + " is in no table of the game"};
  facts.Code = std::string(code->Code);
  facts.Name = std::string(code->Name);
  facts.Width = code->Width;
  facts.Height = code->Height;
  facts.Simple = facts.Has(Flag::Simple);
  if (facts.Simple)
    TakeSimpleTail(fields, *code, facts);
  else
    TakeExtended(fields, format, *code, facts);
  return facts;
}

}  // namespace

RecordRead ReadRecord(std::span<const std::uint8_t> bytes, const ItemFormat& format) {
  Fields fields(bytes);
  try {
    ItemFacts facts = TakeRecord(fields, format);
    // Rounds up to whole bytes, because the next record starts on a byte boundary: 109 bits give
    // 116 / 8 = 14 bytes.
    return {std::move(facts), (fields.Position() + 7) / 8, {}};
  } catch (const Unmeasurable& refusal) {
    return {std::nullopt, 0, refusal.Why};
  }
}

ItemRead ReadItem(std::span<const std::uint8_t> bytes, const ItemFormat& format) {
  // Reads one record at byte `at` and copies its bytes, padding included. `read` carries out the
  // size, or the reason when the result is null; its facts have been moved away.
  auto take = [&](std::size_t at, RecordRead& read) -> std::unique_ptr<Item> {
    read = ReadRecord(bytes.subspan(at), format);
    if (!read.Facts) return nullptr;
    auto item = std::make_unique<Item>();
    item->Bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + read.Size));
    item->Facts = std::move(*read.Facts);
    return item;
  };
  RecordRead read;
  std::unique_ptr<Item> parent = take(0, read);
  if (!parent) return {nullptr, 0, read.Reason, 0};
  std::size_t at = read.Size;
  for (int k = 0; k < parent->Facts.SocketsFilled; ++k) {
    std::unique_ptr<Item> socketed = take(at, read);
    if (!socketed) return {nullptr, 0, read.Reason, at};
    if (socketed->Facts.Stored.Location != SocketedLocation)
      return {nullptr, 0, "it follows an item with filled sockets, yet lies outside a socket", at};
    // Refused because this loop goes one level deep: records belonging to a socketed item would be
    // taken for the parent's.
    if (socketed->Facts.SocketsFilled != 0)
      return {nullptr, 0, "it lies in a socket, yet has socketed items of its own", at};
    // Moved on after the checks, so a refusal above reports the start of the failing record. With
    // a parent of 14 bytes and a first socketed record of 10, the second is read at 24.
    at += read.Size;
    parent->Socketed.push_back(std::move(socketed));
  }
  return {std::move(parent), at, {}, 0};
}

}  // namespace model::items
