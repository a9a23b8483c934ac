/*
 * Finds and changes the act access bytes and waypoint bits inside a character record, and supplies
 * the display names that go with them. Indexes are checked before any table or field is touched: a
 * bad one reads as false, zero or an empty name, and a setter then leaves the record alone. The
 * three waypoint words each hold four acts side by side, so the waypoint setter rewrites one act's
 * slice and keeps its neighbours.
 */
#include "ActsWaypoints.h"

namespace model {
namespace {

constexpr std::string_view DifficultyNames[DifficultyCount] = {"Normal", "Nightmare", "Hell"};
constexpr std::string_view ActNames[ActCount] = {"I", "II", "III", "IV"};

// Act IV has three waypoints; its row is padded with empty names.
constexpr int WaypointCounts[ActCount] = {9, 9, 9, 3};
constexpr std::string_view WaypointNames[ActCount][MaxWaypointsPerAct] = {
    {"Rogue Encampment", "Cold Plains", "Stony Field", "Dark Wood", "Black Marsh", "Outer Cloister", "Jail",
     "Inner Cloister", "Catacombs"},
    {"Lut Gholein", "Sewers", "Dry Hills", "Halls of the Dead", "Far Oasis", "Lost City", "Pallace Cellar",
     "Arcane Sanctuary", "Canyon of the Magi"},
    {"Kurast Docks", "Spider Forest", "Great Marsh", "Flayer Jungle", "Lower Kurast", "Kurast Bazaar",
     "Upper Kurast", "Travincal", "Durance of Hate"},
    {"Pandemonium Fortress", "City of the Damned", "River of Flame"},
};

// Each act owns 16 bytes of its difficulty's block; the access byte is the first.
constexpr std::size_t ActGroupSize = 16;
// Each act owns nine bits of its difficulty's waypoint word.
constexpr int WaypointBitsPerAct = 9;
// Nine set bits, matching WaypointBitsPerAct; the two must change together.
constexpr std::uint32_t ActWaypointMask = 0x1FF;

bool IsDifficulty(int difficulty) { return difficulty >= 0 && difficulty < DifficultyCount; }
bool IsAct(int act) { return act >= 0 && act < ActCount; }
bool IsPlace(int difficulty, int act) { return IsDifficulty(difficulty) && IsAct(act); }

// Expects indexes that passed IsPlace, as a negative one would wrap in the cast. Act index 2 lies
// 32 bytes into its difficulty's block.
HeaderField<std::uint8_t> ActAccessByte(int difficulty, int act) {
  return {Header::QuestBlockOffset + Header::DifficultyBlockSize * static_cast<std::size_t>(difficulty) +
          ActGroupSize * static_cast<std::size_t>(act)};
}

// Gives 0, 9, 18 and 27. At 27 only five bits of a 32-bit word are left, which is enough for the
// three waypoints of act IV.
int WaypointShift(int act) { return WaypointBitsPerAct * act; }

}  // namespace

std::string_view DifficultyName(int difficulty) {
  return IsDifficulty(difficulty) ? DifficultyNames[difficulty] : std::string_view{};
}

std::string_view ActName(int act) { return IsAct(act) ? ActNames[act] : std::string_view{}; }

bool IsActEnabled(const CharacterRecord& record, int difficulty, int act) {
  if (!IsPlace(difficulty, act)) return false;
  return act == 0 || record.Get(ActAccessByte(difficulty, act)) != 0;
}

void SetActEnabled(CharacterRecord& record, int difficulty, int act, bool enabled) {
  if (!IsPlace(difficulty, act)) return;
  const auto field = ActAccessByte(difficulty, act);
  // Enabling keeps the other bits, so 0x80 becomes 0x81. Disabling has to clear the whole byte,
  // because IsActEnabled takes any non-zero value as open.
  record.Set(field, enabled ? static_cast<std::uint8_t>(record.Get(field) | 0x01) : std::uint8_t{0});
}

std::uint32_t GetWaypointBits(const CharacterRecord& record, int difficulty, int act) {
  if (!IsPlace(difficulty, act)) return 0;
  return (record.Get(Header::WaypointWord(difficulty)) >> WaypointShift(act)) & ActWaypointMask;
}

void SetWaypointBits(CharacterRecord& record, int difficulty, int act, std::uint32_t bits) {
  if (!IsPlace(difficulty, act)) return;
  const auto field = Header::WaypointWord(difficulty);
  const int shift = WaypointShift(act);
  // For act index 1 the shifted mask is 0x3FE00, so bits 9 to 17 are cleared and the other acts
  // keep theirs.
  const std::uint32_t cleared = record.Get(field) & ~(ActWaypointMask << shift);
  // Masking before the shift keeps surplus bits of the argument out of the next act's slice.
  record.Set(field, cleared | ((bits & ActWaypointMask) << shift));
}

int WaypointCount(int act) { return IsAct(act) ? WaypointCounts[act] : 0; }

std::string_view WaypointName(int act, int waypoint) {
  // WaypointCount is 0 for a bad act, so the comparison fails before the table is indexed. Act
  // index 3 with waypoint 3 also gives an empty name, not the padding.
  return waypoint >= 0 && waypoint < WaypointCount(act) ? WaypointNames[act][waypoint] : std::string_view{};
}

}  // namespace model
