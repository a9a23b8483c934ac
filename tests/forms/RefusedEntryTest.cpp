// A refused value stays in sight and out of the file: the focus goes back to
// its edit with the text selected, the window counts as modified, a save takes
// the text in again (and refuses it again), and Escape puts back the value
// the file holds.
#include <QTest>

#include "MainWindowFixture.h"
#include "RecordIo.h"

using fixture::SaveFile;

namespace {

class RefusedEntryTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    path_ = WriteFile("hero.d2s", SaveFile().With(fixture::Optional::GoldInStash, 500).Build());
    original_ = ReadFile(path_);
    window_ = Open(path_);
    ASSERT_NE(window_, nullptr);
    uitest::CommitText(window_->GoldStashEdit, "12k");
  }

  void ExpectRefusedAndKept() {
    EXPECT_TRUE(window_->GoldStashEdit->hasFocus());
    EXPECT_EQ(window_->GoldStashEdit->Text(), "12k");
    EXPECT_EQ(window_->GoldStashEdit->selectedText(), "12k");
    EXPECT_TRUE(window_->Modified());
    EXPECT_TRUE(window_->isWindowModified());
    EXPECT_EQ(ReadFile(path_), original_);
  }

  QString path_;
  fixture::Bytes original_;
  TMDIChild* window_ = nullptr;
};

}  // namespace

TEST_F(RefusedEntryTest, TheFocusComesBackAndASaveRefusesTheTextAgain) {
  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'12k' is not a valid integer value.");
  ExpectRefusedAndKept();

  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(Messages().size(), 2u);
  ExpectConversionReport(Messages()[1], "'12k' is not a valid integer value.");
  ExpectRefusedAndKept();

  // The next keys replace the selected text; a good value then saves.
  QTest::keyClicks(window_->GoldStashEdit, "1200");
  uitest::PressKey(Qt::Key_Tab);
  EXPECT_FALSE(window_->GoldStashEdit->hasFocus());
  uitest::PressKey(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_FALSE(window_->Modified());
  EXPECT_EQ(window_->DiskBytes, ReadFile(path_));
  EXPECT_EQ(window_->Record().GoldInStash, 1200u);
}

TEST_F(RefusedEntryTest, EscapePutsBackTheStoredValueAndTheMarkGoes) {
  uitest::PressKey(Qt::Key_Escape);
  EXPECT_EQ(window_->GoldStashEdit->Text(), "500");
  EXPECT_EQ(window_->GoldStashEdit->selectedText(), "500");
  EXPECT_FALSE(window_->Modified());
  EXPECT_FALSE(window_->isWindowModified());

  uitest::PressKey(Qt::Key_Tab);
  EXPECT_FALSE(window_->GoldStashEdit->hasFocus());
  EXPECT_EQ(Messages().size(), 1u);
}

// Wherever the focus went since, closing takes the refused text in again
// first: nothing closes, and its window comes to the front with the text selected.
TEST_F(RefusedEntryTest, ClosingOrExitingFromAnotherWindowRefusesTheTextAgain) {
  TMDIChild* other = Open(WriteFile("other.d2s", SaveFile().Build()));
  ASSERT_NE(other, window_);
  const struct {
    const char* Name;
    QAction* Command;
  } closings[] = {{"File > Exit", main_->FileExitItem->Action()}, {"File > Close", main_->FileCloseItem->Action()}};
  for (const auto& closing : closings) {
    SCOPED_TRACE(closing.Name);
    Prompts().Messages.clear();
    main_->MdiFrame->BringToFront(window_);
    uitest::Trigger(closing.Command);
    ASSERT_EQ(Messages().size(), 1u);
    ExpectConversionReport(Messages()[0], "'12k' is not a valid integer value.");
    EXPECT_TRUE(Prompts().Questions.empty());
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_EQ(ActiveCharacter(), window_);
    ExpectRefusedAndKept();
    main_->MdiFrame->BringToFront(other);
  }
  // From the other window, Exit reaches the refused one too.
  Prompts().Messages.clear();
  uitest::Trigger(main_->FileExitItem->Action());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(ActiveCharacter(), window_);
  ExpectRefusedAndKept();
  EXPECT_FALSE(main_->IsClosing());
}
