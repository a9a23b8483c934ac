/*
 * SetUp builds the active host window and its MDI frame, which Open needs. Each Open repoints
 * window_, so Image() without an argument serialises the window opened last.
 */
#include "CharacterWindowFixture.h"

#include <QTest>

#include "RecordIo.h"
#include "ui/Application.h"

void CharacterWindowTest::SetUp() {
  ScratchFilesTest::SetUp();
  ui::Application().SetTitle("Verdanex");
  host_ = new QMainWindow;
  frame_ = new ui::MdiFrame(host_);
  host_->setCentralWidget(frame_);
  host_->resize(1000, 760);
  host_->show();
  host_->activateWindow();
  // The fatal assertion keeps the test body from running when the window gets no focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_));
}

TMDIChild* CharacterWindowTest::Open(const fixture::Bytes& file, const QString& name) {
  window_ = frame_->CreateChild<TMDIChild>(WriteFile(name, file));
  uitest::ProcessEvents();
  return window_;
}

fixture::Bytes CharacterWindowTest::Image(const TMDIChild& window) { return fixture::Write(window.Record()); }

