/*
 * Reads and edits a character of the later releases. Name, class, status, progression, waypoints
 * and quests live in the header bytes, at offsets the layout gives; stats and skill levels sit in
 * arrays of their own. Setters check before they store, so a refused value leaves the character as
 * it was. A character without progress reads as zeros and unset flags for its game data, while
 * setting that data throws.
 */
#include "LaterCharacter.h"

#include <algorithm>

#include "ByteOrder.h"
#include "CharacterRules.h"
#include "GameNames.h"
#include "NumberText.h"

namespace model {
namespace {

// Bit numbers within the status byte, not masks.
constexpr int StatusBitOf(CharacterStatus status) {
  switch (status) {
    case CharacterStatus::Hardcore: return 2;
    case CharacterStatus::Died: return 3;
    case CharacterStatus::Expansion: return 5;
  }
  return 0;
}

// SetClass and SetStatus both ask this, so neither order of changes can leave class 5 or 6 without
// the expansion bit.
bool NeedsExpansion(int classIndex) { return classIndex == 5 || classIndex == 6; }

// Size 1 reads one byte; any other size reads two, little-endian. StoreSized and SizedRange split
// the same way.
std::uint32_t LoadSized(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
  return size == 1 ? bytes[offset] : LoadLE<std::uint16_t>(bytes, offset);
}

void StoreSized(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t size, std::uint32_t value) {
  if (size == 1)
    bytes[offset] = static_cast<std::uint8_t>(value);
  else
    StoreLE<std::uint16_t>(bytes, offset, static_cast<std::uint16_t>(value));
}

ValueRange SizedRange(std::size_t size) { return {0, size == 1 ? 0xFF : 0xFFFF}; }

}  // namespace

// `what` ends the message, as in "holds no stats". Setters of game data call this first, before
// they look at their arguments.
void LaterCharacter::RequireProgress(std::string_view what) const {
  if (!HasProgress())
    throw ConversionError("the character never entered a game, so the save holds no " + std::string(what));
}

// A character never played holds no stats; its level is the select screen's.
std::int64_t LaterCharacter::Stat(CharacterStat stat) const {
  if (!HasProgress()) return stat == CharacterStat::Level ? SelectLevel() : 0;
  return stats_[static_cast<std::size_t>(stat)];
}

std::int64_t LaterCharacter::SetStat(CharacterStat stat, std::int64_t value) {
  RequireProgress("stats");
  const auto id = static_cast<std::size_t>(stat);
  // Level is held to the range the release accepts, the other stats to the range it can store.
  RequireIn(StatKey(stat), value, stat == CharacterStat::Level ? Release().Accepted[id] : Release().Stored[id]);
  stats_[id] = static_cast<std::uint32_t>(value);
  // The level is kept twice, so the select screen's copy must follow the stat.
  if (stat == CharacterStat::Level) StoreSelectLevel(value);
  return Stat(stat);
}

std::string LaterCharacter::Name() const {
  const auto field = header_.subspan(layout_.NameOffset, NameFieldSize);
  // A field with no zero byte is taken whole.
  return std::string(field.begin(), std::find(field.begin(), field.end(), 0));
}

void LaterCharacter::SetName(std::string_view name) {
  if (name.empty() || name.size() > tables_.NameLength)
    throw ConversionError("name must be 1 to 15 characters; it has " + std::to_string(name.size()));
  // Name stops at the first zero, so a name holding one would read back shorter than it was set.
  if (name.find('\0') != std::string_view::npos) throw ConversionError("name must not hold a zero byte");
  const auto field = header_.subspan(layout_.NameOffset, NameFieldSize);
  // The whole field is cleared first, so nothing of a longer old name remains after the new one.
  std::fill(field.begin(), field.end(), 0);
  std::copy(name.begin(), name.end(), field.begin());
}

int LaterCharacter::ClassIndex() const {
  return static_cast<int>(LoadSized(header_, layout_.ClassOffset, layout_.ClassSize));
}

// For class 5 or 6 the expansion status must be set beforehand.
void LaterCharacter::SetClass(int classIndex) {
  RequireIndex("class", classIndex, game::ClassCount);
  if (NeedsExpansion(classIndex) && !Status(CharacterStatus::Expansion))
    throw ConversionError("class " + std::string(game::ClassNames[static_cast<std::size_t>(classIndex)]) +
                          " needs the expansion status bit");
  StoreSized(header_, layout_.ClassOffset, layout_.ClassSize, static_cast<std::uint32_t>(classIndex));
}

bool LaterCharacter::Status(CharacterStatus status) const {
  // The shift binds tighter than the AND. A byte of 0x24 has bits 2 and 5 set, so Hardcore and
  // Expansion read true and Died false.
  return (header_[layout_.StatusOffset] >> StatusBitOf(status) & 1u) != 0;
}

void LaterCharacter::SetStatus(CharacterStatus status, bool on) {
  // The class is known to be 5 or 6 once this holds, so the name lookup below stays in range.
  if (status == CharacterStatus::Expansion && !on && NeedsExpansion(ClassIndex()))
    throw ConversionError("the expansion status bit must stay set for the class " +
                          std::string(game::ClassNames[static_cast<std::size_t>(ClassIndex())]));
  const auto mask = static_cast<std::uint8_t>(1u << StatusBitOf(status));
  std::uint8_t& byte = header_[layout_.StatusOffset];
  byte = static_cast<std::uint8_t>(on ? byte | mask : byte & ~mask);
}

std::int64_t LaterCharacter::SelectLevel() const {
  return LoadSized(header_, layout_.SelectLevelOffset, layout_.SelectLevelSize);
}

// The limit follows the field's width: 256 is refused for one byte and taken for two. The Level
// stat is not changed along with it.
std::int64_t LaterCharacter::SetSelectLevel(std::int64_t value) {
  RequireIn("charSelectLevel", value, SizedRange(layout_.SelectLevelSize));
  StoreSized(header_, layout_.SelectLevelOffset, layout_.SelectLevelSize, static_cast<std::uint32_t>(value));
  return SelectLevel();
}

// Unchecked: SetStat has tested the level by now, and a value wider than the field would lose its
// high bits.
void LaterCharacter::StoreSelectLevel(std::int64_t level) {
  StoreSized(header_, layout_.SelectLevelOffset, layout_.SelectLevelSize, static_cast<std::uint32_t>(level));
}

int LaterCharacter::Progression() const { return header_[layout_.ProgressionOffset]; }

int LaterCharacter::SetProgression(std::int64_t value) {
  RequireIn("progression", value, {0, 255});
  header_[layout_.ProgressionOffset] = static_cast<std::uint8_t>(value);
  return Progression();
}

// Throws for every choice, as there is no field of its own to write.
void LaterCharacter::SetDifficultyAllowed(int) {
  throw ConversionError("this release keeps no difficulty allowed apart from its progression");
}

int LaterCharacter::SkillLevel(int skill) const {
  // Tested before the progress, so a bad index is reported even for a character never played.
  RequireIndex("skill", skill, static_cast<std::int64_t>(tables_.SkillCount));
  return HasProgress() ? skills_[static_cast<std::size_t>(skill)] : 0;
}

int LaterCharacter::SetSkillLevel(int skill, std::int64_t level) {
  RequireProgress("skills");
  RequireIndex("skill", skill, static_cast<std::int64_t>(tables_.SkillCount));
  RequireIn("skill level", level, tables_.SkillLevel);
  skills_[static_cast<std::size_t>(skill)] = static_cast<std::uint8_t>(level);
  return SkillLevel(skill);
}

// Throws whatever the arguments; acts open through the quest words instead.
void LaterCharacter::SetActOpen(int, int, bool) {
  throw ConversionError("this release opens the acts through its quests, not one by one");
}

bool LaterCharacter::Waypoint(int difficulty, int waypoint) const {
  RequireIndex("difficulty", difficulty, tables_.DifficultyCount);
  RequireIndex("waypoint", waypoint, static_cast<std::int64_t>(tables_.Waypoints.size()));
  if (!HasProgress()) return false;
  // Each difficulty has its own block, and the bits start WaypointBitsInBlock bytes into it.
  // Waypoint 12 is bit 4 of the second byte there, as 12 / 8 = 1 and 12 % 8 = 4.
  const std::size_t at = layout_.WaypointBlocksOffset + WaypointBlockStride * static_cast<std::size_t>(difficulty) +
                         WaypointBitsInBlock + static_cast<std::size_t>(waypoint) / 8;
  return (header_[at] >> (waypoint % 8) & 1u) != 0;
}

void LaterCharacter::SetWaypoint(int difficulty, int waypoint, bool on) {
  RequireProgress("waypoints");
  RequireIndex("difficulty", difficulty, tables_.DifficultyCount);
  RequireIndex("waypoint", waypoint, static_cast<std::int64_t>(tables_.Waypoints.size()));
  const std::size_t at = layout_.WaypointBlocksOffset + WaypointBlockStride * static_cast<std::size_t>(difficulty) +
                         WaypointBitsInBlock + static_cast<std::size_t>(waypoint) / 8;
  const auto mask = static_cast<std::uint8_t>(1u << (waypoint % 8));
  // Only this waypoint's bit changes; the other seven in the byte keep their state.
  header_[at] = static_cast<std::uint8_t>(on ? header_[at] | mask : header_[at] & ~mask);
}

namespace {
// `quest` is an index into Quests, whose Word gives the place in the block. Words take two bytes:
// word 4 of difficulty 1 lies one stride plus 8 bytes past the start. The indexes are not checked
// here, so callers must do it first.
std::size_t QuestWordAt(const LaterLayout& layout, int difficulty, int quest) {
  const auto word = static_cast<std::size_t>(game::Quests[static_cast<std::size_t>(quest)].Word);
  return layout.QuestWordsOffset + QuestBlockStride * static_cast<std::size_t>(difficulty) + 2 * word;
}
}  // namespace

std::uint16_t LaterCharacter::QuestFlags(int difficulty, int quest) const {
  RequireIndex("difficulty", difficulty, tables_.DifficultyCount);
  RequireIndex("quest", quest, static_cast<std::int64_t>(tables_.Quests.size()));
  if (!HasProgress()) return 0;
  return LoadLE<std::uint16_t>(header_, QuestWordAt(layout_, difficulty, quest));
}

// Replaces the whole 16-bit word; to change one flag, read the word with QuestFlags and pass it
// back edited.
std::uint16_t LaterCharacter::SetQuestFlags(int difficulty, int quest, std::uint16_t flags) {
  RequireProgress("quests");
  RequireIndex("difficulty", difficulty, tables_.DifficultyCount);
  RequireIndex("quest", quest, static_cast<std::int64_t>(tables_.Quests.size()));
  StoreLE<std::uint16_t>(header_, QuestWordAt(layout_, difficulty, quest), flags);
  return QuestFlags(difficulty, quest);
}

}  // namespace model
