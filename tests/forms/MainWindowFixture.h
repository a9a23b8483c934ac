#pragma once
// The program as a person meets it: the main window, shown and active, with
// save files written into a scratch folder and opened through File > Open.
#include "SaveFileBuilder.h"
#include "ScratchFiles.h"
#include "forms/ChildWin.h"
#include "forms/Main.h"

class MainWindowTest : public uitest::ScratchFilesTest {
 protected:
  void SetUp() override;

  // File > Open, answering the dialog with `path`; the active character window after it.
  TMDIChild* Open(const QString& path);
  // A save already open is not opened again: each one built gets a name no
  // window holds ("hero.d2s", then "hero-2.d2s"...).
  TMDIChild* Open(const fixture::SaveFile& file);
  TMDIChild* New();
  void Save();
  // File > Save As, answering the dialog with `path`.
  void SaveAs(const QString& path);

  // The character window that is the active child, or nothing.
  TMDIChild* ActiveCharacter() const;
  int ChildCount() const { return main_->MdiFrame->ChildCount(); }
  const std::vector<ui::ShownMessage>& Messages() { return Prompts().Messages; }

  // The bytes the window's record would write.
  static fixture::Bytes Image(const TMDIChild& window);

  TMainForm* main_ = nullptr;
};

using uitest::ExpectConversionReport;
using uitest::ExpectMessage;
