// The main program of every widget test: one application, as the program has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/Application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  ui::Application().Initialize(argc, argv);
  ui::Application().SetTitle(QStringLiteral("Verdanex"));
  const int result = RUN_ALL_TESTS();
  ui::Application().Finalize();
  return result;
}
