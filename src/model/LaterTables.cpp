/*
 * Builds one ReleaseTables per listed file version and returns pointers into that set. TablesOf
 * fills a table from the shared name arrays, the version's stat widths and the item format lookup;
 * waypoints and quests come from one pair of lists built on first use. LaterReleaseTables builds
 * the whole set on its first call, so later calls only search it.
 */
#include "LaterTables.h"

#include <array>

#include "GameNames.h"
#include "LaterLayout.h"
#include "Releases.h"
#include "V96Record.h"
#include "items/ItemFormat.h"

namespace model {
namespace {

// FindRelease must know each version here, because TablesOf dereferences its result without a
// test.
constexpr std::array<std::uint32_t, 7> Versions{87, 89, 92, 96, 97, 98, 99};

std::span<const std::string_view> SkillNamesOf(int classIndex) {
  if (classIndex < 0 || classIndex >= game::ClassCount) return {};
  return game::SkillNames[static_cast<std::size_t>(classIndex)];
}

struct Lists {
  std::array<WaypointEntry, game::WaypointCount> Waypoints{};
  std::array<QuestEntry, game::QuestCount> Quests{};
};

const Lists& TheLists() {
  static const Lists lists = [] {
    Lists made;
    // Runs on across the acts, because WaypointNames is one flat list in act order.
    std::size_t at = 0;
    for (int act = 0; act < game::ActCount; ++act)
      for (int w = 0; w < game::WaypointsPerAct[static_cast<std::size_t>(act)]; ++w, ++at)
        made.Waypoints[at] = {act, game::WaypointNames[at]};
    for (std::size_t q = 0; q < game::QuestCount; ++q) made.Quests[q] = {game::Quests[q].Act, game::Quests[q].Name};
    return made;
  }();
  return lists;
}

// Gives the position in game::Quests, not the quest's word; -1 when no entry has that word.
int CowLevelQuestIndex() {
  for (std::size_t q = 0; q < game::QuestCount; ++q)
    if (game::Quests[q].Word == game::SearchForCainWord) return static_cast<int>(q);
  return -1;
}

// 92 and earlier store each stat as 32 bits; 96 on as a bit stream of the stat's width.
bool HasStatStream(std::uint32_t version) { return version >= v96::FileVersion; }

ReleaseTables TablesOf(std::uint32_t version) {
  const ReleaseName* name = FindRelease(version);
  ReleaseTables tables;
  tables.Version = version;
  tables.Name = name->Name;
  tables.Game = name->Game;
  tables.Classes = game::ClassNames;
  tables.SkillNames = SkillNamesOf;
  tables.Statuses = {true, true, true};
  for (std::size_t id = 0; id < CharacterStatCount; ++id) {
    const int width = HasStatStream(version) ? v96::StatTable[id].Width : 32;
    // The shift is done in 64 bits because a width of 32 would overflow a 32-bit one: 32 gives
    // 4294967295, 7 gives 127.
    tables.Stored[id] = {0, static_cast<std::int64_t>((std::uint64_t{1} << width) - 1)};
    tables.Accepted[id] = tables.Stored[id];
  }
  // Stored keeps the full width; only Accepted is narrowed.
  tables.Accepted[static_cast<std::size_t>(CharacterStat::Level)] = {1, 99};
  tables.VitalsIn256ths = true;
  tables.ActCount = game::ActCount;
  tables.ClassicActCount = 4;
  tables.WaypointsPerAct = game::WaypointsPerAct;
  tables.Waypoints = TheLists().Waypoints;
  tables.Quests = TheLists().Quests;
  tables.CowLevelQuest = CowLevelQuestIndex();
  tables.HasProgression = true;
  tables.EditsItems = items::ItemFormatFor(version) != nullptr;
  return tables;
}

}  // namespace

const ReleaseTables* LaterReleaseTables(std::uint32_t version) {
  static const std::array<ReleaseTables, Versions.size()> tables = [] {
    std::array<ReleaseTables, Versions.size()> made;
    for (std::size_t i = 0; i < Versions.size(); ++i) made[i] = TablesOf(Versions[i]);
    return made;
  }();
  for (std::size_t i = 0; i < Versions.size(); ++i)
    if (Versions[i] == version) return &tables[i];
  return nullptr;
}

}  // namespace model
