#include "CharacterWindowFixture.h"

#include <QFile>
#include <QTest>

#include "model/ByteStream.h"
#include "ui/Application.h"

void CharacterWindowTest::SetUp() {
  UiTest::SetUp();
  ASSERT_TRUE(dir_.isValid());
  ui::Application().SetTitle("Verdanex");
  host_ = new QMainWindow;
  frame_ = new ui::MdiFrame(host_);
  host_->setCentralWidget(frame_);
  host_->resize(1000, 760);
  host_->show();
  host_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_));
}

TMDIChild* CharacterWindowTest::Open(const savefile::Bytes& file, const QString& name) {
  QFile out(PathOf(name));
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
  out.close();
  window_ = frame_->CreateChild<TMDIChild>(PathOf(name));
  uitest::ProcessEvents();
  return window_;
}

savefile::Bytes CharacterWindowTest::Image(const TMDIChild& window) {
  model::MemorySink sink;
  model::WriteCharacterRecord(window.Record, sink);
  return sink.Bytes();
}

void CharacterWindowTest::ClickBox(ui::CheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  uitest::ProcessEvents();
}

void CharacterWindowTest::Commit(QWidget* edit, const QString& text) {
  uitest::TypeInto(edit, text);
  uitest::PressKey(Qt::Key_Tab);
}

savefile::Bytes CharacterWindowTest::ReadFile(const QString& path) {
  QFile in(path);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  return savefile::Bytes(bytes.begin(), bytes.end());
}

void ExpectConversionReport(const ui::ShownMessage& message, const QString& expectedText) {
  EXPECT_EQ(message.Text, expectedText);
  EXPECT_EQ(message.Caption, "Verdanex");
  EXPECT_EQ(message.Icon, ui::MessageIcon::Stop);
}
