// item export and item import: the item editor's save and load of one item,
// from the shell.
#include <gtest/gtest.h>

#include "CliRun.h"
#include "ItemFileBuilder.h"
#include "SaveFileBuilder.h"

namespace clitest {
namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Place;

// These are items[0], items[1] and items[2] of the sample, in that order, and the indexes and
// counts expected below follow from it. Equipped (0, 6) is the place the command line calls
// equipped:firstRing. The gem stands for items that can be copied out but not replaced.
const Item Ring = Item(1).At(Place::Equipped, 0, 6).Quantity(3);
const Item Gem = Item(2).At(Place::Inventory, 3, 1).Gemmed(true);
const Item Potion = Item(3).At(Place::Belt, 0, 2);

Bytes Sample() { return SignedSave().Items({Ring, Gem, Potion}).Build(); }

class ItemCommands : public CliTest {};

TEST_F(ItemCommands, ExportWritesTheItemFileOfTheRecordAtThePlace) {
  const Outcome exported =
      Shell({"item", "export", WriteFile("a.d2s", Sample()), "equipped:firstRing", "-o", PathOf("ring.item")});
  EXPECT_EQ(exported.Code, 0) << exported.Err;
  EXPECT_EQ(exported.Out, "");
  EXPECT_EQ(ReadFile(PathOf("ring.item")), fixture::ItemFile(Ring.Record(), 0, 0, ""));
}

TEST_F(ItemCommands, ExportOfAGemmedItemSaysItsGemsStayBehind) {
  const Outcome exported = Shell({"item", "export", WriteFile("a.d2s", Sample()), "inventory:3,1", "-o", "-"});
  EXPECT_EQ(exported.Code, 0);
  // The warning goes to standard error and leaves the exit code at 0, so that standard output
  // holds the item file and nothing else.
  EXPECT_EQ(exported.Err, "verdanex-cli: Selected item is gemmed, and the gems will NOT be saved with it\n");
  EXPECT_EQ(BytesOf(exported.Out), fixture::ItemFile(Gem.Record(), 0, 0, ""));
}

TEST_F(ItemCommands, ExportFromAnEmptyPlaceIsRefused) {
  const Outcome exported = Shell({"item", "export", WriteFile("a.d2s", Sample()), "stash:0,0", "-o", PathOf("x.item")});
  EXPECT_EQ(exported.Code, 2);
  EXPECT_EQ(exported.Err, "verdanex-cli: there is no item at stash:0,0 in " + PathOf("a.d2s") + "\n");
  // The place is looked up before the output is opened, so a refused export leaves no empty file
  // behind.
  EXPECT_FALSE(Exists(PathOf("x.item")));
}

TEST_F(ItemCommands, ImportIntoAnEmptyPlaceAppendsAndCounts) {
  const std::string save = WriteFile("a.d2s", Sample());
  const std::string item = WriteFile("new.item", fixture::ItemFile(Item(9).Record(), 2, 1, "charm"));
  const Outcome imported = Shell({"item", "import", save, "stash:5,3", item});
  EXPECT_EQ(imported.Code, 0) << imported.Err;
  // The three items hold indexes 0 to 2, so the new one is appended as items[3] and the stored
  // count goes from 3 to 4.
  EXPECT_EQ(imported.Out, "put the item of " + item + " at stash:5,3 as items[3]; itemCount 3 -> 4\n");
  const Bytes after = ReadFile(save);
  EXPECT_EQ(fixture::ItemCountIn(after), 4);
  // Finding the item again by its place shows that import wrote stash:5,3 into the record and did
  // not keep the place it came with.
  EXPECT_EQ(Shell({"item", "export", save, "stash:5,3", "-o", "-"}).Code, 0);
  ASSERT_EQ(BackupsOf("a.d2s").size(), 1u);
}

// An item already at the place would be lost: only --replace puts the new one there.
TEST_F(ItemCommands, ImportOverAnItemIsRefusedWithoutReplace) {
  const std::string save = WriteFile("a.d2s", Sample());
  const std::string item = WriteFile("new.item", fixture::ItemFile(Item(9).Record(), 0, 0, ""));
  const Outcome imported = Shell({"item", "import", save, "equipped:firstRing", item});
  EXPECT_EQ(imported.Code, 2);
  EXPECT_EQ(imported.Out, "");
  EXPECT_EQ(imported.Err,
            "verdanex-cli: equipped:firstRing holds an item already; --replace puts the new one in its place. Nothing "
            "was written.\n");
  EXPECT_EQ(ReadFile(save), Sample());
  EXPECT_TRUE(BackupsOf("a.d2s").empty());
}

TEST_F(ItemCommands, ImportOverAnItemReplacesItAndPutsTheNewOneLast) {
  const std::string save = WriteFile("a.d2s", Sample());
  const std::string item = WriteFile("new.item", fixture::ItemFile(Item(9).Record(), 0, 0, ""));
  const Outcome imported =
      Shell({"item", "import", save, "equipped:firstRing", item, "--replace", "-o", PathOf("b.d2s")});
  EXPECT_EQ(imported.Code, 0) << imported.Err;
  EXPECT_EQ(imported.Out, "put the item of " + item + " at equipped:firstRing as items[2], replacing the item there\n");
  const Bytes after = ReadFile(PathOf("b.d2s"));
  // The ring goes and the new item comes, so the count stays at 3 and the report has no itemCount
  // part. The gem and the potion each move down one index, to 0 and 1, and the new item lands at 2
  // and not in the ring's old slot.
  EXPECT_EQ(fixture::ItemCountIn(after), 3);
  EXPECT_EQ(fixture::RecordIn(after, 0), Gem.Record());
  EXPECT_EQ(fixture::RecordIn(after, 1), Potion.Record());
  EXPECT_EQ(ReadFile(save), Sample());
}

TEST_F(ItemCommands, ImportOverAGemmedItemIsRefusedAndWritesNothing) {
  const std::string save = WriteFile("a.d2s", Sample());
  const std::string item = WriteFile("new.item", fixture::ItemFile(Item(9).Record(), 0, 0, ""));
  // --replace allows an item to be overwritten, but it does not lift the rule that a gemmed item
  // stays where it is.
  const Outcome imported = Shell({"item", "import", save, "inventory:3,1", item, "--replace"});
  EXPECT_EQ(imported.Code, 2);
  EXPECT_EQ(imported.Err,
            "verdanex-cli: The selected item is gemmed.  Gemmed items cannot currently be moved/removed. Nothing was "
            "written.\n");
  EXPECT_EQ(ReadFile(save), Sample());
}

TEST_F(ItemCommands, ImportNeverCountsPast65535) {
  // The builder gets a count and no items: the limit is judged by the stored count, not by the
  // records found. The count is a 16-bit number, so one more would wrap from 65535 to 0.
  const std::string save = WriteFile("a.d2s", SignedSave().ItemCount(65535).Build());
  const std::string item = WriteFile("new.item", fixture::ItemFile(Item(9).Record(), 0, 0, ""));
  const Outcome imported = Shell({"item", "import", save, "inventory:0,0", item});
  EXPECT_EQ(imported.Code, 2);
  EXPECT_EQ(imported.Err,
            "verdanex-cli: The character already holds 65535 items, the most a save can hold. Nothing was written.\n");
}

TEST_F(ItemCommands, ImportReadsTheItemFromStandardInput) {
  const std::string save = WriteFile("a.d2s", Sample());
  const Outcome imported = Shell({"item", "import", save, "cube:0,0", "-", "-o", "-"},
                                 TextOf(fixture::ItemFile(Item(9).Record(), 0, 0, "")));
  EXPECT_EQ(imported.Code, 0) << imported.Err;
  // The save itself takes standard output, which moves the report to standard error, and an item
  // read from `-` is called "standard input" there. The run below is refused because the save and
  // the item cannot both come from that one stream.
  EXPECT_EQ(imported.Err, "put the item of standard input at cube:0,0 as items[3]; itemCount 3 -> 4\n");
  EXPECT_EQ(Shell({"item", "import", "-", "cube:0,0", "-"}).Code, 2);
}

class BadPlaces : public CliTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadPlaces, AreUsageErrors) {
  const std::string save = WriteFile("a.d2s", Sample());
  const Outcome exported = Shell({"item", "export", save, GetParam(), "-o", PathOf("x.item")});
  EXPECT_EQ(exported.Code, 2);
  EXPECT_TRUE(exported.Err.starts_with("verdanex-cli: ")) << exported.Err;
  EXPECT_FALSE(Exists(PathOf("x.item")));
}

// Each is wrong in its own way: a cell outside the inventory's grid, a belt place with one number
// where two are needed, a slot that does not exist and a container that does not exist. The
// messages differ, so the test checks only how they begin, along with exit code 2 and the absence
// of an output file.
INSTANTIATE_TEST_SUITE_P(Places, BadPlaces, testing::Values("inventory:10,0", "belt:0", "equipped:tail", "pocket:1,1"));

}  // namespace
}  // namespace clitest
