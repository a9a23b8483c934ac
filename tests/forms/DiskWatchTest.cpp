// A save changed on disk while its window is open (the game saving): a window
// with no changes reads it again at once, says so in the status line and can
// undo it; a window with changes, or with a value being typed, shows a bar
// and asks nothing, and keeps what the person did.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>

#include "MainWindowFixture.h"
#include "RecordIo.h"

using fixture::SaveFile;

namespace {

fixture::Bytes WithStrength(std::uint32_t strength) { return SaveFile().Dword(fixture::Strength, strength).Build(); }

class DiskWatchTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    path_ = WriteFile("hero.d2s", WithStrength(10));
    window_ = Open(path_);
    ASSERT_NE(window_, nullptr);
  }

  // As the game saves: a new file renamed over the old one.
  void GameSaves(std::uint32_t strength) {
    const QString written = WriteFile("hero.d2s.new", WithStrength(strength));
    ASSERT_EQ(std::rename(written.toLocal8Bit().constData(), path_.toLocal8Bit().constData()), 0);
  }

  bool BarShown() const { return window_->DiskChangeBar->isVisible(); }

  QString path_;
  TMDIChild* window_ = nullptr;
};

}  // namespace

TEST_F(DiskWatchTest, AWindowWithoutChangesReadsTheFileAgainAsAStepThatUndoes) {
  const struct {
    const char* Name;
    std::function<void(std::uint32_t)> Change;
  } ways[] = {
      {"replaced by a rename", [this](std::uint32_t s) { GameSaves(s); }},
      {"written in place", [this](std::uint32_t s) { WriteFile("hero.d2s", WithStrength(s)); }},
  };
  std::uint32_t strength = 10;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Name);
    way.Change(++strength);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->StrengthEdit->Text() == QString::number(strength); }));
    EXPECT_FALSE(window_->Modified());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(window_->DiskBytes, ReadFile(path_));
    EXPECT_EQ(main_->StatusBar->SimpleText(), "hero.d2s changed on disk and was read again; Undo takes the reload back.");
    EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Reload");
  }
  uitest::Trigger(main_->UndoItem->Action());
  EXPECT_EQ(window_->StrengthEdit->Text(), "11");
  EXPECT_TRUE(window_->Modified()) << "the file holds the game's save";
  EXPECT_TRUE(Prompts().Questions.empty());
  EXPECT_TRUE(Messages().empty());
}

// The bar asks nothing: typing goes on, and the changes stay until the person chooses.
TEST_F(DiskWatchTest, AWindowWithChangesShowsABarAndKeepsThem) {
  const struct {
    const char* Name;
    void (*Enter)(QWidget*, const QString&);
  } entries[] = {{"a change made", uitest::CommitText}, {"a value being typed", uitest::TypeInto}};
  std::uint32_t game = 50;
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.Name);
    ++game;
    entry.Enter(window_->StrengthEdit, "77");
    QWidget* typing = QApplication::focusWidget();
    GameSaves(game);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BarShown(); }));
    EXPECT_EQ(window_->DiskChangeLabel->Caption(), "hero.d2s changed on disk.");
    EXPECT_EQ(window_->StrengthEdit->Text(), "77");
    EXPECT_EQ(QApplication::focusWidget(), typing) << "the keyboard stays where it was";
    EXPECT_TRUE(Prompts().Questions.empty());
    EXPECT_TRUE(Messages().empty());
    // The bar sits below the controls, in room of its own.
    EXPECT_GE(window_->DiskChangeBar->y(), window_->ItemEditButton->geometry().bottom());

    // Keep Mine: the changes stay; the save then asks before it replaces the game's file.
    uitest::Click(window_->DiskKeepButton);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(window_->StrengthEdit->Text(), "77");
    Save();
    ASSERT_EQ(Prompts().Questions.size(), 1u);
    EXPECT_EQ(Prompts().Questions[0].Caption, "File changed on disk");
    EXPECT_EQ(ReadFile(path_), WithStrength(game));
    Prompts().Questions.clear();

    // Reload, from the bar: the game's file, the changes given up.
    GameSaves(game + 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BarShown(); }));
    uitest::Click(window_->DiskReloadButton);
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(window_->StrengthEdit->Text(), QString::number(game + 10));
    EXPECT_FALSE(window_->Modified());
    EXPECT_TRUE(Prompts().Questions.empty());
  }
}

// Its own save is no change on disk; a window saved elsewhere watches its new file.
TEST_F(DiskWatchTest, ItsOwnSaveIsNoChangeAndSaveAsMovesTheWatch) {
  uitest::CommitText(window_->StrengthEdit, "12");
  Save();
  uitest::CommitText(window_->StrengthEdit, "13");
  QTest::qWait(400);
  EXPECT_FALSE(BarShown());

  SaveAs(PathOf("copy.d2s"));
  WriteFile("hero.d2s", WithStrength(90));
  QTest::qWait(400);
  EXPECT_EQ(window_->StrengthEdit->Text(), "13");
  WriteFile("copy.d2s", WithStrength(91));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_->StrengthEdit->Text() == "91"; }));
  EXPECT_TRUE(Messages().empty());
}

// Each save puts another file under the name (the one it replaced lives on as
// a backup): the watch follows the name, so a write in place after it counts.
TEST_F(DiskWatchTest, AWriteInPlaceAfterItsOwnSavesIsNoticed) {
  for (const char* strength : {"20", "21"}) {
    uitest::CommitText(window_->StrengthEdit, strength);
    Save();
  }
  QTest::qWait(400);
  WriteFile("hero.d2s", WithStrength(92));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_->StrengthEdit->Text() == "92"; }));
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(Messages().empty());
}

// A save opened through a link: what is watched is the file the link names.
TEST_F(DiskWatchTest, TheFileALinkNamesIsWatched) {
  QDir().mkdir(PathOf("saves"));
  const QString target = WriteFile("saves/linked.d2s", WithStrength(30));
  ASSERT_TRUE(QFile::link(target, PathOf("link.d2s")));
  TMDIChild* linked = Open(PathOf("link.d2s"));
  ASSERT_NE(linked, nullptr);
  WriteFile("saves/linked.d2s", WithStrength(93));
  ASSERT_TRUE(QTest::qWaitFor([&] { return linked->StrengthEdit->Text() == "93"; }));
  EXPECT_TRUE(Messages().empty());
}
