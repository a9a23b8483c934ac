// Settings live in memory as they change and reach the settings file only
// after a quiet moment, in the background, or when written at exit.
#include <QFile>
#include <QSettings>
#include <QTest>

#include "UiTest.h"
#include "ui/Settings.h"

namespace {

class SettingsTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ui::WriteSettingsNow();
  }
  // The settings file as it is on disk now.
  static QByteArray FileText() {
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(SettingsTest, AChangeIsReadBackAtOnceAndReachesTheFileAfterAQuietMoment) {
  ui::SetSetting("Test/Quiet", "first value");
  EXPECT_EQ(ui::Setting("Test/Quiet").toString(), "first value");
  EXPECT_FALSE(FileText().contains("first value")) << "nothing written on the way";
  QTRY_VERIFY_WITH_TIMEOUT(FileText().contains("first value"), 5000);
  EXPECT_EQ(ui::Setting("Test/Quiet").toString(), "first value") << "read from the file once written";
}

TEST_F(SettingsTest, ARemovedKeyIsGoneAtOnceAndFromTheFileWhenWritten) {
  ui::SetSetting("Test/Removed", "doomed value");
  ui::WriteSettingsNow();
  ASSERT_TRUE(FileText().contains("doomed value"));
  ui::RemoveSetting("Test/Removed");
  EXPECT_FALSE(ui::Setting("Test/Removed").isValid());
  EXPECT_TRUE(FileText().contains("doomed value"));
  ui::WriteSettingsNow();
  EXPECT_FALSE(FileText().contains("doomed value"));
}

TEST_F(SettingsTest, AValueSetWhileAnEarlierOneIsBeingWrittenWins) {
  ui::SetSetting("Test/Order", "earlier value");
  QTest::qWait(1100);  // the quiet moment passes: the earlier value is on its way
  ui::SetSetting("Test/Order", "later value");
  EXPECT_EQ(ui::Setting("Test/Order").toString(), "later value");
  ui::WriteSettingsNow();
  EXPECT_TRUE(FileText().contains("later value"));
  EXPECT_FALSE(FileText().contains("earlier value"));
  EXPECT_EQ(ui::Setting("Test/Order").toString(), "later value");
}

}  // namespace
