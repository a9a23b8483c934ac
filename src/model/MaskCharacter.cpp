/*
 * Views the caller's record in place, so the record must outlive the character.
 */
#include "MaskCharacter.h"

#include "LaterTables.h"

namespace model {

MaskCharacter::MaskCharacter(MaskRecord& record)
    : LaterCharacter(record.Header, record.Stats, record.Skills, record.Layout(), *LaterReleaseTables(record.Version())),
      record_(record) {}

}  // namespace model
