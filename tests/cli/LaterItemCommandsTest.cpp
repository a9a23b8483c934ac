// The item commands on the item lists of later releases, as a shell runs
// them: the real version-96 saves, and a Resurrected shared stash built from
// the brief.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "ItemBitsBuilder.h"
#include "RealSaves.h"
#include "V96SaveBuilder.h"
#include "core/ListPlaces.h"
#include "model/items/ItemFiles.h"

namespace clitest {
namespace {

using fixture::Bytes;
using namespace fixture::items;

class LaterItemCommands : public CliTest {
 protected:
  // Gives the path of a copy under the same name. Commands that edit a save in place then leave
  // the original as it was, and PathOf with that name finds the copy again.
  std::string RealCopy(const std::string& name) { return WriteFile(name, fixture::RealSave(name)); }
};

// Puts the parts end to end with nothing between them, in the order given; a stash file here is
// just its tabs in a row.
Bytes Joined(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A key at column x and row y. Store 5 places it in the stash, so in a character's list Key(5, 0)
// is shown as stash:5,0.
RecordFields Key(int x, int y) {
  RecordFields key;
  key.Code = "key";
  key.X = x;
  key.Y = y;
  key.Store = 5;
  key.Quantity = 7;
  return key;
}

// Three tabs: a key and a scroll, nothing, a rune at the last cell.
Bytes Stash(std::uint32_t version) {
  // The numbers after the item code in Simple are location, column, row and store, so the scroll
  // lies at 1,0 and the rune at 9,9. The second tab is left empty on purpose: it must keep its
  // number without giving a line in the list.
  return Joined({StashTab(version, 1200,
                          ListBytes({BuildRecord(Key(0, 0)), BuildRecord(Simple(Layout::Resurrected, "tsc", 0, 1, 0, 5))})),
                 StashTab(version, 0, ListBytes({})),
                 StashTab(version, 7, ListBytes({BuildRecord(Simple(Layout::Resurrected, "r27", 0, 9, 9, 5))}))});
}

TEST_F(LaterItemCommands, ListGivesEachItemsPlaceCodeNameAndQuality) {
  REQUIRE_REAL_SAVES();
  const Outcome listed = Shell({"item", "list", RealCopy("sets.d2s")});
  EXPECT_EQ(listed.Code, 0) << listed.Err;
  // Each line holds place, code, name and quality with tabs between them. Only the first three of
  // the save's eleven lines are compared.
  EXPECT_TRUE(listed.Out.starts_with("inventory:0,0\tear\tabcdejdjkdjkjdj's Ear\tsimple\n"
                                     "equipped:amulet\tamu\tAmulet\tset\n"
                                     "equipped:head\tmsk\tMask\tset\n"))
      << listed.Out;
  const Outcome json = Shell({"item", "list", "--json", PathOf("sets.d2s")});
  const nlohmann::json items = nlohmann::json::parse(json.Out);
  // This has to stop the test when the size is wrong, because indexing a const json array past its
  // end is undefined. Index 3 is the item after the three lines checked above.
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[3]["place"], "equipped:chest");
  EXPECT_EQ(items[3]["name"], "Chain Mail");
  EXPECT_TRUE(items[3]["defence"].is_number());
  EXPECT_FALSE(items[3]["properties"].empty());

  const Outcome runes = Shell({"item", "list", WriteFile("stash.d2i", Stash(99))});
  EXPECT_EQ(runes.Out,
            "stash-tab:1:0,0\tkey\tKey\tnormal\n"
            "stash-tab:1:1,0\ttsc\tScroll of Town Portal\tsimple\n"
            "stash-tab:3:9,9\tr27\tOhm Rune\tsimple\n");
}

// Each command works on the file that the one before it wrote, so the counts expected below depend
// on the order of the steps.
TEST_F(LaterItemCommands, MoveDeleteAndImportChangeTheSaveAndItReadsAgain) {
  REQUIRE_REAL_SAVES();
  const std::string save = RealCopy("sets.d2s");
  const Outcome moved = Shell({"item", "move", save, "inventory:3,1", "stash:0,0"});
  EXPECT_EQ(moved.Code, 0) << moved.Err;
  EXPECT_EQ(moved.Out, "moved the Leather Armor from inventory:3,1 to stash:0,0\n");
  // The move wrote over the save in place, which must leave exactly one backup.
  EXPECT_EQ(BackupsOf("sets.d2s").size(), 1u);
  const Outcome deleted = Shell({"item", "delete", save, "equipped:amulet"});
  EXPECT_EQ(deleted.Out, "deleted the Amulet at equipped:amulet; the player's list: count 11 -> 10\n");
  const Outcome shown = Shell({"show", save});
  // Eleven items less the deleted amulet are 10, and the places add up to that: 5 + 1 + 4. The one
  // in the stash is the armor moved above.
  EXPECT_NE(shown.Out.find("Items: item count 10 (inventory 5, stash 1, body 4)\n"), std::string::npos) << shown.Out;
  EXPECT_EQ(Shell({"check", save}).Code, 0);

  const Outcome imported = Shell({"item", "import", save, "inventory:0,1", fixture::RealSavesFolder() / "runeword.d2i"});
  EXPECT_EQ(imported.Code, 0) << imported.Err;
  EXPECT_EQ(imported.Out.substr(0, 16), "put the Archon P");
  // The armor brings its socketed items along. Sockets count from 0, so this is the rune in the
  // third one, named by the place of the item that holds it.
  EXPECT_NE(Shell({"item", "list", save}).Out.find("socket:inventory:0,1:2\tr30\tBer Rune\tsimple\n"), std::string::npos);
  EXPECT_EQ(Shell({"check", save}).Code, 0);
}

TEST_F(LaterItemCommands, EveryRealItemFileImportsAtItsPlaceAndExportsBackByteForByte) {
  REQUIRE_REAL_SAVES();
  for (const char* name : {"ear.d2i", "properties_test1.d2i", "runeword.d2i"}) {
    SCOPED_TRACE(name);
    const Bytes file = fixture::RealSave(name);
    // The item file carries a place of its own, and the import goes to that same place. With any
    // other place the position in the record would change, and the exported bytes could not equal
    // the file.
    cli::ListPlace where;
    where.At = model::items::ReadItemFile(file).Read->Facts.At;
    const std::string place = cli::ListPlaceText(where);
    const std::string save = RealCopy("d2v113c.d2s");  // nothing in its grids
    // The exit code is not looked at, since deleting from a place that holds nothing is refused
    // with 2.
    Shell({"item", "delete", save, place});             // a body slot may be taken
    ASSERT_EQ(Shell({"item", "import", save, place, WriteFile(name, file)}).Code, 0) << place;
    const Outcome exported = Shell({"item", "export", save, place, "-o", PathOf("out.d2i")});
    ASSERT_EQ(exported.Code, 0) << exported.Err;
    EXPECT_EQ(ReadFile(PathOf("out.d2i")), file);
  }
}

TEST_F(LaterItemCommands, RefusalsSayWhyAndWriteNothing) {
  REQUIRE_REAL_SAVES();
  const std::string save = RealCopy("sets.d2s");
  const Bytes before = ReadFile(save);
  // The arguments of one command, its exit code, and a part of the message it must print to
  // standard error.
  struct Case {
    std::vector<std::string> Arguments;
    int Code;
    std::string Says;
  };
  // The refusals come from different causes: no room at the target, no item at the source, a list
  // this save does not have, a text that is no place, a socket with nothing in it, and an imported
  // item that does not fit.
  for (const Case& c : {
           Case{{"item", "move", save, "inventory:3,1", "inventory:4,0"}, 2, "does not fit at inventory 4,0"},
           Case{{"item", "move", save, "inventory:9,3", "stash:0,0"}, 2, "there is no item at inventory:9,3"},
           Case{{"item", "move", save, "inventory:3,1", "mercenary:head"}, 2, "has no mercenary:head"},
           Case{{"item", "move", save, "inventory:3,1", "pocket:1,1"}, 2, "pocket:1,1 is no place"},
           Case{{"item", "delete", save, "socket:inventory:3,1:0"}, 2, "there is no item at socket:inventory:3,1:0"},
           Case{{"item", "import", save, "inventory:3,1", fixture::RealSavesFolder() / "ear.d2i"}, 2,
                "does not fit"},
       }) {
    SCOPED_TRACE(c.Arguments[1]);
    const Outcome refused = Shell(c.Arguments);
    EXPECT_EQ(refused.Code, c.Code);
    EXPECT_NE(refused.Err.find(c.Says), std::string::npos) << refused.Err;
    // Compared after each case, so a command that wrote before it refused would be caught at once,
    // under its own trace.
    EXPECT_EQ(ReadFile(save), before);
  }
  // A refused command must not leave a backup behind either, as that is made only for a change.
  EXPECT_TRUE(BackupsOf("sets.d2s").empty());
}

TEST_F(LaterItemCommands, AStashShowsChecksMovesAndBuildsFromItsDump) {
  const std::string stash = WriteFile("stash.d2i", Stash(99));
  const Outcome shown = Shell({"show", stash});
  // The item count is the number stored in the tab and the records are those read from it, so both
  // are shown. A tab without items is left out of the last line.
  EXPECT_EQ(shown.Out,
            "Shared stash, file version 99 (Diablo II: Resurrected)\n"
            "Tabs: 3\n"
            "Tab 1: gold 1200, item count 2, 2 records\n"
            "Tab 2: gold 0, item count 0, 0 records\n"
            "Tab 3: gold 7, item count 1, 1 records\n"
            "Items by place: stash tab 1 2, stash tab 3 1\n");
  EXPECT_EQ(Shell({"check", stash}).Code, 0);

  // Two lists change at once here: tab 1 loses the key and tab 2 gains it. The check that follows
  // passes only if both tabs are still well formed.
  ASSERT_EQ(Shell({"item", "move", stash, "stash-tab:1:0,0", "stash-tab:2:3,3"}).Code, 0);
  EXPECT_EQ(Shell({"item", "list", stash}).Out,
            "stash-tab:1:1,0\ttsc\tScroll of Town Portal\tsimple\n"
            "stash-tab:2:3,3\tkey\tKey\tnormal\n"
            "stash-tab:3:9,9\tr27\tOhm Rune\tsimple\n");
  EXPECT_EQ(Shell({"check", stash}).Code, 0);

  // Kept from after the move, so that dump and build are tried on an edited stash. The damaged
  // copy further down starts from these bytes too.
  const Bytes moved = ReadFile(stash);
  const Outcome dumped = Shell({"dump", stash, "-o", PathOf("stash.json")});
  ASSERT_EQ(dumped.Code, 0) << dumped.Err;
  ASSERT_EQ(Shell({"build", PathOf("stash.json"), "-o", PathOf("built.d2i")}).Code, 0);
  EXPECT_EQ(ReadFile(PathOf("built.d2i")), moved);

  // Field names count tabs from 0 while places and the shown text count from 1, so tabs[2] is the
  // tab shown as Tab 3.
  const Outcome gold = Shell({"set", stash, "tabs[2].gold=250000"});
  EXPECT_EQ(gold.Out, "tabs[2].gold: 7 -> 250000\n");
  EXPECT_NE(Shell({"show", stash}).Out.find("Tab 3: gold 250000"), std::string::npos);
  // Three edits that must fail: a fourth tab where there are three, 4294967296, which is one more
  // than 32 bits can hold, and gold without a tab.
  for (const std::string edit : {"tabs[3].gold=1", "tabs[0].gold=4294967296", "gold=5"}) {
    SCOPED_TRACE(edit);
    EXPECT_NE(Shell({"set", stash, edit}).Code, 0);
  }
  EXPECT_NE(Shell({"show", stash}).Out.find("Tab 3: gold 250000"), std::string::npos);

  Bytes broken = moved;
  // Byte 16 is the low byte of the size. The higher bytes are zero in so small a tab, so the whole
  // number becomes 3, less than what comes before the size field itself.
  broken[16] = 3;  // the first tab's size
  const Outcome checked = Shell({"check", WriteFile("broken.d2i", broken)});
  EXPECT_EQ(checked.Code, 1);
  EXPECT_TRUE(checked.Out.starts_with("fault: stash: stash tab 1 at byte 0 gives its size as 3")) << checked.Out;
}

// The exported file remembers the version of the stash it came from. The same file is refused by
// the version 98 stash and accepted by the version 99 one, so the version alone decides.
TEST_F(LaterItemCommands, AnItemGoesOnlyIntoAFileOfItsOwnVersion) {
  const std::string newer = WriteFile("newer.d2i", Stash(99));
  const std::string older = WriteFile("older.d2i", Stash(98));
  const Outcome exported = Shell({"item", "export", newer, "stash-tab:1:0,0", "-o", PathOf("key.d2ritem")});
  ASSERT_EQ(exported.Code, 0) << exported.Err;
  const Outcome refused = Shell({"item", "import", older, "stash-tab:2:0,0", PathOf("key.d2ritem")});
  EXPECT_EQ(refused.Code, 2);
  EXPECT_NE(refused.Err.find("this item is of file version 99, the target of 98"), std::string::npos) << refused.Err;
  const Outcome imported = Shell({"item", "import", newer, "stash-tab:2:0,0", PathOf("key.d2ritem")});
  EXPECT_EQ(imported.Code, 0) << imported.Err;
  // Tab 2 was empty, so its count goes from 0 to 1. The export only copied the key out of tab 1.
  EXPECT_EQ(imported.Out, "put the Key of " + PathOf("key.d2ritem") + " at stash-tab:2:0,0; stash tab 2: count 0 -> 1\n");
}

TEST_F(LaterItemCommands, DumpAndBuildGiveEveryRealSaveBack) {
  REQUIRE_REAL_SAVES();
  for (const char* name : {"classic.d2s", "golem.d2s", "sets.d2s", "ear.d2s"}) {
    SCOPED_TRACE(name);
    const std::string save = RealCopy(name);
    ASSERT_EQ(Shell({"dump", save, "-o", PathOf("save.json")}).Code, 0);
    ASSERT_EQ(Shell({"build", PathOf("save.json"), "-o", PathOf("built.d2s")}).Code, 0);
    EXPECT_EQ(ReadFile(PathOf("built.d2s")), fixture::RealSave(name));
  }
}

}  // namespace
}  // namespace clitest

namespace clitest {
namespace {

// A Resurrected expansion character with a mercenary: a helm and a key in
// the inventory, a potion in the belt, and the mercenary's axe.
Bytes ResurrectedSave(std::uint32_t version) {
  // No place is set for the helm, so it takes the builder's defaults, which the list shows as
  // inventory:0,0.
  RecordFields helm;
  helm.Code = "cap";
  helm.StoredDefence = 13;
  helm.MaxDurability = 12;
  helm.Durability = 9;
  RecordFields axe;
  axe.Code = "hax";
  // Location 1 means worn, and slot 4 is the weapon slot. Which list the record is put in, not the
  // record itself, makes it the mercenary's.
  axe.Location = 1;
  axe.Slot = 4;
  axe.X = 4;
  axe.Store = 0;
  axe.MaxDurability = 28;
  axe.Durability = 28;
  const Bytes run = BuildRun(CharacterRun()
                                 .WithPlayer(ListBytes({BuildRecord(helm), BuildRecord(Key(5, 0)),
                                                        BuildRecord(Simple(Layout::Resurrected, "hp1", 2, 0, 0, 0))}))
                                 .WithMercenary(ListBytes({BuildRecord(axe)})));
  // The version is written over the one the builder starts with, and the run of item lists is
  // added as the tail as it is. One builder thus serves versions 97 to 99.
  return fixture::v96::V96Save()
      .Dword(4, version)
      .Byte(fixture::v96::StatusAt, 0x20)
      .Dword(179, 0x1234)
      .RawTail(run)
      .Build();
}

class ResurrectedItemCommands : public CliTest {};

TEST_F(ResurrectedItemCommands, ASaveOfEachVersionListsMovesAndReadsAgain) {
  for (const std::uint32_t version : {97u, 98u, 99u}) {
    SCOPED_TRACE(version);
    const std::string save = WriteFile("hero.d2s", ResurrectedSave(version));
    const Outcome listed = Shell({"item", "list", save});
    ASSERT_EQ(listed.Code, 0) << listed.Err;
    EXPECT_EQ(listed.Out,
              "inventory:0,0\tcap\tCap\tnormal\n"
              "stash:5,0\tkey\tKey\tnormal\n"
              "belt:0,0\thp1\tMinor Healing Potion\tsimple\n"
              "mercenary:weapon\thax\tHand Axe\tnormal\n");
    // Only findings about items matter here, so the text is searched and the exit code is left
    // alone.
    EXPECT_EQ(Shell({"check", save}).Out.find("items:"), std::string::npos);
    // The cut copy gets a name of its own, so the moves below still work on the whole save. The
    // fault must name both the list and the item where reading stopped.
    Bytes cut = ReadFile(save);
    cut.resize(cut.size() - 6);  // into the mercenary's axe
    const Outcome broken = Shell({"check", WriteFile("cut.d2s", cut)});
    EXPECT_NE(broken.Out.find("fault: items: item 1 of the mercenary's list"), std::string::npos) << broken.Out;
    // The cap takes two by two cells, so from 8,8 it reaches 9,9, the last cell of the larger
    // stash of these versions.
    ASSERT_EQ(Shell({"item", "move", save, "inventory:0,0", "stash:8,8"}).Code, 0);
    // This crosses from the mercenary's list to the player's, so both lists have to be rewritten.
    ASSERT_EQ(Shell({"item", "move", save, "mercenary:weapon", "equipped:weapon2"}).Code, 0);
    // The stash holds the key and the moved cap, and the body holds the axe that was the
    // mercenary's. The inventory is now empty and is not named.
    EXPECT_NE(Shell({"show", save}).Out.find("(stash 2, belt 1, body 1)"), std::string::npos);
    const Outcome dumped = Shell({"dump", save, "-o", PathOf("hero.json")});
    ASSERT_EQ(dumped.Code, 0) << dumped.Err;
    ASSERT_EQ(Shell({"build", PathOf("hero.json"), "-o", PathOf("built.d2s")}).Code, 0);
    EXPECT_EQ(ReadFile(PathOf("built.d2s")), ReadFile(save));
  }
}

}  // namespace
}  // namespace clitest
