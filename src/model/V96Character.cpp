#include "V96Character.h"

#include "CharacterRules.h"
#include "LaterTables.h"

namespace model {

V96Character::V96Character(V96Record& record)
    : LaterCharacter(record.Header, record.Skills, v96::LayoutOf(record), *LaterReleaseTables(v96::LayoutOf(record).Version)),
      record_(record) {}

std::int64_t V96Character::Stat(CharacterStat stat) const {
  if (!HasProgress()) return stat == CharacterStat::Level ? SelectLevel() : 0;
  return record_.Stats[static_cast<std::size_t>(stat)];
}

std::int64_t V96Character::SetStat(CharacterStat stat, std::int64_t value) {
  RequireProgress("stats");
  const auto id = static_cast<std::size_t>(stat);
  RequireIn(StatKey(stat), value, stat == CharacterStat::Level ? Release().Accepted[id] : Release().Stored[id]);
  record_.Stats[id] = static_cast<std::uint32_t>(value);
  if (stat == CharacterStat::Level) StoreSelectLevel(value);
  return Stat(stat);
}

}  // namespace model
