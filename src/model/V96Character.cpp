/*
 * Hands the base class the record's parts, with the tables picked by the layout row's version.
 */
#include "V96Character.h"

#include "LaterTables.h"

namespace model {

V96Character::V96Character(V96Record& record)
    : LaterCharacter(record.Header, record.Stats, record.Skills, v96::LayoutOf(record), *LaterReleaseTables(v96::LayoutOf(record).Version)),
      record_(record) {}

}  // namespace model
