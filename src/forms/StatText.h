#pragma once
// A number of the character shown in, and committed from, its edit: in whole
// points, or for life, mana and stamina in 1/256 where the release keeps them
// so, with up to three decimals.
#include <QString>
#include <cstdint>

#include "ControlText.h"
#include "model/Character.h"

namespace forms {

QString StatText(const model::Character& character, model::CharacterStat stat);
void ShowStat(ui::Edit& edit, const model::Character& character, model::CharacterStat stat);

// The number typed, as the release's field takes it: where the window stores
// low bits, brought into `range` as the field's width would; else as typed,
// for the view to refuse when it does not fit.
std::int64_t Storable(const model::ReleaseTables& release, model::ValueRange range, std::int64_t typed);

// Convert, store, show what the character holds now. Throws
// model::ConversionError for a text that is no number, or a number the field
// cannot hold.
void CommitStat(ui::Edit& edit, model::Character& character, model::CharacterStat stat);

}  // namespace forms
