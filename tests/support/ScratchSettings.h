#pragma once
// Programs that drive the windows (the tests, the screenshot program) keep the
// settings the windows write in a scratch folder of their own, never in the
// user's: call before the application object is initialised.
namespace person {

void KeepSettingsInScratchFolder();
// Forgets every setting: recent files, folders, window places.
void ClearSettings();

}  // namespace person
