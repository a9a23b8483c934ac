#pragma once
// The program's settings (recent files, folders, window places), kept in
// memory as they change and written to the settings file in the background
// once no change has come for a short while, and at exit: an open or a save
// never waits for the settings file to reach the disk.
#include <QString>
#include <QVariant>

namespace ui {

// The value as last set in this run, or else as the settings file holds it
// (another copy of the program may have written it since).
QVariant Setting(const QString& key);
void SetSetting(const QString& key, const QVariant& value);
void RemoveSetting(const QString& key);

// Writes every change not yet written and waits until it is on disk; the
// application does this at exit.
void WriteSettingsNow();

}  // namespace ui
