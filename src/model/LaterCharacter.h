#pragma once
// What every later release (1.07 to Resurrected) keeps in the same way, only
// at the places its layout row gives: name, class, status, progression,
// quests, waypoints, skills and the stats by id. The image types say whether
// the character was ever played and count its items.
#include <span>

#include "Character.h"
#include "LaterLayout.h"

namespace model {

class LaterCharacter : public Character {
 public:
  const ReleaseTables& Release() const override { return tables_; }

  std::string Name() const override;
  void SetName(std::string_view name) override;
  int ClassIndex() const override;
  void SetClass(int classIndex) override;
  bool Status(CharacterStatus status) const override;
  void SetStatus(CharacterStatus status, bool on) override;
  std::int64_t Stat(CharacterStat stat) const override;
  std::int64_t SetStat(CharacterStat stat, std::int64_t value) override;
  std::int64_t SelectLevel() const override;
  std::int64_t SetSelectLevel(std::int64_t value) override;
  int Progression() const override;
  int SetProgression(std::int64_t value) override;
  int DifficultyAllowed() const override { return 0; }
  void SetDifficultyAllowed(int difficulty) override;
  int SkillLevel(int skill) const override;
  int SetSkillLevel(int skill, std::int64_t level) override;
  bool ActOpen(int, int) const override { return false; }
  void SetActOpen(int difficulty, int act, bool open) override;
  bool Waypoint(int difficulty, int waypoint) const override;
  void SetWaypoint(int difficulty, int waypoint, bool on) override;
  std::uint16_t QuestFlags(int difficulty, int quest) const override;
  std::uint16_t SetQuestFlags(int difficulty, int quest, std::uint16_t flags) override;

 protected:
  LaterCharacter(std::span<std::uint8_t> header, std::span<std::uint32_t> stats, std::span<std::uint8_t> skills,
                 const LaterLayout& layout, const ReleaseTables& tables)
      : header_(header), stats_(stats), skills_(skills), layout_(layout), tables_(tables) {}

  // Refuses an edit of what a character never played does not hold.
  void RequireProgress(std::string_view what) const;
  // The level stat's edit writes the select-screen level with it.
  void StoreSelectLevel(std::int64_t level);

  std::span<std::uint8_t> header_;
  std::span<std::uint32_t> stats_;  // by id
  std::span<std::uint8_t> skills_;
  const LaterLayout& layout_;
  const ReleaseTables& tables_;
};

}  // namespace model
