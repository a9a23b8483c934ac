// A diff lists each changed field by its path with the old and new value, and
// raw bytes by offset only for bits no field shows.
#include <gtest/gtest.h>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/SaveDiff.h"

namespace {

using fixture::Item;
using fixture::Optional;
using fixture::Place;
using fixture::SaveFile;
using Lines = std::vector<std::string>;

Lines Diff(const SaveFile& before, const SaveFile& after) {
  return cli::DiffRecords(fixture::Read(before.Build()), fixture::Read(after.Build()));
}

TEST(Diff, OfASaveWithItselfIsEmpty) { EXPECT_EQ(Diff(SaveFile::Patterned(), SaveFile::Patterned()), Lines{}); }

TEST(Diff, NamesFieldsByPathWithOldAndNewValues) {
  EXPECT_EQ(Diff(SaveFile(), SaveFile().Name("Conan").With(Optional::GoldOnPerson, 1000)),
            (Lines{R"(name: "Tester" -> "Conan")", "gold.person: null -> 1000"}));
}

// The quest pair's bytes are listed raw too, but a flag the field shows is not repeated.
TEST(Diff, ShowsAFlagOnceAndOtherBitsOfItsByteAsRaw) {
  const SaveFile before = SaveFile().Word(fixture::QuestPair(0, 0, 0), 0x0000);
  EXPECT_EQ(Diff(before, SaveFile().Word(fixture::QuestPair(0, 0, 0), 0x0001)),
            Lines{"quests.normal.act1.denOfEvil.completed: false -> true"});
  EXPECT_EQ(Diff(before, SaveFile().Word(fixture::QuestPair(0, 0, 0), 0x0080)), Lines{"raw.header+142: 00 -> 80"});
}

TEST(Diff, JoinsNeighbouringRawBytesIntoOneRun) {
  const SaveFile before = SaveFile().Dword(0, 0x11111111);
  EXPECT_EQ(Diff(before, SaveFile().Dword(0, 0x11222211)), Lines{"raw.header+1: 1111 -> 2222"});
}

TEST(Diff, ListsItemsByIndexAndThoseOnlyOneSideHas) {
  const Item ring = Item(1).At(Place::Equipped, 0, 6);
  const Lines lines =
      Diff(SaveFile().Items({ring}), SaveFile().Items({Item(ring).Quantity(9), Item(2).At(Place::Cube, 0, 0)}));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "itemCount: 1 -> 2");
  EXPECT_EQ(lines[1].substr(0, lines[1].find(':')), "items[0].quantity");
  EXPECT_EQ(lines[2].substr(0, lines[2].find(':')), "items[0].raw");
  EXPECT_TRUE(lines[3].starts_with(R"(items[1]: (none) -> {"place":"cube:0,0",)")) << lines[3];
}

TEST(Diff, ShowsTagsAndTrailingBytes) {
  EXPECT_EQ(Diff(SaveFile().Trailing(fixture::ByteList({1, 2})), SaveFile()), Lines{"raw.trailing: 0102 -> (none)"});
}

}  // namespace
