#include "MaskCharacter.h"

#include "CharacterRules.h"
#include "LaterTables.h"

namespace model {

MaskCharacter::MaskCharacter(MaskRecord& record)
    : LaterCharacter(record.Header, record.Skills, record.Layout(), *LaterReleaseTables(record.Version())),
      record_(record) {}

std::int64_t MaskCharacter::Stat(CharacterStat stat) const { return record_.Stats[static_cast<std::size_t>(stat)]; }

std::int64_t MaskCharacter::SetStat(CharacterStat stat, std::int64_t value) {
  const auto id = static_cast<std::size_t>(stat);
  RequireIn(StatKey(stat), value, stat == CharacterStat::Level ? Release().Accepted[id] : Release().Stored[id]);
  record_.Stats[id] = static_cast<std::uint32_t>(value);
  if (stat == CharacterStat::Level) StoreSelectLevel(value);
  return Stat(stat);
}

}  // namespace model
