/*
 * Answers, for one byte offset at a time, which bits a named document field covers, as a mask:
 * 0xFF for a whole byte, 0 for none. HeaderOwnership measures the name once when it is built;
 * OwnedBits then tries the header's ranges in turn and answers from the first that holds the
 * offset, and ListedAsRaw turns that mask into a yes or no. OwnedVitalsBits does the same for the
 * vitals block, with offsets counted from that block's own start.
 */
#include "OwnedBits.h"

#include <algorithm>

#include "model/ActsWaypoints.h"
#include "model/Identity.h"
#include "model/Quests.h"

namespace cli {
namespace {

namespace H = model::Header;

// In each act's 16 bytes of a difficulty block: the access byte, three bytes
// no field uses, then two bytes per quest.
constexpr std::size_t ActGroupSize = 16;
constexpr std::size_t FirstQuestOffset = 4;

// Bits 0, 2 and 3 of DifficultyProgress: read as the difficulty, written by its choice.
constexpr std::uint8_t DifficultyBits = 0x0D;
// Any bit makes an act enabled; the editor itself writes bit 0 or clears the byte.
constexpr std::uint8_t ActAccessBits = 0x01;

// Byte 0 is the lowest, as in a little-endian word: byte 1 of 0x1234 is 0x12.
std::uint8_t ByteOf(std::uint32_t word, std::size_t byte) { return static_cast<std::uint8_t>(word >> (8 * byte)); }

bool Within(std::size_t offset, std::size_t start, std::size_t size) {
  return offset >= start && offset < start + size;
}

// Each act has nine bits starting at bit 9 * act, of which the lowest WaypointCount(act) are
// named. A count of 3 in the act with index 3 gives 7 << 27, bits 27 to 29. The rest stay unowned,
// so a byte holding one of them is listed as raw.
std::uint32_t NamedWaypointBits() {
  std::uint64_t bits = 0;
  for (int act = 0; act < model::ActCount; ++act) bits |= ((1ull << model::WaypointCount(act)) - 1) << (9 * act);
  return static_cast<std::uint32_t>(bits);
}

constexpr std::uint32_t PresenceBits =
    (1u << model::StatFlagBit::StatPoints) | (1u << model::StatFlagBit::SkillPoints) |
    (1u << model::StatFlagBit::Experience) | (1u << model::StatFlagBit::GoldOnPerson) |
    (1u << model::StatFlagBit::GoldInStash);

// Offset 22 of a difficulty block is act index 1 (22 / 16), byte 6 of its group, so quest index 1
// ((6 - 4) / 2) and the low byte of its flags.
std::uint8_t QuestBlockBits(std::size_t offset) {
  const std::size_t inBlock = (offset - H::QuestBlockOffset) % H::DifficultyBlockSize;
  const int act = static_cast<int>(inBlock / ActGroupSize);
  if (act >= model::ActCount) return 0;
  const std::size_t inAct = inBlock % ActGroupSize;
  // The first act's access byte has no owner, because its box cannot be stored; the byte travels
  // in the raw section instead.
  if (inAct == 0) return act == 0 ? 0 : ActAccessBits;
  if (inAct < FirstQuestOffset) return 0;
  const std::size_t quest = (inAct - FirstQuestOffset) / 2;
  if (quest >= static_cast<std::size_t>(model::QuestCount(act))) return 0;
  return ByteOf(model::ManagedQuestBits, (inAct - FirstQuestOffset) % 2);
}

}  // namespace

// The zero byte counts as part of the name: five letters own six bytes. A name filling the field
// has no zero byte, hence the cap.
HeaderOwnership::HeaderOwnership(const model::CharacterRecord& record)
    : nameBytes_(std::min(model::CharacterName(record).size() + 1, H::CharacterNameSize)) {}

std::uint8_t HeaderOwnership::OwnedBits(std::size_t offset) const {
  if (Within(offset, H::CharacterNameOffset, nameBytes_)) return 0xFF;
  if (offset == H::DifficultyProgress.Offset) return DifficultyBits;
  if (Within(offset, H::ClassId.Offset, 2) || Within(offset, H::CharSelectLevel.Offset, 2)) return 0xFF;
  if (Within(offset, H::QuestBlockOffset, H::QuestBlockSize)) return QuestBlockBits(offset);
  for (int difficulty = 0; difficulty < model::DifficultyCount; ++difficulty) {
    const std::size_t word = H::WaypointWord(difficulty).Offset;
    if (Within(offset, word, 4)) return ByteOf(NamedWaypointBits(), offset - word);
  }
  if (Within(offset, H::StatFlags.Offset, 4)) return ByteOf(PresenceBits, offset - H::StatFlags.Offset);
  if (Within(offset, H::Strength.Offset, 4 * 4)) return 0xFF;  // the four attributes
  return 0;
}

bool HeaderOwnership::ListedAsRaw(std::size_t offset) const {
  return Within(offset, H::CharacterNameOffset, H::CharacterNameSize) || OwnedBits(offset) != 0xFF;
}

std::uint8_t OwnedVitalsBits(std::size_t offset) {
  namespace V = model::Vitals;
  const bool owned = Within(offset, V::MaxLife.Offset, 4) || Within(offset, V::Life.Offset, 4) ||
                     Within(offset, V::MaxMana.Offset, 4) || Within(offset, V::Mana.Offset, 4) ||
                     Within(offset, V::MaxStamina.Offset, 2) || Within(offset, V::Stamina.Offset, 2) ||
                     Within(offset, V::Level.Offset, 4);
  return owned ? 0xFF : 0;
}

}  // namespace cli
