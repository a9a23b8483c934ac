#pragma once
// The fields of a character in the JSON document, in the order of the dump:
// identity, attributes and points, experience, gold, skills, act access,
// waypoints, quests and the item count. Items and raw bytes have their own
// sections (ItemFields, RawSections).
#include <vector>

#include "Field.h"
#include "model/CharacterRecord.h"

namespace cli {

using RecordField = Field<model::CharacterRecord>;

// The skill keys depend on the class, so each class has its table.
const std::vector<RecordField>& RecordFields(int classId);

// The field "class", which picks the table; its checked value gives the class.
const RecordField& ClassField();
int ClassIdOf(const Json& checkedClass);

}  // namespace cli
