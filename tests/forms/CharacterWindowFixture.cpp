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
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_));
}

TMDIChild* CharacterWindowTest::Open(const fixture::Bytes& file, const QString& name) {
  window_ = frame_->CreateChild<TMDIChild>(WriteFile(name, file));
  uitest::ProcessEvents();
  return window_;
}

fixture::Bytes CharacterWindowTest::Image(const TMDIChild& window) { return fixture::Write(window.Record); }

void CharacterWindowTest::ClickBox(ui::CheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  uitest::ProcessEvents();
}

void CharacterWindowTest::Commit(QWidget* edit, const QString& text) {
  uitest::TypeInto(edit, text);
  uitest::PressKey(Qt::Key_Tab);
}

void ExpectConversionReport(const ui::ShownMessage& message, const QString& expectedText) {
  EXPECT_EQ(message.Text, expectedText);
  EXPECT_EQ(message.Caption, "Verdanex");
  EXPECT_EQ(message.Icon, ui::MessageIcon::Stop);
}
