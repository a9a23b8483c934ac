/*
 * Reads and changes single fields of a version-96 record. A setter passes its value through
 * Require, RequireIndex or a test of its own and writes only afterwards, so an exception leaves
 * the record as it was. Two rules tie fields together: the level stat and the select-screen byte
 * are written as a pair, and classes 5 and 6 go with the expansion status bit, which SetClass and
 * SetStatus guard from either side.
 */
#include "V96Edits.h"

#include <algorithm>
#include <array>

#include "NumberText.h"

namespace model::v96 {
namespace {

// The position is the number stored in the header's class byte, so the order must stay.
constexpr std::array<std::string_view, ClassCount> ClassNames{"Amazon",    "Sorceress", "Necromancer", "Paladin",
                                                              "Barbarian", "Druid",     "Assassin"};

constexpr int StatusBitOf(Status bit) {
  switch (bit) {
    case Status::Hardcore: return StatusBit::Hardcore;
    case Status::Died: return StatusBit::Died;
    case Status::Expansion: return StatusBit::Expansion;
  }
  return 0;
}

// Refuses a value outside [low, high], naming the field and the limits.
void Require(std::string_view field, std::int64_t value, std::int64_t low, std::int64_t high) {
  // Both limits are allowed. The values arrive as 64-bit numbers and are compared before any
  // narrowing; otherwise 4294967301 would pass as 5 in a 32-bit field.
  if (value >= low && value <= high) return;
  throw ConversionError(std::string(field) + " must be from " + std::to_string(low) + " to " + std::to_string(high) +
                        "; " + std::to_string(value) + " does not fit");
}

void RequireIndex(std::string_view what, std::int64_t index, std::int64_t count) {
  // A count of 39 allows 0 to 38.
  Require(what, index, 0, count - 1);
}

}  // namespace

std::string_view ClassName(int classIndex) {
  return classIndex >= 0 && classIndex < ClassCount ? ClassNames[static_cast<std::size_t>(classIndex)] : "";
}

bool NeedsExpansion(int classIndex) { return classIndex == 5 || classIndex == 6; }

std::uint32_t SetStat(V96Record& record, Stat stat, std::int64_t value) {
  // Sent on before the general range test, because the level has narrower limits and a second
  // place to write.
  if (stat == Stat::Level) return SetLevel(record, value);
  Require(Info(stat).Name, value, 0, MaxValue(stat));
  record.Stats[static_cast<std::size_t>(stat)] = static_cast<std::uint32_t>(value);
  return record.Get(stat);
}

std::uint32_t SetLevel(V96Record& record, std::int64_t level) {
  Require(Info(Stat::Level).Name, level, MinLevel, MaxLevel);
  record.Stats[static_cast<std::size_t>(Stat::Level)] = static_cast<std::uint32_t>(level);
  // Keeps the select-screen byte equal to the stat; Check reports the two when they differ.
  record.Set(Header::SelectLevel, static_cast<std::uint8_t>(level));
  return record.Get(Stat::Level);
}

void SetName(V96Record& record, std::string_view name) {
  if (name.empty() || name.size() > MaxNameLength)
    throw ConversionError("name must be 1 to 15 characters; it has " + std::to_string(name.size()));
  // Name stops at the first zero, so a zero inside would cut the name short when read back.
  if (name.find('\0') != std::string_view::npos) throw ConversionError("name must not hold a zero byte");
  const auto field = record.Header.begin() + static_cast<std::ptrdiff_t>(Header::Name.Offset);
  // Cleared first, so that a short name written over a longer one leaves none of the old letters
  // behind.
  std::fill_n(field, Header::Name.Size, 0);
  std::copy(name.begin(), name.end(), field);
}

std::string Name(const V96Record& record) {
  const auto field = record.Header.begin() + static_cast<std::ptrdiff_t>(Header::Name.Offset);
  // With no zero in the field, find returns the field's end and all of its bytes are the name.
  const auto end = std::find(field, field + static_cast<std::ptrdiff_t>(Header::Name.Size), 0);
  return std::string(field, end);
}

void SetClass(V96Record& record, int classIndex) {
  RequireIndex("class", classIndex, ClassCount);
  // To make a Druid or an Assassin, set the expansion bit first and the class second.
  if (NeedsExpansion(classIndex) && !GetStatus(record, Status::Expansion))
    throw ConversionError("class " + std::string(ClassName(classIndex)) + " needs the expansion status bit");
  record.Set(Header::Class, static_cast<std::uint8_t>(classIndex));
}

bool GetStatus(const V96Record& record, Status bit) {
  return (record.Get(Header::Status) >> StatusBitOf(bit) & 1u) != 0;
}

void SetStatus(V96Record& record, Status bit, bool on) {
  // The reverse order holds here: change to one of the classes 0 to 4 first, then clear the bit.
  if (bit == Status::Expansion && !on && NeedsExpansion(record.Get(Header::Class)))
    throw ConversionError("the expansion status bit must stay set for the class " +
                          std::string(ClassName(record.Get(Header::Class))));
  const auto mask = static_cast<std::uint8_t>(1u << StatusBitOf(bit));
  const std::uint8_t status = record.Get(Header::Status);
  // Only the masked bit changes; the other bits of the status byte are kept.
  record.Set(Header::Status, static_cast<std::uint8_t>(on ? status | mask : status & ~mask));
}

void SetProgression(V96Record& record, std::int64_t value) {
  Require("progression", value, 0, 255);
  record.Set(Header::Progression, static_cast<std::uint8_t>(value));
}

void SetSkillLevel(V96Record& record, int index, std::int64_t level) {
  RequireIndex("skill index", index, SkillCount);
  Require("skill level", level, 0, 255);
  record.Skills[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(level);
}

bool GetWaypoint(const V96Record& record, int difficulty, int waypoint) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  RequireIndex("waypoint", waypoint, WaypointCount);
  // Eight waypoints to a byte, lowest bit first: waypoint 19 is bit 3 of the third byte, as 19 / 8
  // is 2 with 3 left over.
  const std::size_t at = WaypointBitsAt(difficulty) + static_cast<std::size_t>(waypoint) / 8;
  return (record.Header[at] >> (waypoint % 8) & 1u) != 0;
}

void SetWaypoint(V96Record& record, int difficulty, int waypoint, bool on) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  RequireIndex("waypoint", waypoint, WaypointCount);
  std::uint8_t& byte = record.Header[WaypointBitsAt(difficulty) + static_cast<std::size_t>(waypoint) / 8];
  const auto mask = static_cast<std::uint8_t>(1u << (waypoint % 8));
  byte = static_cast<std::uint8_t>(on ? byte | mask : byte & ~mask);
}

std::uint16_t QuestWord(const V96Record& record, int difficulty, std::size_t word) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  // A word too large for the signed type turns negative in the cast and is still refused, by the
  // lower limit.
  RequireIndex("quest word", static_cast<std::int64_t>(word), QuestWordCount);
  return record.Get(v96::QuestWord(difficulty, word));
}

std::optional<std::string> GoldOnPersonWarning(const StatValues& stats) {
  const std::uint32_t level = stats[static_cast<std::size_t>(Stat::Level)];
  const std::uint32_t gold = stats[static_cast<std::size_t>(Stat::GoldOnPerson)];
  // Multiplied in 64 bits so that a large level cannot wrap the limit. Level 30 allows 300000, and
  // 300001 gives the warning; at level 0 any gold does.
  const std::uint64_t limit = std::uint64_t{GoldPerLevel} * level;
  if (gold <= limit) return std::nullopt;
  return "Gold on person " + std::to_string(gold) + " is above 10,000 per level (" + std::to_string(limit) +
         " at level " + std::to_string(level) + "); the game sets it to 0 on load.";
}

}  // namespace model::v96
