#pragma once
// Quest flags: one 16-bit value per quest in each difficulty block.
#include <cstdint>
#include <string_view>

#include "CharacterRecord.h"

namespace model {

// Bits of QuestFlags that the editor shows and changes.
namespace QuestBit {
inline constexpr int CompletionFlag1 = 0;
inline constexpr int Reward = 1;
inline constexpr int Started = 2;
inline constexpr int Stage4 = 3;
inline constexpr int Stage1 = 4;
inline constexpr int Stage2 = 5;
inline constexpr int Stage3 = 6;
inline constexpr int Stage5 = 10;
inline constexpr int Stage6 = 11;
inline constexpr int CompletionFlag2 = 12;
inline constexpr int MultiplayerDone = 15;
}  // namespace QuestBit

// Bits 0-6, 10-12 and 15; bits 7, 8, 9, 13 and 14 are never changed.
inline constexpr std::uint16_t ManagedQuestBits = 0x9C7F;

// 6 for acts I-III, 3 for act IV.
int QuestCount(int act);
std::string_view QuestName(int act, int quest);

std::uint16_t GetQuestFlags(const CharacterRecord& record, int difficulty, int act, int quest);
// Replaces only the managed bits with those of `flags`.
void SetQuestFlags(CharacterRecord& record, int difficulty, int act, int quest, std::uint16_t flags);

// Act I, "The Search for Cain": sets bits 1, 2, 3, 12, 15; clears 0, 4, 5, 6, 10, 11.
inline constexpr int CowLevelQuest = 3;
inline constexpr std::uint16_t CowLevelFlags = 0x900E;
void ApplyCowLevelPreset(CharacterRecord& record, int difficulty);

}  // namespace model
