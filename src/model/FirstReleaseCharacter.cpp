/*
 * Adapts the version 71 record to the Character interface: each call checks its arguments, then
 * passes them to the free functions that read or write the record. One table, built on first use,
 * describes the release and supplies the ranges the setters check. Waypoints and quests arrive
 * numbered over all acts and are split into an act and a place in it before the record is touched.
 * Whatever the release lacks reads as false or 0, and setting it throws. The record is held by
 * reference, so it must outlive the adapter.
 */
#include "FirstReleaseCharacter.h"

#include <limits>
#include <optional>
#include <vector>

#include "ActsWaypoints.h"
#include "Attributes.h"
#include "CharacterRules.h"
#include "Identity.h"
#include "NumberText.h"
#include "Quests.h"
#include "Releases.h"
#include "Skills.h"

namespace model {
namespace {

// Limits are kept in 64 bits so that a value too big for its field can be compared before it is
// narrowed.
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Int16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t UInt32Max = std::numeric_limits<std::uint32_t>::max();

// These must agree with WaypointCount, which fills the waypoint list and drives Locate.
constexpr std::array<int, ActCount> WaypointsPerAct{9, 9, 9, 3};

struct Tables {
  std::array<std::string_view, ClassCount> Classes;
  std::array<std::array<std::string_view, SkillCount>, ClassCount> Skills;
  std::vector<WaypointEntry> Waypoints;
  std::vector<QuestEntry> Quests;
  ReleaseTables Release;
};

// Declared early because MakeTables stores its address, while its body needs TheTables, which
// calls MakeTables.
std::span<const std::string_view> SkillNamesOf(int classIndex);

Tables MakeTables() {
  Tables tables;
  for (int c = 0; c < ClassCount; ++c) {
    tables.Classes[static_cast<std::size_t>(c)] = ClassName(c);
    for (int s = 0; s < static_cast<int>(SkillCount); ++s)
      tables.Skills[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] = SkillName(c, s);
  }
  // Appending act by act gives the flat numbering that Locate later undoes, so both must walk the
  // acts in the same order.
  for (int act = 0; act < ActCount; ++act) {
    for (int w = 0; w < WaypointCount(act); ++w) tables.Waypoints.push_back({act, WaypointName(act, w)});
    for (int q = 0; q < QuestCount(act); ++q) tables.Quests.push_back({act, QuestName(act, q)});
  }

  ReleaseTables& release = tables.Release;
  const ReleaseName* name = FindRelease(FirstReleaseVersion);
  release.Version = FirstReleaseVersion;
  release.Name = name->Name;
  release.Game = name->Game;
  release.SkillNames = SkillNamesOf;
  release.NameLength = MaxNameLength;
  const ValueRange int32{Int32Min, Int32Max}, int16{Int16Min, Int16Max}, uint32{0, UInt32Max};
  const ValueRange positive32{0, Int32Max}, positive16{0, Int16Max};
  // Two ranges for each stat: SetStat checks Stored, so a strength of -5 passes there, while
  // Accepted starts at 0.
  release.Stored.fill(int32);
  release.Accepted.fill(positive32);
  // Stamina is the exception to the 32-bit default: its stored range is -32768 to 32767.
  for (CharacterStat stat : {CharacterStat::Stamina, CharacterStat::MaxStamina}) {
    release.Stored[static_cast<std::size_t>(stat)] = int16;
    release.Accepted[static_cast<std::size_t>(stat)] = positive16;
  }
  release.Stored[static_cast<std::size_t>(CharacterStat::Experience)] = uint32;
  release.Accepted[static_cast<std::size_t>(CharacterStat::Experience)] = uint32;
  // Only Accepted is narrowed to 1 to 99; the stored range for level stays the full 32 bits.
  release.Accepted[static_cast<std::size_t>(CharacterStat::Level)] = {1, 99};
  release.ActCount = ActCount;
  release.ClassicActCount = ActCount;
  release.HasSelectLevel = true;
  release.HasActAccess = true;
  release.HasDifficultyAllowed = true;
  release.EditsItems = true;
  release.WindowStoresLowBits = true;
  release.CowLevelQuest = CowLevelQuest;  // act I comes first
  return tables;
}

const Tables& TheTables() {
  // A function-local static is initialised once, even with several threads. Nothing run in here
  // may call SkillNamesOf, as that would enter this initialiser again; MakeTables only stores its
  // address.
  static const Tables tables = [] {
    Tables made = MakeTables();
    made.Release.Classes = made.Classes;
    made.Release.WaypointsPerAct = WaypointsPerAct;
    made.Release.Waypoints = made.Waypoints;
    made.Release.Quests = made.Quests;
    return made;
  }();
  return tables;
}

std::span<const std::string_view> SkillNamesOf(int classIndex) {
  // A class out of range gets an empty list rather than an exception.
  if (classIndex < 0 || classIndex >= ClassCount) return {};
  return TheTables().Skills[static_cast<std::size_t>(classIndex)];
}

// The act and the place in it of a waypoint or quest numbered over all acts.
struct InAct {
  int Act;
  int Index;
};

// Subtracts the act sizes until the number falls inside one. With 9 waypoints in each of the first
// two acts, waypoint 20 passes 0 to 8 and 9 to 17, then lands in act 2 at index 2.
template <typename Count>
InAct Locate(std::string_view what, int number, Count countOf) {
  int first = 0;
  for (int act = 0; act < ActCount; ++act) {
    if (number >= first && number < first + countOf(act)) return {act, number - first};
    first += countOf(act);
  }
  // Reached only when no act matched, so the number is negative or at least the total, and this
  // throws. The return below just satisfies the compiler.
  RequireIndex(what, number, first);
  return {};
}

// Empty for points, experience and gold, which Stat and SetStat handle in switches of their own. A
// stat added to the enum falls through to those, where the default means stash gold.
std::optional<StatField> VitalField(CharacterStat stat) {
  switch (stat) {
    case CharacterStat::Strength: return StatField::Strength;
    case CharacterStat::Energy: return StatField::Energy;
    case CharacterStat::Dexterity: return StatField::Dexterity;
    case CharacterStat::Vitality: return StatField::Vitality;
    case CharacterStat::Life: return StatField::Life;
    case CharacterStat::MaxLife: return StatField::MaxLife;
    case CharacterStat::Mana: return StatField::Mana;
    case CharacterStat::MaxMana: return StatField::MaxMana;
    case CharacterStat::Stamina: return StatField::Stamina;
    case CharacterStat::MaxStamina: return StatField::MaxStamina;
    case CharacterStat::Level: return StatField::Level;
    default: return std::nullopt;
  }
}

// Being noreturn lets SetProgression end without a return value.
[[noreturn]] void NotInRelease(std::string_view what) {
  throw ConversionError("a first-release save has no " + std::string(what));
}

}  // namespace

const ReleaseTables& FirstReleaseTables() { return TheTables().Release; }

std::string FirstReleaseCharacter::Name() const { return CharacterName(record_); }

void FirstReleaseCharacter::SetName(std::string_view name) {
  // The length is counted in bytes. The message spells out 15, so it must change together with
  // MaxNameLength.
  if (name.size() > MaxNameLength)
    throw ConversionError("name must be at most 15 characters; it has " + std::to_string(name.size()));
  SetCharacterName(record_, name);
}

int FirstReleaseCharacter::ClassIndex() const { return record_.Get(Header::ClassId); }

void FirstReleaseCharacter::SetClass(int classIndex) {
  RequireIndex("class", classIndex, ClassCount);
  model::SetClass(record_, classIndex);
}

bool FirstReleaseCharacter::Status(CharacterStatus) const { return false; }

// Throws even when asked to clear a bit, unlike the getter, which answers false for every status.
void FirstReleaseCharacter::SetStatus(CharacterStatus, bool) { NotInRelease("status bits"); }

std::int64_t FirstReleaseCharacter::Stat(CharacterStat stat) const {
  if (const auto field = VitalField(stat)) return GetStat(record_, *field);
  switch (stat) {
    case CharacterStat::StatPoints: return record_.StatPoints;
    case CharacterStat::SkillPoints: return record_.SkillPoints;
    case CharacterStat::Experience: return record_.Experience;
    case CharacterStat::GoldOnPerson: return record_.GoldOnPerson;
    default: return record_.GoldInStash;
  }
}

std::int64_t FirstReleaseCharacter::SetStat(CharacterStat stat, std::int64_t value) {
  // The check must come before the cast: a strength of 3000000000 is refused here instead of
  // turning into a negative number.
  RequireIn(StatKey(stat), value, Release().Stored[static_cast<std::size_t>(stat)]);
  const auto narrow = static_cast<std::int32_t>(value);
  if (const auto field = VitalField(stat)) return model::SetStat(record_, *field, narrow);
  switch (stat) {
    case CharacterStat::StatPoints: return SetStatPoints(record_, narrow);
    case CharacterStat::SkillPoints: return SetSkillPoints(record_, narrow);
    // Uses value, not narrow, because experience runs to 4294967295 and anything above 2147483647
    // would have come out of the cast negative. A double holds each 32-bit integer exactly.
    case CharacterStat::Experience: return SetExperience(record_, static_cast<double>(value));
    // Returns the amount stored, which can be less than the amount asked for, so callers should
    // show the result and not their input.
    case CharacterStat::GoldOnPerson: return SetGold(record_, GoldPlace::Person, narrow).Stored;
    default: return SetGold(record_, GoldPlace::Stash, narrow).Stored;
  }
}

std::int64_t FirstReleaseCharacter::SelectLevel() const { return GetStat(record_, StatField::CharSelectLevel); }

std::int64_t FirstReleaseCharacter::SetSelectLevel(std::int64_t value) {
  // The limit is that of an unsigned 16-bit field, 0 to 65535.
  RequireIn("charSelectLevel", value, {0, std::numeric_limits<std::uint16_t>::max()});
  return model::SetStat(record_, StatField::CharSelectLevel, static_cast<std::int32_t>(value));
}

int FirstReleaseCharacter::Progression() const { return 0; }

int FirstReleaseCharacter::SetProgression(std::int64_t) { NotInRelease("progression byte"); }

int FirstReleaseCharacter::DifficultyAllowed() const { return model::DifficultyAllowed(record_); }

void FirstReleaseCharacter::SetDifficultyAllowed(int difficulty) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  model::SetDifficultyAllowed(record_, difficulty);
}

int FirstReleaseCharacter::SkillLevel(int skill) const {
  RequireIndex("skill", skill, static_cast<int>(SkillCount));
  return GetSkillLevel(record_, skill);
}

int FirstReleaseCharacter::SetSkillLevel(int skill, std::int64_t level) {
  RequireIndex("skill", skill, static_cast<int>(SkillCount));
  // MakeTables sets no SkillLevel, so the range is the one ReleaseTables starts with.
  RequireIn("skill level", level, Release().SkillLevel);
  return model::SetSkillLevel(record_, skill, static_cast<std::int32_t>(level));
}

bool FirstReleaseCharacter::ActOpen(int difficulty, int act) const {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  RequireIndex("act", act, ActCount);
  return IsActEnabled(record_, difficulty, act);
}

void FirstReleaseCharacter::SetActOpen(int difficulty, int act, bool open) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  RequireIndex("act", act, ActCount);
  SetActEnabled(record_, difficulty, act, open);
}

bool FirstReleaseCharacter::Waypoint(int difficulty, int waypoint) const {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  const InAct at = Locate("waypoint", waypoint, WaypointCount);
  // The shift binds tighter than the &, so this moves the wanted bit to the bottom and then
  // isolates it.
  return (GetWaypointBits(record_, difficulty, at.Act) >> at.Index & 1u) != 0;
}

void FirstReleaseCharacter::SetWaypoint(int difficulty, int waypoint, bool on) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  const InAct at = Locate("waypoint", waypoint, WaypointCount);
  const std::uint32_t bits = GetWaypointBits(record_, difficulty, at.Act);
  const std::uint32_t mask = 1u << at.Index;
  // An act's waypoints share one word, so it is read, changed in one bit and written back whole;
  // the others keep their state.
  SetWaypointBits(record_, difficulty, at.Act, on ? bits | mask : bits & ~mask);
}

std::uint16_t FirstReleaseCharacter::QuestFlags(int difficulty, int quest) const {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  const InAct at = Locate("quest", quest, QuestCount);
  return GetQuestFlags(record_, difficulty, at.Act, at.Index);
}

std::uint16_t FirstReleaseCharacter::SetQuestFlags(int difficulty, int quest, std::uint16_t flags) {
  RequireIndex("difficulty", difficulty, DifficultyCount);
  const InAct at = Locate("quest", quest, QuestCount);
  model::SetQuestFlags(record_, difficulty, at.Act, at.Index, flags);
  // Read back from the record, because the setter need not keep each bit it is given; the caller
  // learns what is really there.
  return GetQuestFlags(record_, difficulty, at.Act, at.Index);
}

std::size_t FirstReleaseCharacter::ItemCount() const { return record_.ItemCount; }

}  // namespace model
