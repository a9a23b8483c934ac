#pragma once
// The person's words for a save that did not reach its end. Every save goes to
// a new file first, so each one says truthfully what became of the old file.
#include <QString>
#include <optional>

#include "storage/SafeSave.h"

namespace forms {

// Nothing when the save was Done.
std::optional<QString> CharacterSaveFailure(const storage::SaveOutcome& outcome, const QString& path);
std::optional<QString> ItemSaveFailure(const storage::SaveOutcome& outcome);
// Another program of ours kept the file locked for all of the wait.
QString LockedFailure(const QString& path);

}  // namespace forms
