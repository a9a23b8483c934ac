#pragma once
// The first release's record (version 71) as a Character. Its setters store
// as the first-release editor always has: any value the field's width holds,
// the gold cut to the editor's limit, the quest bits it manages.
#include "Character.h"
#include "CharacterRecord.h"

namespace model {

const ReleaseTables& FirstReleaseTables();

class FirstReleaseCharacter final : public Character {
 public:
  explicit FirstReleaseCharacter(CharacterRecord& record) : record_(record) {}

  const ReleaseTables& Release() const override { return FirstReleaseTables(); }
  bool HasProgress() const override { return true; }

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
  int DifficultyAllowed() const override;
  void SetDifficultyAllowed(int difficulty) override;
  int SkillLevel(int skill) const override;
  int SetSkillLevel(int skill, std::int64_t level) override;
  bool ActOpen(int difficulty, int act) const override;
  void SetActOpen(int difficulty, int act, bool open) override;
  bool Waypoint(int difficulty, int waypoint) const override;
  void SetWaypoint(int difficulty, int waypoint, bool on) override;
  std::uint16_t QuestFlags(int difficulty, int quest) const override;
  std::uint16_t SetQuestFlags(int difficulty, int quest, std::uint16_t flags) override;
  std::size_t ItemCount() const override;

 private:
  CharacterRecord& record_;
};

}  // namespace model
