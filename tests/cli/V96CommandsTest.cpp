// The commands on version-96 saves as a shell runs them: the summary, the
// document and back, diffs, edits that seal the file, checks, fix, and the
// item commands' refusal of lists that do not read.
#include <gtest/gtest.h>

#include <cstdio>

#include "CliRun.h"
#include "V96SaveBuilder.h"

namespace clitest {
namespace {

using fixture::ByteList;
using fixture::Bytes;
using namespace fixture::v96;

// The shared character of these tests. Callers chain further setters onto it to describe the
// expected result of an edit. Life is stored in 1/256 points, so 55 * 256 + 128 is 14208 and reads
// as 55.5. Tail(200, 7) puts 200 pattern bytes after the list tag and a count of 7; they do not
// form items, which the item tests rely on.
V96Save Kashya() {
  return V96Save()
      .Name("Kashya")
      .Byte(StatusAt, 0x24)
      .Byte(ClassAt, 5)
      .Byte(168, 0x81)
      .Stat(Level, 12)
      .Stat(Experience, 9000)
      .Stat(GoldOnPerson, 777)
      .Stat(Life, 55 * 256 + 128)
      .Tail(200, 7);
}

// Gives the document's form of a checksum: lower case and padded to eight digits, so 1 becomes
// 0x00000001. That is ten characters and a terminator, within the 16 of the buffer.
std::string Hex32(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

class V96Commands : public CliTest {};

TEST_F(V96Commands, ShowSummarisesTheCharacter) {
  const Outcome shown = Shell({"show", WriteFile("kashya.d2s", Kashya().Build())});
  EXPECT_EQ(shown.Code, 0);
  EXPECT_EQ(shown.Err, "");
  // The whole summary is pinned, so a change to any line of it shows up here. The gold limit is
  // 10,000 for each of the 12 levels. Skill n holds 2n + 1, from Raven at 1 to Hurricane at 59, so
  // a shifted skill list cannot pass. The unread part is 204 bytes: two for the tag, two for the
  // count and the 200 of the pattern. Item 1 starts at byte 848, right after the four-byte list
  // head.
  EXPECT_EQ(shown.Out,
            "Name: Kashya\n"
            "Version: 96 (Diablo II 1.10–1.14d)\n"
            "Class: Druid (expansion, hardcore)\n"
            "Level: 12 (char select screen: 12)\n"
            "Played in: Normal, act 2; acts completed: 0\n"
            "Experience: 9000\n"
            "Gold: 777 on person, 0 in stash (the game keeps at most 120000 on person at this level)\n"
            "Strength 20, Energy 15, Dexterity 25, Vitality 20\n"
            "Life 55.5/50, Mana 15/15, Stamina 84/84\n"
            "Stat points: 0, skill points: 0\n"
            "Skills: Raven 1, Poison Creeper 3, Werewolf 5, Lycanthropy 7, Firestorm 9, Oak Sage 11, Summon Spirit "
            "Wolf 13, Werebear 15, Molten Boulder 17, Arctic Blast 19, Carrion Vine 21, Feral Rage 23, Maul 25, "
            "Fissure 27, Cyclone Armor 29, Heart of Wolverine 31, Summon Dire Wolf 33, Rabies 35, Fire Claws 37, "
            "Twister 39, Solar Creeper 41, Hunger 43, Shock Wave 45, Volcano 47, Tornado 49, Spirit of Barbs 51, "
            "Summon Grizzly 53, Fury 55, Armageddon 57, Hurricane 59\n"
            "Normal waypoints: none\n"
            "Normal quests done: none\n"
            "Nightmare waypoints: none\n"
            "Nightmare quests done: none\n"
            "Hell waypoints: none\n"
            "Hell quests done: none\n"
            "Items: item count 7; the 204 bytes from the item list on are kept as they are, since item 1 of the "
            "player's list, starting at byte 848, cannot be read: it does not open with JM\n");
}

TEST_F(V96Commands, DumpAndBuildGiveTheSaveBack) {
  // Three kinds of save must survive: a sealed one, one whose checksum is plainly wrong, and one
  // whose stat list names Energy twice. The tool may neither repair the second nor merge the two
  // entries of the third.
  for (const Bytes& save : {Kashya().Build(), Kashya().Unsealed().Dword(ChecksumAt, 1).Build(),
                            V96Save().RawStats(PackStats({{Energy, 4}, {Energy, 5}})).Build()}) {
    const std::string path = WriteFile("kashya.d2s", save);
    const Outcome dumped = Shell({"dump", path});
    ASSERT_EQ(dumped.Code, 0) << dumped.Err;
    EXPECT_NE(dumped.Out.find("\n  \"version\": 96,\n"), std::string::npos);
    const Outcome built = Shell({"build", "-", "-o", PathOf("again.d2s")}, dumped.Out);
    EXPECT_EQ(built.Code, 0) << built.Err;
    EXPECT_EQ(ReadFile(PathOf("again.d2s")), save);
  }
}

TEST_F(V96Commands, AHandEditedDocumentBuildsASealedSave) {
  const Outcome dumped = Shell({"dump", WriteFile("kashya.d2s", Kashya().Build())});
  std::string text = dumped.Out;
  // 14 is the length of "strength": 20 with its quotes, so exactly the old pair is replaced. The
  // count must follow if the character's strength gets another number of digits.
  text.replace(text.find("\"strength\": 20"), 14, "\"strength\": 250");
  ASSERT_EQ(Shell({"build", WriteText("edited.json", text), "-o", PathOf("edited.d2s")}).Code, 0);
  // The builder seals its save, so equality shows that the tool worked out a new checksum for the
  // changed strength and did not keep the one it had dumped.
  EXPECT_EQ(ReadFile(PathOf("edited.d2s")), Kashya().Stat(Strength, 250).Build());
}

TEST_F(V96Commands, BuildSaysWhereADocumentIsWrongAndWritesNothing) {
  std::string text = Shell({"dump", WriteFile("kashya.d2s", Kashya().Build())}).Out;
  // The edited text is still valid JSON; it fails only when the value is checked against the level
  // field, which ends at 127. The message must still carry the line and column of the key,
  // although parsing is over by then.
  text.replace(text.find("\"level\": 12"), 11, "\"level\": 200");
  const Outcome built = Shell({"build", WriteText("bad.json", text), "-o", PathOf("out.d2s")});
  EXPECT_EQ(built.Code, 3);
  EXPECT_EQ(built.Err, "verdanex-cli: " + PathOf("bad.json") + ": line 15, column 3: level: 200 is out of range 0 to 127; nothing was written\n");
  // No output file existed before, so a refused build must not leave an empty or partial one
  // either.
  EXPECT_FALSE(Exists(PathOf("out.d2s")));
}

TEST_F(V96Commands, BuildNamesTheVersionsItKnows) {
  std::string text = Shell({"dump", WriteFile("kashya.d2s", Kashya().Build())}).Out;
  // Here the bad version stands in a document, not in a save, so the message points at its key and
  // lists the versions a build accepts.
  text.replace(text.find("\"version\": 96"), 13, "\"version\": 105");
  const Outcome built = Shell({"build", WriteText("later.json", text), "-o", PathOf("out.d2s")});
  EXPECT_EQ(built.Code, 3);
  EXPECT_EQ(built.Err, "verdanex-cli: " + PathOf("later.json") +
                           ": line 3, column 3: version: expected one of the versions 71 (1.00–1.06), 87 (1.07), 89 "
                           "(1.08), 92 (1.09), 96 (1.10–1.14d), 97 (Resurrected), 98 (Resurrected), 99 (Resurrected "
                           "2.7); nothing was written\n");
}

TEST_F(V96Commands, DiffListsWhatDiffersAndExitsWithOne) {
  const Bytes before = Kashya().Build();
  const Bytes after = Kashya().Stat(Dexterity, 60).Skill(4, 30).Build();
  const std::string a = WriteFile("a.d2s", before);
  const Outcome compared = Shell({"diff", a, WriteFile("b.d2s", after)});
  EXPECT_EQ(compared.Code, 1);
  // The checksum line comes along because the other two edits change the bytes it covers. No
  // fileSize line is expected, as both saves have the same length.
  EXPECT_EQ(compared.Out, "checksum: \"" + Hex32(Checksum(before)) + "\" -> \"" + Hex32(Checksum(after)) +
                              "\"\ndexterity: 25 -> 60\nskills.4: 9 -> 30\n");
  // The same file on both sides has no differences, which is exit code 0.
  EXPECT_EQ(Shell({"diff", a, a}).Code, 0);
}

TEST_F(V96Commands, DiffOfTwoVersionsNamesThem) {
  const Outcome compared =
      Shell({"diff", WriteFile("old.d2s", SignedSave().Build()), WriteFile("new.d2s", Kashya().Build())});
  EXPECT_EQ(compared.Code, 1);
  // Across versions only the version line is printed, even though other fields such as the name
  // may differ too.
  EXPECT_EQ(compared.Out, "version: 71 -> 96\n");
}

TEST_F(V96Commands, SetEditsSealsTheSaveAndKeepsABackup) {
  const std::string save = WriteFile("kashya.d2s", Kashya().Build());
  // All four edits go into one write, which is why a single backup is expected at the end.
  const Outcome edited = Shell({"set", save, "strength=300", "life=60.25", "level=13", "waypoints.hell.act4=all"});
  EXPECT_EQ(edited.Code, 0) << edited.Err;
  EXPECT_EQ(edited.Err, "");
  // 60.25 points are stored as 60 * 256 + 64, or 15424.
  V96Save expected = Kashya().Stat(Strength, 300).Stat(Life, 60 * 256 + 64).Stat(Level, 13);
  // Waypoints are numbered through the acts: nine each for acts 1 to 3 take 0 to 26, so the three
  // of act 4 are 27 to 29. Difficulty 2 is hell.
  for (int w = 27; w < 30; ++w) expected.Waypoint(2, w);
  EXPECT_EQ(ReadFile(save), expected.Build());
  // Only level was edited, yet charSelectLevel moves with it and is reported as a change of its
  // own. The lines follow the document's order, not the order of the arguments: life was given
  // second but is looked for separately.
  EXPECT_NE(edited.Out.find("charSelectLevel: 12 -> 13\nlevel: 12 -> 13\nstrength: 20 -> 300\n"), std::string::npos)
      << edited.Out;
  EXPECT_NE(edited.Out.find("life: 55.5 -> 60.25\n"), std::string::npos);
  EXPECT_EQ(BackupsOf("kashya.d2s").size(), 1u);
}

TEST_F(V96Commands, SetWarnsAboutGoldTheGameWouldTakeAndStoresIt) {
  const std::string save = WriteFile("kashya.d2s", Kashya().Build());
  // One more than 12 * 10,000, the smallest amount that brings the warning. A value the field can
  // hold is stored as asked; only one that does not fit is refused.
  const Outcome edited = Shell({"set", save, "gold.person=120001", "-o", PathOf("rich.d2s")});
  EXPECT_EQ(edited.Code, 0);
  EXPECT_EQ(edited.Err, "verdanex-cli: gold.person=120001: Gold on person 120001 is above 10,000 per level (120000 at "
                        "level 12); the game sets it to 0 on load.\n");
  EXPECT_EQ(ReadFile(PathOf("rich.d2s")), Kashya().Stat(GoldOnPerson, 120001).Build());
}

TEST_F(V96Commands, SetRefusesAValueThatDoesNotFitAndWritesNothing) {
  const Bytes original = Kashya().Build();
  const std::string save = WriteFile("kashya.d2s", original);
  // The valid strength=5 comes first to show that edits are all or nothing. Gold of 33554432 is 2
  // to the power of 25, one more than the field holds, and gives 3. Skill 30 (they run from 0 to
  // 29) and an unknown class name are usage errors and give 2.
  for (const auto& [edit, code] : {std::pair{"gold.stash=33554432", 3}, {"skills.30=1", 2}, {"class=Necro", 2}}) {
    const Outcome refused = Shell({"set", save, "strength=5", edit});
    EXPECT_EQ(refused.Code, code) << edit;
    EXPECT_TRUE(refused.Err.ends_with("; nothing was written\n")) << refused.Err;
  }
  // Run again with the bad edit alone to pin the full wording, which names both the limit and the
  // rejected value.
  EXPECT_EQ(Shell({"set", save, "gold.stash=33554432"}).Err,
            "verdanex-cli: gold.stash=33554432: gold.stash must be from 0 to 33554431; 33554432 does not fit; nothing "
            "was written\n");
  EXPECT_EQ(ReadFile(save), original);
  EXPECT_TRUE(BackupsOf("kashya.d2s").empty());
}

TEST_F(V96Commands, CheckReportsEachFindingWithItsField) {
  Bytes save = Kashya().Stat(GoldOnPerson, 200000).Byte(42, 31).Build();
  // Changed after Build, so the sealed checksum no longer matches. The gold and byte 42 were set
  // before sealing and would not cause a checksum fault by themselves.
  save[SelectLevelAt] = 40;
  const Outcome checked = Shell({"check", WriteFile("kashya.d2s", save)});
  EXPECT_EQ(checked.Code, 1);
  EXPECT_TRUE(checked.Out.starts_with("fault: checksum: The checksum field holds " +
                                      Hex32(fixture::LoadLE(save, ChecksumAt, 4)) + "; the bytes give " +
                                      Hex32(Checksum(save)) + ".\n"))
      << checked.Out;
  // These faults are searched for one by one, so their order among themselves is free; only the
  // checksum fault must come first.
  EXPECT_NE(checked.Out.find("\nfault: raw.header+42: Byte 42 holds 31; it is always 30.\n"), std::string::npos);
  EXPECT_NE(checked.Out.find("\nfault: charSelectLevel: The select-screen level is 40; the level is 12.\n"),
            std::string::npos);
  EXPECT_NE(checked.Out.find("\nfault: gold.person: Gold on the person is 200,000; a level-12 character carries at "
                             "most 120,000 (10,000 per level).\n"),
            std::string::npos)
      << checked.Out;
}

TEST_F(V96Commands, CheckGoesOnWhereTheReaderRefuses) {
  // RawTail replaces everything after the skills, and the tag now reads JX. The start of the tail
  // does not move, so Kashya().TailAt() still gives the byte named in the messages.
  const std::string save = WriteFile("broken.d2s", Kashya().RawTail(ByteList({'J', 'X', 0, 0})).Build());
  const Outcome checked = Shell({"check", save});
  EXPECT_EQ(checked.Code, 1);
  EXPECT_EQ(checked.Out, "fault: tail: No item list tag \"JM\" at byte " + std::to_string(Kashya().TailAt()) +
                             ", right after the skills.\n");
  // The same damage that check reports as a finding with code 1 is a file that cannot be read for
  // show, with code 3.
  const Outcome shown = Shell({"show", save});
  EXPECT_EQ(shown.Code, 3);
  EXPECT_EQ(shown.Err, "verdanex-cli: " + save + " is a save of version 96 (Diablo II 1.10–1.14d) that cannot be read: No item list tag \"JM\" at byte " +
                           std::to_string(Kashya().TailAt()) + ", right after the skills.\n");
}

TEST_F(V96Commands, FixRewritesTheSizeAndChecksumOfAHexEditedSave) {
  Bytes edited = Kashya().Build();
  // Flips bits in the last byte after sealing. The length stays the same, so only the checksum is
  // wrong.
  edited.back() ^= 0x5A;
  const std::string save = WriteFile("kashya.d2s", edited);
  const Outcome fixed = Shell({"fix", save});
  EXPECT_EQ(fixed.Code, 0) << fixed.Err;
  Bytes expected = edited;
  // The checksum is taken while the stale value is still in its field. This works because the
  // stored value has no effect on the result.
  fixture::StoreLE(expected, ChecksumAt, Checksum(expected), 4);
  EXPECT_EQ(ReadFile(save), expected);
  const std::string size = std::to_string(edited.size());
  // The size line is printed even though the size was right, with the same number on both sides of
  // the arrow.
  EXPECT_TRUE(fixed.Out.starts_with("fileSize: " + size + " -> " + size + "\nchecksum: 0x")) << fixed.Out;
  EXPECT_EQ(BackupsOf("kashya.d2s").size(), 1u);
  // Only the pattern bytes standing for its items are left to find.
  const std::string checked = Shell({"check", save}).Out;
  // The search starts at the first fault, so lines of another kind before it are allowed, and a
  // second fault fails the test.
  const std::size_t fault = checked.find("fault: ");
  ASSERT_NE(fault, std::string::npos) << checked;
  EXPECT_TRUE(checked.substr(fault).starts_with("fault: items: item 1 of the player's list")) << checked;
  EXPECT_EQ(checked.find("fault: ", fault + 1), std::string::npos) << checked;

  // A second run finds nothing to change: it says so on standard error, exits with 0, and must not
  // add another backup.
  const Outcome again = Shell({"fix", save});
  EXPECT_EQ(again.Code, 0);
  EXPECT_EQ(again.Err, "verdanex-cli: the size and checksum are right; " + save + " is as it was\n");
  EXPECT_EQ(BackupsOf("kashya.d2s").size(), 1u);
}

TEST_F(V96Commands, FixIsForSavesWithASizeAndChecksum) {
  // Version 71 has neither field, so there is nothing to mend and the refusal counts as a usage
  // error.
  const Outcome refused = Shell({"fix", WriteFile("old.d2s", SignedSave().Build())});
  EXPECT_EQ(refused.Code, 2);
  EXPECT_EQ(refused.Err, "verdanex-cli: " + PathOf("old.d2s") + " is not a save with a size and checksum (1.09 on, versions 92 to 99); fix mends only those\n");
}

TEST_F(V96Commands, ItemCommandsRefuseAVersion96SaveWhoseListsDoNotRead) {
  const Bytes original = Kashya().Build();
  const std::string save = WriteFile("kashya.d2s", original);
  // Both commands must give this one text. It names byte 848, where the first item should open,
  // and so depends on the fixed layout of the shared character.
  const std::string refusal = "verdanex-cli: " + save +
                              " holds item lists that cannot be read: item 1 of the player's list, starting at byte "
                              "848, cannot be read: it does not open with JM. Its items are kept as they are, and "
                              "cannot be listed or edited\n";
  const Outcome exported = Shell({"item", "export", save, "inventory:0,0", "-o", PathOf("x.item")});
  EXPECT_EQ(exported.Code, 3);
  EXPECT_EQ(exported.Err, refusal);
  EXPECT_FALSE(Exists(PathOf("x.item")));
  // The 60 zero bytes are no more than a stand-alone file for the argument; the expected message
  // is about the save, so its lists are judged before the item matters.
  const Outcome imported = Shell({"item", "import", save, "inventory:0,0", WriteFile("y.item", Bytes(60, 0))});
  EXPECT_EQ(imported.Code, 3);
  EXPECT_EQ(imported.Err, refusal);
  EXPECT_EQ(ReadFile(save), original);
}

}  // namespace
}  // namespace clitest
