#pragma once
// The program as a person meets it: the main window, shown and active, with
// save files written into a scratch folder and opened through File > Open.
#include <QTemporaryDir>

#include "SaveFile.h"
#include "UiTest.h"
#include "forms/ChildWin.h"
#include "forms/Main.h"

class MainWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override;

  QString PathOf(const QString& name) const { return dir_.filePath(name); }
  // Writes the bytes to `name` in the scratch folder and returns its path.
  QString WriteFile(const QString& name, const savefile::Bytes& bytes) const;
  static savefile::Bytes ReadFile(const QString& path);

  // File > Open, answering the dialog with `path`; the active character window after it.
  TMDIChild* Open(const QString& path);
  TMDIChild* Open(const savefile::SaveFile& file) { return Open(WriteFile("hero.d2s", file.Build())); }
  TMDIChild* New();
  void Save();
  // File > Save As, answering the dialog with `path`.
  void SaveAs(const QString& path);

  // The character window that is the active child, or nothing.
  TMDIChild* ActiveCharacter() const;
  int ChildCount() const { return main_->MdiFrame->ChildCount(); }
  const std::vector<ui::ShownMessage>& Messages() { return Prompts().Messages; }

  // The bytes the window's record would write.
  static savefile::Bytes Image(const TMDIChild& window);

  TMainForm* main_ = nullptr;

 private:
  QTemporaryDir dir_;
};

// A message box of the program itself: text, caption, OK, no icon.
void ExpectMessage(const ui::ShownMessage& message, const QString& text, const QString& caption);
// The form layer's report of a rejected text: message, full stop, title, stop icon.
void ExpectConversionReport(const ui::ShownMessage& message, const QString& text);
