// Files dropped on a window: the ones it takes are handed over after the drop,
// any other file refuses the whole drag, anywhere in the window, also over an
// edit that would take a file's name as text; text drags are left to the controls.
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "UiTest.h"
#include "ui/FileDrops.h"
#include "ui/Form.h"

namespace {

struct DropForm : ui::Form {
  QLineEdit* Name = new QLineEdit(this);
  std::vector<QStringList> Drops;
  DropForm() {
    resize(300, 200);
    Name->setGeometry(10, 10, 120, 20);
    ui::AcceptFileDrops(
        this, [](const QString& path) { return path.endsWith(".d2s", Qt::CaseInsensitive); },
        [this](const QStringList& paths) { Drops.push_back(paths); });
  }
};

class FileDropsTest : public uitest::UiTest {
 protected:
  DropForm* form = ui::CreateForm<DropForm>();

  static std::unique_ptr<QMimeData> Files(const QList<QUrl>& urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
  }
};

TEST_F(FileDropsTest, OnlyADragOfFilesTheWindowTakesMayDrop) {
  const QUrl save = QUrl::fromLocalFile("/saves/Hero.d2s");
  const struct {
    const char* What;
    QList<QUrl> Urls;
    bool Taken;
  } cases[] = {
      {"one save", {save}, true},
      {"two saves, one in capitals", {save, QUrl::fromLocalFile("/saves/OTHER.D2S")}, true},
      {"a text file", {QUrl::fromLocalFile("/notes/readme.txt")}, false},
      {"a save and a text file", {save, QUrl::fromLocalFile("/notes/readme.txt")}, false},
      {"a web address", {QUrl("https://example.org/Hero.d2s")}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    for (QWidget* target : {static_cast<QWidget*>(form), static_cast<QWidget*>(form->Name)}) {
      const std::optional<Qt::DropAction> action = uitest::DragOnto(target, *Files(c.Urls));
      EXPECT_EQ(action.has_value(), c.Taken);
      if (action) {
        EXPECT_EQ(*action, Qt::CopyAction) << "the file is opened, never moved";
      }
    }
  }
}

TEST_F(FileDropsTest, ADropHandsOverThePathsOnceItIsDone) {
  // Handed over from the event loop, so that the program that dragged is not kept waiting.
  uitest::DropOnto(form->Name, *Files({QUrl::fromLocalFile("/saves/a.d2s"), QUrl::fromLocalFile("/saves/b.d2s")}));
  EXPECT_EQ(form->Drops, (std::vector<QStringList>{{"/saves/a.d2s", "/saves/b.d2s"}}));
  EXPECT_EQ(form->Name->text(), "") << "no file name went into the edit";

  EXPECT_THROW(uitest::DropOnto(form, *Files({QUrl::fromLocalFile("/notes/readme.txt")})), std::runtime_error);
  uitest::ProcessEvents();
  EXPECT_EQ(form->Drops.size(), 1u) << "a refused file is not handed over";
}

TEST_F(FileDropsTest, DraggedTextIsLeftToTheControls) {
  QMimeData text;
  text.setText("Kashya");
  EXPECT_TRUE(uitest::DragOnto(form->Name, text).has_value()) << "the edit takes text as ever";
  uitest::DropOnto(form->Name, text);
  EXPECT_TRUE(form->Drops.empty());
}

}  // namespace
