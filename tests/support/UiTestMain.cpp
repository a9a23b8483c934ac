// The main program of every widget test: one application, as the program has.
#include <gtest/gtest.h>

#include <QtGlobal>
#include <cstdlib>

#include "ScratchSettings.h"
#include "ui/Application.h"

namespace {
QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so for each window it cannot raise or let grab
// the keyboard; that is no news to a test.
void QuietAboutOffscreenLimits(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  standardHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  standardHandler = qInstallMessageHandler(QuietAboutOffscreenLimits);
  testing::InitGoogleTest(&argc, argv);
  person::KeepSettingsInScratchFolder();
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle(QStringLiteral("Verdanex"));
  const int result = RUN_ALL_TESTS();
  ui::Application().Finalize();
  return result;
}
