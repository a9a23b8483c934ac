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
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
}

TMDIChild* ItemEditorTest::OpenCharacter(const fixture::Bytes& file, const QString& name) {
  Prompts().AnswerNextDialog(WriteFile(name, file));
  uitest::Trigger(main_->FileOpenItem->Action());
  uitest::ProcessEvents();
  Prompts().Dialogs.clear();
  character_ = qobject_cast<TMDIChild*>(main_->MdiFrame->ActiveChild());
  EXPECT_NE(character_, nullptr);
  return character_;
}

TItemEditForm* ItemEditorTest::OpenEditor() {
  uitest::Click(character_->ItemEditButton);
  uitest::ProcessEvents();
  editor_ = character_->ItemEditWindow;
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
  const QPoint centre = grid->CellRect(col, row).center() * image.devicePixelRatio();
  return image.pixelColor(centre);
}

fixture::Bytes ItemEditorTest::Image() const { return fixture::Write(character_->Record); }

void ItemEditorTest::LoadItem(const fixture::Bytes& file, const QString& name) {
  Prompts().AnswerNextDialog(WriteFile(name, file));
  uitest::Click(editor_->LoadButton);
  uitest::ProcessEvents();
}

void PrintTo(const QColor& color, std::ostream* out) {
  *out << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}
