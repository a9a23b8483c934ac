// diff, set and check as a shell runs them.
#include <gtest/gtest.h>

#include <cerrno>

#include "CliRun.h"
#include "FailingDisk.h"
#include "ItemFileBuilder.h"
#include "SaveFileBuilder.h"
#include "V96SaveBuilder.h"

namespace clitest {
namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Optional;
using fixture::Place;
using fixture::SaveFile;

// Level 4 with 5 stat points, no experience, the hell waypoints off and one item in the belt. The
// tests lean on this: the points can be taken out, the waypoints switched on, and the missing
// experience draws a warning from check. Each call builds the same bytes, so comparing a file with
// a fresh Sample() shows whether it was touched.
Bytes Sample() {
  return SignedSave()
      .Vitals(fixture::Level, 4)
      .With(Optional::StatPoints, 5)
      .Dword(fixture::WaypointWord(2), 0)
      .Items({Item(1).At(Place::Belt, 0, 0)})
      .Build();
}

class EditCommands : public CliTest {};

TEST_F(EditCommands, DiffOfASaveAndItsOwnDumpIsEmpty) {
  const std::string save = WriteFile("a.d2s", Sample());
  ASSERT_EQ(Shell({"dump", save, "-o", PathOf("a.json")}).Code, 0);
  const Outcome compared = Shell({"diff", save, PathOf("a.json")});
  EXPECT_EQ(compared.Code, 0);
  EXPECT_EQ(compared.Out, "");
}

TEST_F(EditCommands, DiffListsPathsWithOldAndNewValuesAndExitsWithOne) {
  const std::string a = WriteFile("a.d2s", Sample());
  const std::string b = WriteFile("b.d2s", SignedSave()
                                               .Vitals(fixture::Level, 4)
                                               .With(Optional::StatPoints, 6)
                                               .Dword(fixture::WaypointWord(2), 0)
                                               .Dword(0, 0x12345678)
                                               .Items({Item(1).At(Place::Belt, 0, 0)})
                                               .Build());
  const Outcome compared = Shell({"diff", a, b});
  EXPECT_EQ(compared.Code, 1);
  // The second save starts with 0x12345678, stored low byte first, so the raw line shows 78563412
  // against the signature's 55aa55aa. All four bytes differ, which makes one run from offset 0.
  // Level, waypoints and item are equal and give no line.
  EXPECT_EQ(compared.Out, "statPoints: 5 -> 6\nraw.header+0: 55aa55aa -> 78563412\n");
}

TEST_F(EditCommands, DiffTakesOneSideFromStandardInput) {
  const std::string a = WriteFile("a.d2s", Sample());
  EXPECT_EQ(Shell({"diff", "-", a}, TextOf(Sample())).Code, 0);
  // Standard input can be read through only once, so `-` may stand for one side but not for both.
  // That is a usage error, 2, and not the 1 that tells of a difference.
  EXPECT_EQ(Shell({"diff", "-", "-"}).Code, 2);
}

TEST_F(EditCommands, SetEditsTheSaveInPlaceKeepsABackupAndPrintsTheChanges) {
  const std::string save = WriteFile("a.d2s", Sample());
  const Outcome edited = Shell({"set", save, "gold.person=1000", "statPoints=0", "waypoints.hell.act2=all"});
  EXPECT_EQ(edited.Code, 0) << edited.Err;
  EXPECT_EQ(edited.Err, "");
  // The lines follow the order of the record's fields, not of the arguments: statPoints comes
  // first although gold.person was given first. Setting the points to 0 takes the field out of the
  // file, hence null. One waypoint line is looked for on its own, because `all` switches on a
  // whole group of boxes and the rest of the list is not pinned here.
  EXPECT_TRUE(edited.Out.starts_with("statPoints: 5 -> null\ngold.person: null -> 1000\n")) << edited.Out;
  EXPECT_NE(edited.Out.find("waypoints.hell.act2.canyonOfTheMagi: false -> true\n"), std::string::npos) << edited.Out;
  const Outcome shown = Shell({"show", save});
  EXPECT_NE(shown.Out.find("Gold: 1000 on person"), std::string::npos) << shown.Out;
  EXPECT_NE(shown.Out.find("Stat points: none"), std::string::npos);
  // Three edits in one run make one backup, and it holds the bytes from before the first of them.
  ASSERT_EQ(BackupsOf("a.d2s").size(), 1u);
  EXPECT_EQ(ReadFile(BackupsOf("a.d2s")[0]), Sample());
}

// A file that looks like no release's save is read, but never written back as one.
TEST_F(EditCommands, AFileOfAnotherKindIsNotEdited) {
  const std::string notes = WriteText("notes.txt", "my notes, please keep\n");
  const std::string item = WriteFile("a.item", fixture::ItemFile(Item(1).Record(), 1, 1, "Axe"));
  // Both `set` and `item import` would write the file in place. The level and the item file are
  // good ones, so it is the save that gets refused, and the two commands must do so in the same
  // words.
  for (const std::vector<std::string>& line :
       {std::vector<std::string>{"set", notes, "level=3"}, std::vector<std::string>{"item", "import", notes, "inventory:0,0", item}}) {
    SCOPED_TRACE(line[0]);
    const Outcome edited = Shell(line);
    EXPECT_EQ(edited.Code, 3);
    EXPECT_EQ(edited.Out, "");
    EXPECT_EQ(edited.Err, "verdanex-cli: " + notes +
                              " does not look like a first-release character save, so it is not edited. Nothing was "
                              "written\n");
    EXPECT_EQ(ReadFile(notes), fixture::Bytes(std::string_view("my notes, please keep\n").begin(),
                                              std::string_view("my notes, please keep\n").end()));
    EXPECT_TRUE(BackupsOf("notes.txt").empty());
  }
  EXPECT_EQ(Shell({"show", notes}).Code, 0) << "still read, with a warning";
}

TEST_F(EditCommands, SetTellsTheGoldLimitAsTheWindowDoes) {
  const std::string save = WriteFile("a.d2s", Sample());
  const Outcome edited = Shell({"set", save, "gold.stash=999999", "-o", PathOf("b.d2s")});
  EXPECT_EQ(edited.Code, 0);
  // The stash limit at level 4 is 50000, so 999999 is lowered to it and not refused: the exit code
  // stays 0, the message goes to standard error and the change list shows the amount stored, not
  // the one asked for. With -o the result goes to b.d2s and the source keeps its bytes.
  EXPECT_EQ(edited.Out, "gold.stash: null -> 50000\n");
  EXPECT_EQ(edited.Err,
            "verdanex-cli: gold.stash=999999: Amount of gold can't be raised above max for your level or the game "
            "will zero it\n");
  EXPECT_EQ(ReadFile(save), Sample());
}

TEST_F(EditCommands, SetToStandardOutputReportsOnStandardError) {
  const Outcome edited = Shell({"set", "-", "level=5", "-o", "-"}, TextOf(Sample()));
  EXPECT_EQ(edited.Code, 0);
  // Standard output carries the new save here, so the change list moves to standard error; a line
  // of text among the save's bytes would spoil it. The new level takes the place of the old one,
  // hence the equal size.
  EXPECT_EQ(edited.Err, "level: 4 -> 5\n");
  EXPECT_EQ(edited.Out.size(), Sample().size());
}

// One refused run of `set`. Edits follow the save's path on the command line, and Message is the
// text between the program's name and "; nothing was written". Name becomes the end of the test's
// name, so it must be unique and hold nothing but letters, digits and underscores.
struct Refusal {
  const char* Name;
  std::vector<std::string> Edits;
  std::string Message;
  int Code;  // 2 for an edit that names nothing to edit, 3 for a value the field cannot hold
};

class RefusedSets : public CliTest, public testing::WithParamInterface<Refusal> {};

// A refused edit stops them all: nothing is written and nothing printed as changed.
TEST_P(RefusedSets, WriteNothing) {
  const std::string save = WriteFile("a.d2s", Sample());
  std::vector<std::string> arguments = {"set", save};
  arguments.insert(arguments.end(), GetParam().Edits.begin(), GetParam().Edits.end());
  const Outcome edited = Shell(arguments);
  EXPECT_EQ(edited.Code, GetParam().Code);
  EXPECT_EQ(edited.Out, "");
  EXPECT_EQ(edited.Err, "verdanex-cli: " + GetParam().Message + "; nothing was written\n");
  EXPECT_EQ(ReadFile(save), Sample());
  EXPECT_TRUE(BackupsOf("a.d2s").empty());
}

// UnknownField and NegativeStrength put a valid level=5 before the bad edit: if edits were written
// one by one, the file would be left at level 5 and differ from the sample. Quantity is tried just
// past both ends of 0 to 255, because 256 and -1 get different messages.
INSTANTIATE_TEST_SUITE_P(
    Set, RefusedSets,
    testing::Values(Refusal{"UnknownField", {"level=5", "lvl=5"}, "lvl=5: unknown field: lvl", 2},
                    Refusal{"NotANumber", {"level=five"}, "level=five: 'five' is not a valid integer value", 3},
                    Refusal{"TooBig", {"items[0].quantity=256"}, "items[0].quantity=256: Max quantity is 255", 3},
                    Refusal{"Negative", {"items[0].quantity=-1"},
                            "items[0].quantity=-1: quantity must be from 0 to 255; -1 does not fit", 3},
                    Refusal{"LevelZero", {"level=0"}, "level=0: level must be from 1 to 99; 0 does not fit", 3},
                    Refusal{"NegativeStrength", {"level=5", "strength=-5"},
                            "strength=-5: strength must be from 0 to 2147483647; -5 does not fit", 3},
                    Refusal{"EmptyName", {"name="}, "name=: The name '' has 0 characters; a name has 2 to 15.", 3},
                    Refusal{"NoAssignment", {"level"}, "level: 'level' is not FIELD=VALUE", 2}),
    [](const auto& info) { return info.param.Name; });

// A full disk, first while the save itself is written, then (on a file system
// without hard links, where the backup is a copy) while the backup is kept:
// the edit is never reported as saved, and the save keeps its bytes.
TEST_F(EditCommands, SetOnAFullDiskLeavesTheSaveAsItWas) {
  const std::string save = WriteFile("a.d2s", Sample());
  const struct {
    // Writes count from 1. With 1 the new save itself cannot be written; with 2 that write
    // succeeds and the next one, the backup's copy, fails.
    int FailingWrite;
    // The error a hard link gives, 0 for none. EPERM makes the backup a copy; a linked backup
    // would need no second write that could fail.
    int LinkError;
    std::string Message;
  } cases[] = {
      {1, 0, "could not write " + save + " (No space left on device); the file there is as it was"},
      {2, EPERM, "could not keep a backup of " + save + " (No space left on device); nothing was written"},
  };
  for (const auto& c : cases) {
    auto disk = std::make_unique<fixture::FailingDisk>();
    // The disk is set up before it is moved into `full`, since `disk` is null after that. Both
    // cases share one save, which works because each must leave it as it was.
    disk->FailWriteFrom = c.FailingWrite;
    disk->LinkError = c.LinkError;
    disk->Error = ENOSPC;
    const fixture::DiskInUse full(std::move(disk));
    const Outcome edited = Shell({"set", save, "level=5"});
    EXPECT_EQ(edited.Code, 3);
    EXPECT_EQ(edited.Out, "");
    EXPECT_EQ(edited.Err, "verdanex-cli: " + c.Message + "\n");
    EXPECT_EQ(ReadFile(save), Sample());
    EXPECT_TRUE(BackupsOf("a.d2s").empty());
  }
}

TEST_F(EditCommands, SetThatChangesNothingLeavesTheSaveAlone) {
  const std::string save = WriteFile("a.d2s", Sample());
  // The sample is at level 4 already. A valid edit that alters nothing exits with 0 and says so on
  // standard error, and it makes no backup, so repeated runs do not pile up copies of the same
  // save.
  const Outcome edited = Shell({"set", save, "level=4"});
  EXPECT_EQ(edited.Code, 0);
  EXPECT_EQ(edited.Out, "");
  EXPECT_EQ(edited.Err, "verdanex-cli: nothing changed; " + save + " is as it was\n");
  EXPECT_TRUE(BackupsOf("a.d2s").empty());
}

TEST_F(EditCommands, CheckOfACleanSaveFindsNothing) {
  // Sample() would not do here, as it holds no experience. 4000 is above the 3,750 where level 4
  // begins, so there is nothing to warn of.
  const Bytes clean = SignedSave().Vitals(fixture::Level, 4).With(Optional::Experience, 4000).Build();
  const Outcome checked = Shell({"check", WriteFile("a.d2s", clean)});
  EXPECT_EQ(checked.Code, 0);
  EXPECT_EQ(checked.Out, "");
  EXPECT_EQ(checked.Err, "verdanex-cli: " + PathOf("a.d2s") + ": nothing found\n");
}

// Warnings are told and leave the exit code at 0.
TEST_F(EditCommands, CheckOfASaveWithOnlyWarningsExitsWithZero) {
  const Outcome checked = Shell({"check", WriteFile("a.d2s", Sample())});
  EXPECT_EQ(checked.Code, 0);
  // The sample has no experience field at all; check counts it as 0 and compares that with the
  // start of level 4.
  EXPECT_EQ(checked.Out, "warning: experience: Experience 0 is below 3,750, where level 4 begins.\n");
}

TEST_F(EditCommands, CheckListsEachFindingWithItsField) {
  // One fault for each line of the report: a broken first signature byte, 60000 gold where level 1
  // may hold 50000, two items in the same cell of the cube, a count of 5 over two records, and one
  // stray byte at the end. A wrong signature does not stop the check, so the later faults are
  // still found.
  const Bytes save = SignedSave()
                         .Byte(0, 0x00)
                         .With(Optional::GoldOnPerson, 60000)
                         .Items({Item(1).At(Place::Cube, 1, 1), Item(2).At(Place::Cube, 1, 1)})
                         .ItemCount(5)
                         .Trailing(fixture::ByteList({7}))
                         .Build();
  const Outcome checked = Shell({"check", WriteFile("a.d2s", save)});
  EXPECT_EQ(checked.Code, 1);
  EXPECT_EQ(checked.Out,
            "fault: raw.header+0: the first four bytes are not a save's signature, 55 AA 55 AA; read as a "
            "first-release save\n"
            "fault: gold.person: 60000 is above 50000, the most gold for level 1\n"
            "fault: items[1].place: shares cube:1,1 with items[0]\n"
            "fault: itemCount: 5, but the file holds 2 item records\n"
            "fault: raw.trailing: 1 bytes after the last whole item record\n");
}

// The signature is right, so it is the version that is named, and nothing is read as another release.
TEST_F(EditCommands, CheckOfASaveOfAVersionNotReadNamesItsVersion) {
  // Byte 4 is the lowest byte of the version, so writing 105 or 104 there is enough to change it.
  // Unlike a wrong signature, an unread version ends the check with a single fault, since field
  // checks would be made on a layout the tool does not know. 105 is named with its release, 104 by
  // its number alone.
  for (const auto& [version, named] : {std::pair{105, "version 105 (Diablo II: Resurrected, Reign of the Warlock)"},
                                       std::pair{104, "version 104"}}) {
    const Outcome checked =
        Shell({"check", WriteFile("later.d2s", fixture::v96::V96Save().Byte(4, static_cast<std::uint8_t>(version)).Build())});
    EXPECT_EQ(checked.Code, 1);
    EXPECT_EQ(checked.Out, "fault: raw.header+4: the signature is a save's, but " + std::string(named) +
                               " is not one this tool reads; nothing further was checked\n");
  }
}

}  // namespace
}  // namespace clitest
