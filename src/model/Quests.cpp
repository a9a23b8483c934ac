/*
 * Finds each quest's 16-bit flags in the record's header by difficulty, act and quest, and reads
 * or changes them there. Reads and writes share one range test and one offset computation. An
 * index out of range reads as 0 or an empty name, and a write to it does nothing.
 */
#include "Quests.h"

#include "ActsWaypoints.h"

namespace model {
namespace {

constexpr int MaxQuestsPerAct = 6;

// Act IV has three quests; its row is padded with empty names.
constexpr int QuestCounts[ActCount] = {6, 6, 6, 3};
constexpr std::string_view QuestNames[ActCount][MaxQuestsPerAct] = {
    {"Den of Evil", "Sister's Burial Grounds", "Tools of the Trade", "The Search for Cain", "The Forgotten Tower",
     "Sisters to the Slaughter"},
    {"Radament's Lair", "The Horadric Staff", "Tainted Sun", "Arcane Sanctuary", "The Summoner", "The Seven Tombs"},
    {"Lam Esen's Tomb", "Blade of the Old Religion", "Khalim's Will", "The Golden Bird", "The Blackened Temple",
     "The Guardian"},
    {"The Fallen Angel", "Terror's End", "Hell's Forge"},
};

// In each act's 16 bytes, the quest pairs start after the access byte and three unused bytes.
constexpr std::size_t ActGroupSize = 16;
constexpr std::size_t FirstQuestOffset = 4;

bool IsAct(int act) { return act >= 0 && act < ActCount; }
// Needs no test of the act: QuestCount gives 0 for a bad one, so no quest passes.
bool IsQuest(int difficulty, int act, int quest) {
  return difficulty >= 0 && difficulty < DifficultyCount && quest >= 0 && quest < QuestCount(act);
}

// Act 2, quest 3 lies 16 * 2 + 4 + 2 * 3 = 42 bytes into its difficulty's block.
HeaderField<std::uint16_t> QuestField(int difficulty, int act, int quest) {
  return {Header::QuestBlockOffset + Header::DifficultyBlockSize * static_cast<std::size_t>(difficulty) +
          ActGroupSize * static_cast<std::size_t>(act) + FirstQuestOffset + 2 * static_cast<std::size_t>(quest)};
}

// An old value of 0xFFFF with flags 0x900E gives 0xF38E: 0x6380 is kept from the old value, the
// rest comes from the flags.
std::uint16_t WithManagedBits(std::uint16_t old, std::uint16_t flags) {
  return static_cast<std::uint16_t>((old & ~ManagedQuestBits) | (flags & ManagedQuestBits));
}

}  // namespace

int QuestCount(int act) { return IsAct(act) ? QuestCounts[act] : 0; }

std::string_view QuestName(int act, int quest) {
  return quest >= 0 && quest < QuestCount(act) ? QuestNames[act][quest] : std::string_view{};
}

std::uint16_t GetQuestFlags(const CharacterRecord& record, int difficulty, int act, int quest) {
  return IsQuest(difficulty, act, quest) ? record.Get(QuestField(difficulty, act, quest)) : 0;
}

void SetQuestFlags(CharacterRecord& record, int difficulty, int act, int quest, std::uint16_t flags) {
  if (!IsQuest(difficulty, act, quest)) return;
  const auto field = QuestField(difficulty, act, quest);
  record.Set(field, WithManagedBits(record.Get(field), flags));
}

void ApplyCowLevelPreset(CharacterRecord& record, int difficulty) {
  // Going through SetQuestFlags keeps the unmanaged bits.
  SetQuestFlags(record, difficulty, 0, CowLevelQuest, CowLevelFlags);
}

}  // namespace model
