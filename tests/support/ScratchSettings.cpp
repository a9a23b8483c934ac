#include "ScratchSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>

#include "ui/Settings.h"

namespace person {

void KeepSettingsInScratchFolder() {
  static QTemporaryDir folder;  // removed when the program ends
  if (!folder.isValid()) throw std::runtime_error("no scratch folder for the settings");
  // Qt's own settings (the file dialog's history) follow the same variable.
  setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
}

void ClearSettings() {
  ui::WriteSettingsNow();  // nothing left in memory to be written after the clear
  QSettings().clear();
}

}  // namespace person
