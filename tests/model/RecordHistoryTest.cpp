// The undo history: images in, the same images back, with the cursor and the
// step names, the limit, and steps that continue while one edit is typed in.
#include <gtest/gtest.h>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "model/RecordHistory.h"

namespace {

using model::RecordHistory;
using Image = RecordHistory::Image;

// A small image whose first byte tells the versions apart.
Image Version(std::uint8_t n) { return {{n, 0x5A, static_cast<std::uint8_t>(0xFF - n)}, {}}; }

}  // namespace

TEST(RecordHistory, StartsWithNothingToUndoOrRedo) {
  RecordHistory history(Version(0));
  EXPECT_EQ(history.Current(), Version(0));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoName(), "");
  EXPECT_EQ(history.RedoName(), "");
  EXPECT_EQ(history.Undo(), Version(0));
  EXPECT_EQ(history.Redo(), Version(0));
}

TEST(RecordHistory, ACommitThatChangesNoByteMakesNoStep) {
  RecordHistory history(Version(0));
  EXPECT_FALSE(history.Commit(Version(0), "Strength"));
  EXPECT_FALSE(history.CanUndo());
  ASSERT_TRUE(history.Commit(Version(1), "Strength"));
  EXPECT_FALSE(history.Commit(Version(1), "Energy"));
  EXPECT_EQ(history.UndoCount(), 1u);
  EXPECT_EQ(history.UndoName(), "Strength");
}

TEST(RecordHistory, UndoGivesTheEarlierImagesAndRedoTheLaterOnesWithTheirNames) {
  RecordHistory history(Version(0));
  history.Commit(Version(1), "Gold in stash");
  history.Commit(Version(2), "Load item");
  history.Commit(Version(3), "COW LEVEL");

  EXPECT_EQ(history.UndoName(), "COW LEVEL");
  EXPECT_EQ(history.Undo(), Version(2));
  EXPECT_EQ(history.UndoName(), "Load item");
  EXPECT_EQ(history.RedoName(), "COW LEVEL");
  EXPECT_EQ(history.Undo(), Version(1));
  EXPECT_EQ(history.Undo(), Version(0));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.RedoName(), "Gold in stash");
  EXPECT_EQ(history.RedoCount(), 3u);

  EXPECT_EQ(history.Redo(), Version(1));
  EXPECT_EQ(history.Redo(), Version(2));
  EXPECT_EQ(history.Redo(), Version(3));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Current(), Version(3));
}

TEST(RecordHistory, ACommitAfterUndoDropsTheStepsUndone) {
  RecordHistory history(Version(0));
  history.Commit(Version(1), "Level");
  history.Commit(Version(2), "Experience");
  history.Undo();
  history.Undo();
  ASSERT_TRUE(history.Commit(Version(7), "Strength"));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoName(), "Strength");
  EXPECT_EQ(history.Undo(), Version(0));
  EXPECT_EQ(history.RedoName(), "Strength");
}

// Going back to an image the history holds still is a step of its own.
TEST(RecordHistory, ACommitBackToAnOlderImageIsANewStep) {
  RecordHistory history(Version(0));
  history.Commit(Version(1), "Stage 1");
  ASSERT_TRUE(history.Commit(Version(0), "Stage 1"));
  EXPECT_EQ(history.UndoCount(), 2u);
  EXPECT_EQ(history.Undo(), Version(1));
}

TEST(RecordHistory, KeepsTheNewestStepsUpToTheLimit) {
  RecordHistory history(Version(0));
  ASSERT_GE(RecordHistory::DefaultStepLimit, 100u);
  const std::size_t limit = RecordHistory::DefaultStepLimit;
  for (std::size_t n = 1; n <= limit + 20; ++n)
    history.Commit(Version(static_cast<std::uint8_t>(n)), "Step " + std::to_string(n));
  EXPECT_EQ(history.UndoCount(), limit);
  Image oldest;
  while (history.CanUndo()) oldest = history.Undo();
  EXPECT_EQ(oldest, Version(20));
  EXPECT_EQ(history.RedoName(), "Step 21");
}

TEST(RecordHistory, ASmallLimitIsKeptToo) {
  RecordHistory history(Version(0), 2);
  for (std::uint8_t n = 1; n <= 5; ++n) history.Commit(Version(n), "Step");
  EXPECT_EQ(history.UndoCount(), 2u);
  history.Undo();
  EXPECT_EQ(history.Undo(), Version(3));
}

// Typing in the name commits at every key; those commits are one step.
TEST(RecordHistory, CommitsOfOneContinuationMakeOneStep) {
  RecordHistory history(Version(0));
  history.Commit(Version(1), "Character Name", 7);
  history.Commit(Version(2), "Character Name", 7);
  history.Commit(Version(3), "Character Name", 7);
  EXPECT_EQ(history.UndoCount(), 1u);
  EXPECT_EQ(history.Undo(), Version(0));
  EXPECT_EQ(history.Redo(), Version(3));
}

TEST(RecordHistory, AContinuationBackToTheImageBeforeItLeavesNoStep) {
  RecordHistory history(Version(0));
  history.Commit(Version(1), "Gold on person");
  history.Commit(Version(2), "Character Name", 7);
  ASSERT_TRUE(history.Commit(Version(1), "Character Name", 7));
  EXPECT_EQ(history.UndoCount(), 1u);
  EXPECT_EQ(history.UndoName(), "Gold on person");
}

TEST(RecordHistory, SealAnotherStepOrAnUndoEndsAContinuation) {
  RecordHistory sealed(Version(0));
  sealed.Commit(Version(1), "Character Name", 7);
  sealed.Seal();
  sealed.Commit(Version(2), "Character Name", 7);
  EXPECT_EQ(sealed.UndoCount(), 2u);

  RecordHistory interrupted(Version(0));
  interrupted.Commit(Version(1), "Character Name", 7);
  interrupted.Commit(Version(2), "Strength");
  interrupted.Commit(Version(3), "Character Name", 7);
  EXPECT_EQ(interrupted.UndoCount(), 3u);

  RecordHistory undone(Version(0));
  undone.Commit(Version(1), "Level");
  undone.Commit(Version(2), "Character Name", 7);
  undone.Undo();
  undone.Redo();
  undone.Commit(Version(3), "Character Name", 7);
  EXPECT_EQ(undone.UndoCount(), 3u);

  RecordHistory otherKey(Version(0));
  otherKey.Commit(Version(1), "Character Name", 7);
  otherKey.Commit(Version(2), "Character Name", 8);
  EXPECT_EQ(otherKey.UndoCount(), 2u);
}

// What the history keeps of a record gives the record back: the same bytes,
// and the size and description of each item, which no save holds.
TEST(RecordImage, ReadingAnImageGivesTheRecordBackWithItsItemsFileValues) {
  const fixture::Bytes file = fixture::SaveFile().Flags(fixture::AllPresenceBits).Items(3).Trailing({1, 2, 3}).Build();
  model::CharacterRecord record = fixture::Read(file);
  record.Items[0]->Rows = 3;
  record.Items[0]->Columns = 2;
  record.Items[2]->Description = "Short Sword";

  const model::RecordImage image = model::ImageOf(record);
  EXPECT_EQ(image.Bytes, file);
  model::CharacterRecord restored;
  model::ReadImage(image, restored);
  EXPECT_EQ(fixture::Write(restored), file);
  ASSERT_EQ(restored.Items.size(), 3u);
  EXPECT_EQ(restored.Items[0]->Rows, 3);
  EXPECT_EQ(restored.Items[0]->Columns, 2);
  EXPECT_EQ(restored.Items[1]->Description, "");
  EXPECT_EQ(restored.Items[2]->Description, "Short Sword");
  EXPECT_EQ(model::ImageOf(restored), image);

  record.Items[1]->Rows = 4;
  EXPECT_NE(model::ImageOf(record), image) << "a change of size alone is a change";
}
