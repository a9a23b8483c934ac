// One program per user and display: a later start hands its files over to
// the one listening, which gets them in order; with none listening it runs on
// its own; a socket left by a killed instance does not stop the next one.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUuid>
#include <future>
#include <unistd.h>

#include "UiTest.h"
#include "ui/SingleInstance.h"

namespace {

QString UniqueKey() { return "verdanex-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The later start runs apart, as another program would, while this one's event loop answers.
bool HandOverFromAnotherThread(const QString& key, const QStringList& files) {
  std::future<bool> handed = std::async(std::launch::async, [&] { return ui::SingleInstance(key).HandOver(files); });
  while (handed.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(5);
  return handed.get();
}

using SingleInstanceTest = uitest::UiTest;

}  // namespace

TEST_F(SingleInstanceTest, ALaterStartHandsItsFilesToTheOneListening) {
  const QString key = UniqueKey();
  EXPECT_FALSE(HandOverFromAnotherThread(key, {"/saves/a.d2s"})) << "nobody is listening yet";

  ui::SingleInstance running(key);
  ASSERT_TRUE(running.Listen());
  std::vector<QStringList> received;
  running.OnFiles = [&](const QStringList& files) { received.push_back(files); };

  const QStringList files{"/saves/b.d2s", "/saves/with space ü.d2s", "/saves/a.d2s"};
  EXPECT_TRUE(HandOverFromAnotherThread(key, files));
  EXPECT_TRUE(HandOverFromAnotherThread(key, {}));  // no files: the running one only comes to the front
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }));
  EXPECT_EQ(received[0], files);
  EXPECT_EQ(received[1], QStringList());
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledInstanceIsTakenOver) {
  const QString key = UniqueKey();
  const QString left = QDir(QDir::tempPath()).filePath(key);
  QFile file(left);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_FALSE(HandOverFromAnotherThread(key, {}));

  ui::SingleInstance next(key);
  ASSERT_TRUE(next.Listen());
  bool received = false;
  next.OnFiles = [&](const QStringList&) { received = true; };
  EXPECT_TRUE(HandOverFromAnotherThread(key, {"/saves/a.d2s"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return received; }));
}

TEST_F(SingleInstanceTest, TheKeyNamesTheUserAndTheDisplay) {
  const QByteArray display = qgetenv("DISPLAY");
  qputenv("DISPLAY", ":7.0");
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("VERDANEX_INSTANCE_KEY");
  EXPECT_EQ(ui::SingleInstance::KeyForThisDisplay(), QString("verdanex-%1-_7.0").arg(::getuid()));
  qputenv("VERDANEX_INSTANCE_KEY", "mine");
  EXPECT_EQ(ui::SingleInstance::KeyForThisDisplay(), "mine");
  qunsetenv("VERDANEX_INSTANCE_KEY");
  qputenv("DISPLAY", display);
}
