// File > Open and File > Save leave the settings file alone: the recent files
// and the dialog's folder change in memory at once and reach the file a
// moment later, off the path of the open or the save.
#include <QFile>
#include <QSettings>
#include <QTest>

#include "MainWindowFixture.h"
#include "forms/RecentFiles.h"
#include "ui/Settings.h"

namespace {

using SettingsWritesTest = MainWindowTest;

QByteArray SettingsFileText() {
  QFile file(QSettings().fileName());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SettingsWritesTest, OpenAndSaveWriteNoSettingsOnTheirWay) {
  const QString path = WriteFile("traveller.d2s", fixture::SaveFile().Name("Traveller").Build());
  ui::WriteSettingsNow();
  const QByteArray before = SettingsFileText();

  ASSERT_NE(Open(path), nullptr);
  Save();
  EXPECT_EQ(forms::RecentFiles().value(0), path) << "known at once";
  EXPECT_EQ(SettingsFileText(), before) << "the file untouched by the open and the save";

  QTRY_VERIFY_WITH_TIMEOUT(SettingsFileText().contains("traveller.d2s"), 5000);
  EXPECT_EQ(forms::RecentFiles().value(0), path);
}

}  // namespace
