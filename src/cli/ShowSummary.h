#pragma once
// The summaries `show` prints, one per image type.
#include <iosfwd>

#include "model/CharacterRecord.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace cli {

void Show(const model::CharacterRecord& record, std::ostream& out);
void Show(const model::V96Record& record, std::ostream& out);
void Show(const model::MaskRecord& record, std::ostream& out);

}  // namespace cli
