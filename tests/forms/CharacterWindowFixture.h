#pragma once
// Opens a character window for a save file built in the test, inside an MDI
// frame, and reads back the bytes its record would write.
#include <QMainWindow>

#include "SaveFileBuilder.h"
#include "ScratchFiles.h"
#include "forms/ChildWin.h"
#include "ui/MdiFrame.h"

class CharacterWindowTest : public uitest::ScratchFilesTest {
 protected:
  void SetUp() override;

  // Writes `file` to disk and opens a character window for it; the window
  // becomes the active child.
  TMDIChild* Open(const fixture::Bytes& file, const QString& name = "hero.d2s");
  TMDIChild* Open(const fixture::SaveFile& file) { return Open(file.Build()); }

  // The record of the window as it would go to disk.
  fixture::Bytes Image() const { return Image(*window_); }
  static fixture::Bytes Image(const TMDIChild& window);

  const std::vector<ui::ShownMessage>& Messages() { return Prompts().Messages; }

  TMDIChild* window_ = nullptr;

 private:
  QMainWindow* host_ = nullptr;  // a top-level window: the base fixture destroys it
  ui::MdiFrame* frame_ = nullptr;
};

using uitest::ExpectConversionReport;
