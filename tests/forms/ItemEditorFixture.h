#pragma once
// The main window with one character window opened from a save file built in
// the test, and its item editor opened by a click on "Edit Items".
#include <QColor>

#include "ItemFileBuilder.h"
#include "SaveFileBuilder.h"
#include "ScratchFiles.h"
#include "forms/ChildWin.h"
#include "forms/Main.h"
#include "forms/itemedit.h"

class ItemEditorTest : public uitest::ScratchFilesTest {
 protected:
  void SetUp() override;

  // Writes the save file to disk and opens it from File > Open.
  TMDIChild* OpenCharacter(const fixture::Bytes& file, const QString& name = "hero.d2s");
  // Clicks the character window's "Edit Items" and returns its item editor.
  TItemEditForm* OpenEditor();
  // Both of the above.
  TItemEditForm* OpenEditorFor(const std::vector<fixture::Item>& items);

  // A left click (or another button) on a cell, as a person would.
  static void ClickCell(ui::DrawGrid* grid, int col, int row, Qt::MouseButton button = Qt::LeftButton);
  // The colour painted at the centre of a cell.
  static QColor CellColor(ui::DrawGrid* grid, int col, int row);
  // Whether the focus frame (white and black dots) shows inside `bounds` of
  // `control`, two pixels in from its edge; no fill of a cell or shape is white.
  static bool ShowsFocusFrame(QWidget* control, QRect bounds);
  static bool ShowsFocusFrame(ui::DrawGrid* grid, int col, int row) {
    return ShowsFocusFrame(grid, grid->CellRect(col, row));
  }
  static bool ShowsFocusFrame(ui::Shape* shape) { return ShowsFocusFrame(shape, shape->rect()); }

  // The character's record as it would be written.
  fixture::Bytes Image() const;
  fixture::Raw ItemRecord(std::size_t index) const { return fixture::RecordIn(Image(), index); }

  const std::vector<ui::ShownMessage>& Messages() { return Prompts().Messages; }
  // Loads `file` through the load button into the selected place.
  void LoadItem(const fixture::Bytes& file, const QString& name = "in.item");

  TMainForm* main_ = nullptr;
  TMDIChild* character_ = nullptr;
  TItemEditForm* editor_ = nullptr;
};

inline const QColor Yellow{255, 255, 0};
inline const QColor Gray{128, 128, 128};
inline const QColor Navy{0, 0, 128};
inline const QColor Silver{192, 192, 192};

// So that failures print colours readably.
void PrintTo(const QColor& color, std::ostream* out);
