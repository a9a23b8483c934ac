/*
 * Puts up the windows the item editor tests work on and reads back what they show and hold. SetUp
 * shows the main window, OpenCharacter opens a save file in it and sets character_, and OpenEditor
 * clicks on from there and sets editor_, so the calls must come in that order. Colours and focus
 * frames are read from a grabbed picture of the control, while Image writes out the character's
 * record in memory, not the file on disk.
 */
#include "ItemEditorFixture.h"

#include <QTest>
#include <ostream>

#include "RecordIo.h"
#include "ui/Application.h"

void ItemEditorTest::SetUp() {
  ScratchFilesTest::SetUp();
  ui::Application().SetTitle("Verdanex");
  main_ = ui::CreateForm<TMainForm>();
  main_->resize(1100, 800);
  main_->activateWindow();
  // Focus checks and key presses need an active window; a failure here ends the test before its
  // body runs.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
}

TMDIChild* ItemEditorTest::OpenCharacter(const fixture::Bytes& file, const QString& name) {
  // The path is queued before the menu action, because the action opens the dialog that takes the
  // answer.
  Prompts().AnswerNextDialog(WriteFile(name, file));
  uitest::Trigger(main_->FileOpenItem->Action());
  uitest::ProcessEvents();
  // Forgets the open dialog, so that a test counts only the dialogs it causes itself.
  Prompts().Dialogs.clear();
  character_ = qobject_cast<TMDIChild*>(main_->MdiFrame->ActiveChild());
  EXPECT_NE(character_, nullptr);
  return character_;
}

TItemEditForm* ItemEditorTest::OpenEditor() {
  uitest::Click(character_->ItemEditButton);
  uitest::ProcessEvents();
  editor_ = qobject_cast<TItemEditForm*>(character_->ItemEditWindow);
  EXPECT_NE(editor_, nullptr);
  return editor_;
}

TItemEditForm* ItemEditorTest::OpenEditorFor(const std::vector<fixture::Item>& items) {
  OpenCharacter(fixture::SaveWithItems(items));
  return OpenEditor();
}

void ItemEditorTest::ClickCell(ui::DrawGrid* grid, int col, int row, Qt::MouseButton button) {
  QTest::mouseClick(grid, button, Qt::NoModifier, grid->CellRect(col, row).center());
  uitest::ProcessEvents();
}

QColor ItemEditorTest::CellColor(ui::DrawGrid* grid, int col, int row) {
  const QImage image = grid->grab().toImage();
  // The picture is in device pixels: at a ratio of 2 the logical centre (10, 10) is read at (20,
  // 20).
  const QPoint centre = grid->CellRect(col, row).center() * image.devicePixelRatio();
  return image.pixelColor(centre);
}

bool ItemEditorTest::ShowsFocusFrame(QWidget* control, QRect bounds) {
  const QImage image = control->grab().toImage();
  const QRect frame = bounds.adjusted(2, 2, -2, -2);
  int white = 0, black = 0, all = 0;
  auto look = [&](int x, int y) {
    const QColor color = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
    white += color == Qt::white;
    black += color == Qt::black;
    ++all;
  };
  for (int x = frame.left(); x <= frame.right(); ++x) {
    look(x, frame.top());
    look(x, frame.bottom());
  }
  // The corners were counted with the top and bottom rows, so the sides leave them out.
  for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
    look(frame.left(), y);
    look(frame.right(), y);
  }
  // For bounds of 24 by 24 the frame is 20 by 20 and has 76 pixels; 76 / 3 is 25, so at least 26
  // must be white and 26 black. One solid colour can't pass.
  return white > all / 3 && black > all / 3;
}

fixture::Bytes ItemEditorTest::Image() const { return fixture::Write(character_->Record()); }

void ItemEditorTest::LoadItem(const fixture::Bytes& file, const QString& name) {
  Prompts().AnswerNextDialog(WriteFile(name, file));
  uitest::Click(editor_->LoadButton);
  uitest::ProcessEvents();
}

void PrintTo(const QColor& color, std::ostream* out) {
  *out << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}
