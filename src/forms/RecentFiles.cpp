/*
 * Keeps the recent files as a list of paths in the settings, read afresh by each change and
 * written back whole.
 */
#include "RecentFiles.h"

#include <QDir>

#include "ui/Settings.h"

namespace forms {

namespace {

const QString Key = QStringLiteral("RecentFiles");

// One spelling per file, so that it is listed once.
QString Normalized(const QString& path) {
  return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

void Store(const QStringList& paths) { ui::SetSetting(Key, paths); }

}  // namespace

// Trimmed on reading too, so a longer stored list still yields at most RecentFilesKept paths.
QStringList RecentFiles() { return ui::Setting(Key).toStringList().mid(0, RecentFilesKept); }

bool RememberRecentFile(const QString& path) {
  const QString file = Normalized(path);
  QStringList paths = RecentFiles();
  if (!paths.isEmpty() && paths.front() == file) return false;
  // Removed before it is prepended, so A, B, C becomes C, A, B without a duplicate.
  paths.removeAll(file);
  paths.prepend(file);
  Store(paths.mid(0, RecentFilesKept));
  return true;
}

void ForgetRecentFile(const QString& path) {
  QStringList paths = RecentFiles();
  paths.removeAll(Normalized(path));
  Store(paths);
}

void ClearRecentFiles() { ui::RemoveSetting(Key); }

}  // namespace forms
