/*
 * Gives each test a fresh main window, registered as the application's main form and active before
 * the test starts, and runs the File commands through their menu actions.
 */
#include "MainWindowFixture.h"

#include <QTest>

#include "RecordIo.h"
#include "ui/Application.h"

void MainWindowTest::SetUp() {
  ScratchFilesTest::SetUp();
  main_ = ui::CreateForm<TMainForm>();
  ui::Application().SetMainForm(main_);
  main_->resize(1000, 800);  // room for two character windows side by side
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
}

TMDIChild* MainWindowTest::Open(const QString& path) {
  // Queued before the command runs, because the dialog is answered while the command is still at
  // work.
  Prompts().AnswerNextDialog(path);
  uitest::Trigger(main_->FileOpenItem->Action());
  return ActiveCharacter();
}

TMDIChild* MainWindowTest::Open(const fixture::SaveFile& file) {
  QString name = "hero.d2s";
  // A name is free again once its window is closed, and the old file is then written over.
  for (int number = 2; main_->WindowOfFile(PathOf(name)); ++number) name = QString("hero-%1.d2s").arg(number);
  return Open(WriteFile(name, file.Build()));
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

fixture::Bytes MainWindowTest::Image(const TMDIChild& window) { return fixture::Write(window.Record()); }
