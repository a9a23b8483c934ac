// A record read from a save's chunks keeps its items as those chunks: it
// writes, compares and makes images exactly as a record read at once does,
// shares the chunks until the records are asked for, and then gives the very
// records a read at once makes.
#include <gtest/gtest.h>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "model/RecordHistory.h"
#include "model/RecordImage.h"

namespace {

using fixture::Bytes;
using fixture::SaveFile;
using model::ChunkedBytes;

model::CharacterRecord ReadFromChunks(const ChunkedBytes& chunks) {
  model::CharacterRecord record;
  model::ReadCharacterRecord(chunks, record);
  return record;
}

std::vector<Bytes> RawsOf(const model::CharacterRecord& record) {
  std::vector<Bytes> raws;
  for (const auto& item : record.Items()) raws.emplace_back(item->Raw.begin(), item->Raw.end());
  return raws;
}

struct Save {
  const char* Name;
  Bytes File;
};

// Items that start at unaligned places, that cross chunk and group edges,
// trailing bytes, and files cut short inside the header, the body and an item.
std::vector<Save> Saves() {
  const Bytes full = SaveFile::Patterned().Flags(fixture::AllPresenceBits).Items(3).Trailing({1, 2, 3}).Build();
  return {
      {"no items", SaveFile().Build()},
      {"one item", SaveFile().Items(1).Build()},
      {"every optional field", full},
      {"items over many chunks", SaveFile().With(fixture::Optional::Experience, 7).Items(400).Trailing({9}).Build()},
      {"items past a group of chunks", SaveFile().Items(5000).Trailing(Bytes(26, 0xEE)).Build()},
      {"cut in the header", fixture::Slice(full, 0, 300)},
      {"cut in the body", fixture::Slice(full, 0, 600)},
      {"cut in an item", fixture::Slice(full, 0, full.size() - 3 - 40)},
      {"nothing", {}},
  };
}

TEST(ItemsReadFromChunks, WriteAsARecordReadAtOnceAndShareTheChunksUntilAskedFor) {
  for (const Save& save : Saves()) {
    SCOPED_TRACE(save.Name);
    const ChunkedBytes chunks(save.File);
    const model::CharacterRecord eager = fixture::Read(save.File);
    const model::CharacterRecord lazy = ReadFromChunks(chunks);
    const Bytes written = model::EncodeCharacterRecord(eager);

    EXPECT_EQ(lazy.StoredItems().size(), eager.Items().size());
    EXPECT_EQ(lazy.TrailingBytes, eager.TrailingBytes);
    EXPECT_EQ(model::EncodeCharacterRecord(lazy), written);
    EXPECT_EQ(fixture::Write(lazy), written);
    EXPECT_TRUE(model::WritesAs(lazy, written));
    EXPECT_EQ(model::WritesAs(lazy, chunks), written == save.File) << "a short file is written padded";

    if (const auto unread = lazy.StoredItems().Unread()) {
      for (std::size_t i = 0; i < chunks.ChunkCount(); ++i) EXPECT_TRUE(unread->Bytes.SharesChunk(chunks, i)) << i;
    }
    const model::RecordImage image = model::ImageOf(lazy, &chunks);
    EXPECT_TRUE(image.ItemValues.empty());
    EXPECT_EQ(image.Bytes, written);
    EXPECT_TRUE(lazy.StoredItems().Unread() || lazy.StoredItems().size() == 0) << "an image reads no records";

    EXPECT_EQ(RawsOf(lazy), RawsOf(eager));
    EXPECT_FALSE(lazy.StoredItems().Unread()) << "asked for, they are records";
    EXPECT_EQ(model::EncodeCharacterRecord(lazy), written);
  }
}

// The comparer and the writer of chunks take a shared run only where it
// stands where it stood; anywhere else they look at its bytes.
TEST(ItemsReadFromChunks, AreComparedAndWrittenByTheirBytesWhereverTheyStand) {
  Bytes file = SaveFile().Items(300).Trailing({4, 5}).Build();
  // Zeros about the end of the first chunk look the same moved by four bytes.
  std::fill_n(file.begin() + ChunkedBytes::ChunkSize - 8, 16, 0);
  const ChunkedBytes chunks(file);
  model::CharacterRecord record = ReadFromChunks(chunks);

  EXPECT_TRUE(model::WritesAs(record, ChunkedBytes(file))) << "the same bytes in chunks of their own";
  for (const std::size_t offset : {fixture::FirstItemOffset, file.size() / 2, file.size() - 3}) {
    Bytes other = file;
    other[offset] ^= 0x40;
    EXPECT_FALSE(model::WritesAs(record, ChunkedBytes(other))) << offset;
  }

  // Gold on the person comes in before the items and moves them four bytes on.
  record.HasGoldOnPerson = true;
  record.GoldOnPerson = 12345;
  model::SyncStatFlags(record);
  const Bytes moved = model::EncodeCharacterRecord(record);
  ASSERT_EQ(moved.size(), file.size() + 4);
  EXPECT_EQ(fixture::Slice(moved, moved.size() - 300 * 27 - 2, 300 * 27 + 2),
            fixture::Slice(file, fixture::FirstItemOffset, 300 * 27 + 2));
  EXPECT_FALSE(model::WritesAs(record, chunks));
  // A chunk shared with the bytes expected proves nothing where the items stand elsewhere.
  Bytes lookalike = moved;
  std::copy_n(file.begin() + ChunkedBytes::ChunkSize, ChunkedBytes::ChunkSize,
              lookalike.begin() + ChunkedBytes::ChunkSize);
  const ChunkedBytes expected(lookalike, &chunks);
  ASSERT_TRUE(expected.SharesChunk(chunks, 1));
  EXPECT_FALSE(model::WritesAs(record, expected));

  const model::RecordImage image = model::ImageOf(record, &chunks);
  EXPECT_EQ(image.Bytes, moved);
  EXPECT_TRUE(model::WritesAs(record, image.Bytes));
}

// A change of one header byte costs the chunk that holds it: the items'
// chunks are taken from the run they are kept as, not copied.
TEST(ItemsReadFromChunks, AnImageAfterAHeaderChangeSharesEveryOtherChunk) {
  const ChunkedBytes chunks(SaveFile().Items(1000).Build());
  model::CharacterRecord record = ReadFromChunks(chunks);
  record.Set(model::Header::Strength, 99);

  for (const ChunkedBytes* neighbour : {&chunks, static_cast<const ChunkedBytes*>(nullptr)}) {
    const model::RecordImage image = model::ImageOf(record, neighbour);
    EXPECT_FALSE(image.Bytes.SharesChunk(chunks, 0));
    for (std::size_t i = 1; i + 1 < chunks.ChunkCount(); ++i) EXPECT_TRUE(image.Bytes.SharesChunk(chunks, i)) << i;
    EXPECT_EQ(image.Bytes, model::EncodeCharacterRecord(record));
  }
  EXPECT_TRUE(record.StoredItems().Unread());
}

// Moved on, the items go with the record; the one left behind holds none, not
// a run over chunks it no longer has.
TEST(ItemsReadFromChunks, GoWithTheRecordTheyAreMovedInto) {
  model::CharacterRecord from = ReadFromChunks(ChunkedBytes(SaveFile().Items(3).Build()));
  const model::CharacterRecord to = std::move(from);
  EXPECT_EQ(to.StoredItems().size(), 3u);
  EXPECT_EQ(from.StoredItems().size(), 0u);  // NOLINT(bugprone-use-after-move): what is left is the point
  EXPECT_TRUE(from.Items().empty());
  EXPECT_EQ(to.Items().size(), 3u);
}

// A disk that fills up anywhere in the items kept as chunks: the write stops
// there with what fit, and nothing is written after the failure.
TEST(ItemsReadFromChunks, AFailedWriteStopsWhereTheSinkFilledUp) {
  const Bytes file = SaveFile().Items(200).Trailing({7, 7}).Build();
  const model::CharacterRecord record = ReadFromChunks(ChunkedBytes(file));
  for (const std::size_t capacity : {fixture::FirstItemOffset, fixture::FirstItemOffset + 1,
                                     std::size_t{ChunkedBytes::ChunkSize}, file.size() - 3, file.size() - 1}) {
    SCOPED_TRACE(capacity);
    fixture::FailingSink sink(capacity);
    EXPECT_EQ(model::WriteCharacterRecord(record, sink), model::WriteResult::RecordFailure);
    EXPECT_EQ(sink.Written(), fixture::Slice(file, 0, capacity));
    EXPECT_EQ(sink.WritesAfterFailure(), 0);
  }
}

// Undo after an item edit: the images on both sides of it read back to their
// exact bytes, the one without item-file values leaving its records unread.
TEST(ItemsReadFromChunks, AnItemEditCommittedAndUndoneGivesTheExactBytesBack) {
  const Bytes file = SaveFile().Items(500).Build();
  model::RecordHistory history(model::ImageOf(ReadFromChunks(ChunkedBytes(file))));

  model::CharacterRecord record;
  model::ReadImage(history.Current(), record);
  model::DiabloItem& item = *record.Items()[321];
  item.SetQuantity(item.Quantity() ^ 0x5);
  item.Rows = 3;
  item.Columns = 2;
  item.Description = "A sword";
  const Bytes edited = model::EncodeCharacterRecord(record);
  ASSERT_NE(edited, file);
  ASSERT_TRUE(history.Commit(model::ImageOf(record, &history.Current().Bytes), "Quantity"));

  model::CharacterRecord undone;
  model::ReadImage(history.Undo(), undone);
  EXPECT_TRUE(undone.StoredItems().Unread());
  EXPECT_EQ(model::EncodeCharacterRecord(undone), file);

  model::CharacterRecord redone;
  model::ReadImage(history.Redo(), redone);
  EXPECT_EQ(model::EncodeCharacterRecord(redone), edited);
  const model::DiabloItem& back = *redone.Items()[321];
  EXPECT_EQ(back.Rows, 3);
  EXPECT_EQ(back.Columns, 2);
  EXPECT_EQ(back.Description, "A sword");
  EXPECT_EQ(redone.Items()[320]->Rows, 0);
}

}  // namespace
