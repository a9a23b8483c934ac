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

// At either end of the history Undo and Redo do not fail: they return the current image unchanged,
// and the step names are empty.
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

// Commit compares the new image with the current one and returns false when they are equal. The
// name plays no part: the same image under "Energy" adds no step and leaves "Strength" as the
// name.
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

  // UndoName is the step that led to the current image, RedoName the one that would lead on from
  // it. After one undo from version 3 the cursor stands on version 2, between "Load item" and "COW
  // LEVEL".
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

// Both undone steps go, not just the nearest, so the new step leads from version 0 straight to
// version 7 and one undo returns to version 0.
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
  // Commit looks at the current image alone. Version 0 is still held as the oldest image, yet
  // committing it after version 1 counts as a second step.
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
  // The version byte wraps at 256, but neighbouring versions still differ, so every commit here
  // makes a step.
  for (std::size_t n = 1; n <= limit + 20; ++n)
    history.Commit(Version(static_cast<std::uint8_t>(n)), "Step " + std::to_string(n));
  EXPECT_EQ(history.UndoCount(), limit);
  Image oldest;
  while (history.CanUndo()) oldest = history.Undo();
  // Twenty steps more than the limit push out steps 1 to 20. The image that step 20 produced must
  // stay, because it is where undoing step 21 leads.
  EXPECT_EQ(oldest, Version(20));
  EXPECT_EQ(history.RedoName(), "Step 21");
}

TEST(RecordHistory, ASmallLimitIsKeptToo) {
  RecordHistory history(Version(0), 2);
  // Of five steps the limit of 2 keeps steps 4 and 5, which takes three images: versions 3, 4 and
  // 5.
  for (std::uint8_t n = 1; n <= 5; ++n) history.Commit(Version(n), "Step");
  EXPECT_EQ(history.UndoCount(), 2u);
  history.Undo();
  EXPECT_EQ(history.Undo(), Version(3));
}

// Typing in the name commits at every key; those commits are one step.
TEST(RecordHistory, CommitsOfOneContinuationMakeOneStep) {
  // The third argument of Commit is the continuation key. Commits in a row with the same key
  // replace the newest image of one step, so undo goes from version 3 to version 0 and versions 1
  // and 2 can no longer be reached.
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
  // Commit returns true here although the step disappears: the current image did change, from
  // version 2 to version 1. With the step now leading from version 1 to itself it is dropped, and
  // the step before it is the newest again.
  ASSERT_TRUE(history.Commit(Version(1), "Character Name", 7));
  EXPECT_EQ(history.UndoCount(), 1u);
  EXPECT_EQ(history.UndoName(), "Gold on person");
}

// A commit joins the step before it only if that step was the last thing to happen, has the same
// key and was not sealed. Each block breaks one of these conditions and expects a separate step.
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
  // The redo brings back the same image on top, made under the same key, yet the continuation
  // stays ended; otherwise version 3 would replace version 2 and the count would be 2.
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
  record.Items()[0]->Rows = 3;
  record.Items()[0]->Columns = 2;
  record.Items()[2]->Description = "Short Sword";

  const model::RecordImage image = model::ImageOf(record);
  // Rows, Columns and Description were changed above, and the bytes still equal the file: those
  // values travel beside the bytes, in the image's item values.
  EXPECT_EQ(image.Bytes, file);
  model::CharacterRecord restored;
  model::ReadImage(image, restored);
  EXPECT_EQ(fixture::Write(restored), file);
  ASSERT_EQ(restored.Items().size(), 3u);
  EXPECT_EQ(restored.Items()[0]->Rows, 3);
  EXPECT_EQ(restored.Items()[0]->Columns, 2);
  EXPECT_EQ(restored.Items()[1]->Description, "");
  EXPECT_EQ(restored.Items()[2]->Description, "Short Sword");
  EXPECT_EQ(model::ImageOf(restored), image);

  record.Items()[1]->Rows = 4;
  // The bytes of the two images are the same here, so the comparison must take in the item values
  // too. Without that, Commit would refuse such an edit as no change.
  EXPECT_NE(model::ImageOf(record), image) << "a change of size alone is a change";
}

namespace {

// One change of a record, as a window or its item editor makes it.
struct Edit {
  const char* Name;
  void (*Apply)(model::CharacterRecord&);
  bool OneChunk;  // changes bytes of a single chunk
};

// The edits are applied in this order to one record, each on top of those before. Each must change
// something, or its Commit returns false and the test stops; so the second Strength edit uses 78,
// not 77 again.
const Edit Edits[] = {
    {"Strength", [](model::CharacterRecord& r) { r.Set(model::Header::Strength, 77); }, true},
    {"Gold in stash", [](model::CharacterRecord& r) { r.GoldInStash = 123456; }, true},
    {"Durability of a middle item", [](model::CharacterRecord& r) { r.Items()[6000]->SetDurability(5); }, true},
    {"Last item identified",
     [](model::CharacterRecord& r) { r.Items().back()->SetIdentified(!r.Items().back()->Identified()); }, true},
    {"Size and description",
     [](model::CharacterRecord& r) {
       // These values are not part of the file bytes, so this step needs no chunk of its own.
       r.Items()[2]->Rows = 3;
       r.Items()[2]->Description = "Short Sword";
     },
     true},
    {"Trailing bytes", [](model::CharacterRecord& r) { r.TrailingBytes = {9, 8, 7}; }, true},
    {"Load item",
     [](model::CharacterRecord& r) {
       auto item = std::make_unique<model::DiabloItem>();
       item->Raw.fill(0xC4);
       r.Items().push_back(std::move(item));
       // ItemCount is a field of its own and does not follow the list, so an edit that adds or
       // removes an item has to change both.
       ++r.ItemCount;
     },
     false},
    {"Item taken out",
     [](model::CharacterRecord& r) {
       // Taking out an early item moves all later items forward, so the chunks after it change as
       // well.
       r.Items().erase(r.Items().begin() + 3);
       --r.ItemCount;
     },
     false},
    {"Strength again", [](model::CharacterRecord& r) { r.Set(model::Header::Strength, 78); }, true},
};

// What an image must give back: the record's bytes and its items' file values.
struct Expected {
  fixture::Bytes Bytes;
  std::vector<model::ItemFileValues> Values;
};

// The bytes come from writing the record, not from the image, so that a mistake in the chunks
// cannot hide in both sides of the comparison.
Expected ExpectedOf(const model::CharacterRecord& record) {
  return {fixture::Write(record), model::ImageOf(record).ItemValues};
}

// Reads into a new record, so nothing left over from an earlier state can make up for a value the
// image lacks.
void ExpectGivesBack(const model::RecordImage& image, const Expected& expected) {
  model::CharacterRecord record;
  model::ReadImage(image, record);
  EXPECT_EQ(fixture::Write(record), expected.Bytes);
  EXPECT_EQ(model::ImageOf(record).ItemValues, expected.Values);
}

}  // namespace

// Every step is taken beside the one before, sharing its chunks; undoing all
// of them and doing them all again gives back exactly each earlier record,
// byte for byte, and a step of one small change holds one chunk of its own.
TEST(RecordHistory, UndoAndRedoGiveBackEachRecordExactlyAndASmallStepHoldsOneChunk) {
  model::CharacterRecord record =
      fixture::Read(fixture::SaveFile().Flags(fixture::AllPresenceBits).Items(12000).Trailing({1, 2}).Build());
  RecordHistory history(model::ImageOf(record));
  std::vector<Expected> expected{ExpectedOf(record)};
  for (const Edit& edit : Edits) {
    SCOPED_TRACE(edit.Name);
    // A copy, because after the commit Current() gives the new image and the old chunks are still
    // needed to compare with.
    const model::ChunkedBytes before = history.Current().Bytes;
    edit.Apply(record);
    // Passing the bytes before the edit lets ImageOf share the chunks that did not change instead
    // of storing them again.
    ASSERT_TRUE(history.Commit(model::ImageOf(record, &before), edit.Name));
    expected.push_back(ExpectedOf(record));
    const model::ChunkedBytes& after = history.Current().Bytes;
    EXPECT_EQ(after.ToVector(), expected.back().Bytes);
    if (!edit.OneChunk) continue;
    std::size_t own = 0;
    for (std::size_t i = 0; i < after.ChunkCount(); ++i) own += after.SharesChunk(before, i) ? 0 : 1;
    // At most one, not exactly one: the size and description edit leaves all chunks shared.
    EXPECT_LE(own, 1u);
  }
  EXPECT_FALSE(history.Commit(model::ImageOf(record, &history.Current().Bytes), "Nothing")) << "no change, no step";

  // expected[n] is the record after n edits, and Edits[n - 1] is the step that led to it. Undoing
  // step n must therefore give expected[n - 1], down to the record before the first edit.
  for (std::size_t step = expected.size() - 1; step > 0; --step) {
    SCOPED_TRACE(std::string("undo ") + Edits[step - 1].Name);
    ExpectGivesBack(history.Undo(), expected[step - 1]);
  }
  EXPECT_FALSE(history.CanUndo());
  for (std::size_t step = 1; step < expected.size(); ++step) {
    SCOPED_TRACE(std::string("redo ") + Edits[step - 1].Name);
    ExpectGivesBack(history.Redo(), expected[step]);
  }
  EXPECT_FALSE(history.CanRedo());
}

TEST(RecordImage, ARecordThatWritesAsItsNeighbourTakesAllOfIt) {
  const fixture::Bytes file = fixture::SaveFile().Items(200).Build();
  const model::CharacterRecord record = fixture::Read(file);
  const model::ChunkedBytes onDisk(file);
  EXPECT_TRUE(model::WritesAs(record, onDisk));
  const model::RecordImage image = model::ImageOf(record, &onDisk);
  for (std::size_t i = 0; i < onDisk.ChunkCount(); ++i) EXPECT_TRUE(image.Bytes.SharesChunk(onDisk, i)) << i;

  // One byte less or more must count as different even though all the bytes in common agree.
  fixture::Bytes shorter(file.begin(), file.end() - 1);
  EXPECT_FALSE(model::WritesAs(record, model::ChunkedBytes(shorter)));
  fixture::Bytes longer = file;
  longer.push_back(0);
  EXPECT_FALSE(model::WritesAs(record, model::ChunkedBytes(longer)));
}
