#include "MainWindowFixture.h"

#include <QFile>
#include <QTest>

#include "model/ByteStream.h"
#include "ui/Application.h"

void MainWindowTest::SetUp() {
  UiTest::SetUp();
  ASSERT_TRUE(dir_.isValid());
  main_ = ui::CreateForm<TMainForm>();
  ui::Application().SetMainForm(main_);
  main_->resize(1000, 800);  // room for two character windows side by side
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
}

QString MainWindowTest::WriteFile(const QString& name, const savefile::Bytes& bytes) const {
  QFile out(PathOf(name));
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return out.fileName();
}

savefile::Bytes MainWindowTest::ReadFile(const QString& path) {
  QFile in(path);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = in.readAll();
  return savefile::Bytes(bytes.begin(), bytes.end());
}

TMDIChild* MainWindowTest::Open(const QString& path) {
  Prompts().AnswerNextDialog(path);
  uitest::Trigger(main_->FileOpenItem->Action());
  return ActiveCharacter();
}

TMDIChild* MainWindowTest::New() {
  uitest::Trigger(main_->FileNewItem->Action());
  return ActiveCharacter();
}

void MainWindowTest::Save() { uitest::Trigger(main_->FileSaveItem->Action()); }

void MainWindowTest::SaveAs(const QString& path) {
  Prompts().AnswerNextDialog(path);
  uitest::Trigger(main_->FileSaveAsItem->Action());
}

TMDIChild* MainWindowTest::ActiveCharacter() const { return qobject_cast<TMDIChild*>(main_->MdiFrame->ActiveChild()); }

savefile::Bytes MainWindowTest::Image(const TMDIChild& window) {
  model::MemorySink sink;
  EXPECT_EQ(model::WriteCharacterRecord(window.Record, sink), model::WriteResult::Ok);
  return sink.Bytes();
}

void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption) {
  EXPECT_EQ(message.Text, text);
  EXPECT_EQ(message.Caption, caption);
  EXPECT_EQ(message.Icon, ui::MessageIcon::None);
}

void ExpectConversionReport(const ui::ShownMessage& message, const QString& text) {
  EXPECT_EQ(message.Text, text);
  EXPECT_EQ(message.Caption, "Verdanex");
  EXPECT_EQ(message.Icon, ui::MessageIcon::Stop);
}
