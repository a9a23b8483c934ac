#pragma once
// A character of any release, as the character window and verdanex-cli see
// it: the same fields under the same names whatever the file's layout, and
// the release's own tables (classes, acts, waypoints, quests, skill names,
// limits) to lay them out and check them by. Each image type provides it
// through a view made by storage (storage/Characters.h); nothing above
// storage asks for a file version.
//
// A view over the image rather than a base class of it: the images stay
// plain values that undo copies and compares byte for byte, and one window
// can hold whichever image storage picked behind one pointer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace model {

// The numbers of a character, in the order of the later releases' stat ids.
enum class CharacterStat {
  Strength, Energy, Dexterity, Vitality, StatPoints, SkillPoints,
  Life, MaxLife, Mana, MaxMana, Stamina, MaxStamina,
  Level, Experience, GoldOnPerson, GoldInStash,
};
inline constexpr std::size_t CharacterStatCount = 16;

enum class CharacterStatus { Hardcore, Died, Expansion };
inline constexpr std::size_t CharacterStatusCount = 3;

// The values a field can hold exactly, inclusive.
struct ValueRange {
  std::int64_t Min = 0;
  std::int64_t Max = 0;
  bool Contains(std::int64_t value) const { return value >= Min && value <= Max; }
};

struct QuestEntry {
  int Act;  // 0 = act I
  std::string_view Name;
};

struct WaypointEntry {
  int Act;
  std::string_view Name;
};

// What a release holds and allows. Tables of the release, not of one file.
struct ReleaseTables {
  std::uint32_t Version = 0;
  std::string_view Name;  // "1.10–1.14d", from the one table in Releases.h
  std::string_view Game;  // "Diablo II 1.10–1.14d"

  std::span<const std::string_view> Classes;  // by class index
  std::size_t ClassicClassCount = 5;          // the first classes, all a classic character may be
  // The skill names of a class, byte i of the 30 skill bytes; empty for a class out of range.
  std::span<const std::string_view> (*SkillNames)(int classIndex) = nullptr;
  std::size_t SkillCount = 30;
  ValueRange SkillLevel{0, 255};

  std::size_t NameLength = 15;  // characters the name field holds
  std::array<bool, CharacterStatusCount> Statuses{};  // which status bits the release has
  // By CharacterStat: what the stored width holds (an edit beyond it is
  // refused), and what `set` takes: that, less what means nothing to the game
  // (a level of 0, a negative strength).
  std::array<ValueRange, CharacterStatCount> Stored{};
  std::array<ValueRange, CharacterStatCount> Accepted{};
  // Life, mana and stamina counted in 1/256 point (1 stored = 1/256); else whole points.
  bool VitalsIn256ths = false;

  int DifficultyCount = 3;
  int ActCount = 5;                            // acts of an expansion character
  int ClassicActCount = 4;                     // acts of a classic character
  std::span<const int> WaypointsPerAct;        // sums to Waypoints.size()
  std::span<const WaypointEntry> Waypoints;    // index = waypoint number
  std::span<const QuestEntry> Quests;          // index = quest number, log order per act
  int CowLevelQuest = -1;                      // The Search for Cain, whose bits reopen the secret level

  bool HasSelectLevel = false;       // a select-screen level stored apart from the level (first release)
  bool HasActAccess = false;         // each act of each difficulty opened on its own
  bool HasProgression = false;       // one byte of acts completed over all difficulties
  bool HasDifficultyAllowed = false; // the highest difficulty open, 0-2 (first release)
  bool EditsItems = false;           // items as records the item editor changes; else carried unchanged
  // The window stores the low bits of a number typed that the field's width
  // cannot hold, as the first-release editor always has; else it is refused.
  bool WindowStoresLowBits = false;
};

class Character {
 public:
  virtual ~Character() = default;

  virtual const ReleaseTables& Release() const = 0;

  // False for a character made and never played: the file holds its header
  // only, and no quests, waypoints, stats or skills to show or change.
  virtual bool HasProgress() const = 0;

  // Setters check first and throw ConversionError, whose message says what
  // the field can hold; a refused edit changes nothing. Each returns what is
  // stored afterwards, as it reads back.

  virtual std::string Name() const = 0;  // bytes up to the first zero, as stored
  virtual void SetName(std::string_view name) = 0;

  virtual int ClassIndex() const = 0;
  virtual void SetClass(int classIndex) = 0;

  virtual bool Status(CharacterStatus status) const = 0;
  virtual void SetStatus(CharacterStatus status, bool on) = 0;

  virtual std::int64_t Stat(CharacterStat stat) const = 0;
  // The level sets the select-screen level with it, where the release keeps them equal.
  virtual std::int64_t SetStat(CharacterStat stat, std::int64_t value) = 0;

  // Only where the release HasSelectLevel.
  virtual std::int64_t SelectLevel() const = 0;
  virtual std::int64_t SetSelectLevel(std::int64_t value) = 0;

  // Only where the release HasProgression.
  virtual int Progression() const = 0;
  virtual int SetProgression(std::int64_t value) = 0;

  // Only where the release HasDifficultyAllowed.
  virtual int DifficultyAllowed() const = 0;
  virtual void SetDifficultyAllowed(int difficulty) = 0;

  virtual int SkillLevel(int skill) const = 0;
  virtual int SetSkillLevel(int skill, std::int64_t level) = 0;

  // Only where the release HasActAccess.
  virtual bool ActOpen(int difficulty, int act) const = 0;
  virtual void SetActOpen(int difficulty, int act, bool open) = 0;

  virtual bool Waypoint(int difficulty, int waypoint) const = 0;
  virtual void SetWaypoint(int difficulty, int waypoint, bool on) = 0;

  // The quest's 16-bit word; the bits a release's editor never changes stay as they were.
  virtual std::uint16_t QuestFlags(int difficulty, int quest) const = 0;
  virtual std::uint16_t SetQuestFlags(int difficulty, int quest, std::uint16_t flags) = 0;

  // The player's items as the file counts them.
  virtual std::size_t ItemCount() const = 0;
};

// Bits of a quest word, in every release.
namespace QuestFlag {
inline constexpr std::uint16_t Done = 1u << 0;
inline constexpr std::uint16_t RewardPending = 1u << 1;
inline constexpr std::uint16_t Started = 1u << 2;
inline constexpr std::uint16_t LogClosed = 1u << 12;
// What the game leaves in a word it has finished with: done, the log's icon closed.
inline constexpr std::uint16_t Finished = Done | LogClosed;
}  // namespace QuestFlag

}  // namespace model
