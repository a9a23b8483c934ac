#include "ItemEditorFixture.h"

#include <QFile>
#include <QTest>
#include <ostream>

#include "model/ByteStream.h"
#include "ui/Application.h"

void ItemEditorTest::SetUp() {
  UiTest::SetUp();
  ASSERT_TRUE(dir_.isValid());
  ui::Application().SetTitle("Verdanex");
  main_ = ui::CreateForm<TMainForm>();
  main_->resize(1100, 800);
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
}

TMDIChild* ItemEditorTest::OpenCharacter(const itemfixture::Bytes& file, const QString& name) {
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

TItemEditForm* ItemEditorTest::OpenEditorFor(const std::vector<itemfixture::Item>& items) {
  OpenCharacter(itemfixture::SaveFile(items));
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

void ItemEditorTest::Commit(QWidget* edit, const QString& text) {
  uitest::TypeInto(edit, text);
  if (text.isEmpty()) uitest::PressKey(Qt::Key_Delete);  // typing nothing leaves the old text selected
  uitest::PressKey(Qt::Key_Tab);
}

itemfixture::Bytes ItemEditorTest::Image() const {
  model::MemorySink sink;
  model::WriteCharacterRecord(character_->Record, sink);
  return sink.Bytes();
}

QString ItemEditorTest::WriteFile(const QString& name, const itemfixture::Bytes& bytes) const {
  QFile out(PathOf(name));
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return PathOf(name);
}

itemfixture::Bytes ItemEditorTest::ReadFile(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = in.readAll();
  return itemfixture::Bytes(bytes.begin(), bytes.end());
}

void ItemEditorTest::LoadItem(const itemfixture::Bytes& file, const QString& name) {
  Prompts().AnswerNextDialog(WriteFile(name, file));
  uitest::Click(editor_->LoadButton);
  uitest::ProcessEvents();
}

void PrintTo(const QColor& color, std::ostream* out) {
  *out << "rgb(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}
