#pragma once
// A plain numeric field shown in, and committed from, its edit.
#include <QString>

#include "ControlText.h"
#include "model/Identity.h"

namespace forms {

inline void ShowStat(ui::Edit& edit, const model::CharacterRecord& record, model::StatField field) {
  edit.SetText(QString::number(model::GetStat(record, field)));
}

// Convert, store, show what the record holds now.
inline void CommitStat(ui::Edit& edit, model::CharacterRecord& record, model::StatField field) {
  edit.SetText(QString::number(model::SetStat(record, field, IntegerIn(edit))));
}

}  // namespace forms
