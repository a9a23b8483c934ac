#pragma once
// The saves opened or saved last, newest first. They live in the settings,
// so that the next run, and every copy of the program running, sees them;
// the settings file follows a moment later, off the path of the open or save.
#include <QStringList>

namespace forms {

inline constexpr int RecentFilesKept = 8;

QStringList RecentFiles();
// Puts `path` first; the oldest beyond RecentFilesKept drops off. False when
// it was first already, and nothing changed.
bool RememberRecentFile(const QString& path);
void ForgetRecentFile(const QString& path);
void ClearRecentFiles();

}  // namespace forms
