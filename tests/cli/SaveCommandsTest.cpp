// show, dump and build as a shell runs them: results on standard output,
// messages on standard error, the exit codes, and files written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CliRun.h"
#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "V96SaveBuilder.h"

namespace clitest {
namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Optional;
using fixture::Place;
using fixture::SaveFile;

// Tests call this again to get the expected bytes, so it must give the same save on each call. The
// third item is put at stash cell 9,0 on purpose: it lies outside the stash grid and exercises the
// "outside every place" count.
Bytes Sample() {
  return SignedSave()
      .Name("Conan")
      .Word(fixture::ClassId, 4)
      .Vitals(fixture::Level, 12)
      .With(Optional::GoldOnPerson, 1200)
      .Items({Item(1).At(Place::Inventory, 3, 1), Item(2).At(Place::Equipped, 0, 1), Item(3).At(Place::Stash, 9, 0)})
      .Build();
}

class SaveCommands : public CliTest {};

TEST_F(SaveCommands, ShowSummarisesTheCharacter) {
  const Outcome shown = Shell({"show", WriteFile("conan.d2s", Sample())});
  EXPECT_EQ(shown.Code, 0);
  EXPECT_EQ(shown.Err, "");
  // The match stops at the opening bracket after the level, so the text inside the bracket is not
  // pinned here.
  EXPECT_NE(shown.Out.find("Name: Conan\nClass: Barbarian\nLevel: 12 ("), std::string::npos) << shown.Out;
  EXPECT_NE(shown.Out.find("Gold: 1200 on person, none in stash (at most 150000 each at this level)"),
            std::string::npos);
  // The counts must add up: one in the inventory, one equipped and one outside every place make
  // the 3 records. The stash shows 0 because cell 9,0 is not counted as a stash place.
  EXPECT_NE(shown.Out.find("Items: 3 records, item count 3 (inventory 1, stash 0, cube 0, belt 0, equipped 1, in a "
                           "socket 0, outside every place 1)"),
            std::string::npos)
      << shown.Out;
  // Then each record with its place, the one outside every place too.
  const std::size_t listed = shown.Out.find("  items[0]: ");
  // This has to be an ASSERT: substr throws when it is given npos as its start.
  ASSERT_NE(listed, std::string::npos) << shown.Out;
  // Taking everything from the first record to the end of the output also proves that the list
  // comes last and holds no fourth line.
  EXPECT_EQ(shown.Out.substr(listed),
            "  items[0]: inventory:3,1\n  items[1]: equipped:head\n  items[2]: stash cell 9,0\n");
}

TEST_F(SaveCommands, ShowReadsStandardInput) {
  const Bytes save = Sample();
  const Outcome shown = Shell({"show", "-"}, TextOf(save));
  EXPECT_EQ(shown.Code, 0);
  EXPECT_TRUE(shown.Out.starts_with("Name: Conan\n"));
}

TEST_F(SaveCommands, DumpAndBuildGiveTheSaveBack) {
  const std::string save = WriteFile("conan.d2s", Sample());
  // The dump must succeed before anything else is checked, since the build below reads the file it
  // leaves behind.
  ASSERT_EQ(Shell({"dump", save, "-o", PathOf("conan.json")}).Code, 0);
  const Outcome built = Shell({"build", PathOf("conan.json"), "-o", PathOf("again.d2s")});
  EXPECT_EQ(built.Code, 0) << built.Err;
  EXPECT_EQ(ReadFile(PathOf("again.d2s")), Sample());
}

TEST_F(SaveCommands, DumpWritesStandardOutputAndBuildReadsStandardInput) {
  const Outcome dumped = Shell({"dump", WriteFile("conan.d2s", Sample())});
  ASSERT_EQ(dumped.Code, 0);
  // Pins the order of the leading keys and the two-space indent, so reordering the document's keys
  // breaks this test even when a build would still accept them.
  EXPECT_TRUE(dumped.Out.starts_with("{\n  \"format\": 1,\n  \"version\": 71,\n  \"name\": \"Conan\",\n"));
  // Here "-" stands for standard input as the document and for standard output after -o, so the
  // save travels through both pipes and no file is written.
  const Outcome built = Shell({"build", "-", "-o", "-"}, dumped.Out);
  EXPECT_EQ(built.Code, 0) << built.Err;
  EXPECT_EQ(BytesOf(built.Out), Sample());
}

// A short file comes back zero-padded, as the reader pads it.
TEST_F(SaveCommands, BuildPadsAShortSaveAsTheReaderDoes) {
  Bytes cut = Sample();
  cut.resize(300);
  const Outcome dumped = Shell({"dump", WriteFile("cut.d2s", cut)});
  const Outcome built = Shell({"build", "-", "-o", "-"}, dumped.Out);
  EXPECT_EQ(BytesOf(built.Out), fixture::Write(fixture::Read(cut)));
  // A full save of this kind without trailing bytes is 645 bytes, so 345 zero bytes are added to
  // the 300 that were kept.
  EXPECT_EQ(built.Out.size(), 645u);
}

TEST_F(SaveCommands, BuildOverASaveKeepsABackupOfIt) {
  const std::string save = WriteFile("conan.d2s", Sample());
  const std::string other = WriteFile("other.d2s", SaveFile().Build());
  ASSERT_EQ(Shell({"dump", other, "-o", PathOf("other.json")}).Code, 0);
  EXPECT_EQ(Shell({"build", PathOf("other.json"), "-o", save}).Code, 0);
  // The target must hold the new character and the single backup the old one; checking both
  // catches a backup taken after the overwrite.
  EXPECT_EQ(ReadFile(save), SaveFile().Build());
  const auto backups = BackupsOf("conan.d2s");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadFile(backups[0]), Sample());
}

// Name goes to GoogleTest unchanged, so it may hold only letters and digits. Message is just the
// middle of the error line: the test adds the program name and document path before it and ";
// nothing was written" after it.
struct BadDocument {
  const char* Name;
  std::string Text;
  std::string Message;
};

// CliTest already brings in testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class BadDocuments : public CliTest, public testing::WithParamInterface<BadDocument> {};

// Nothing is written: the save that -o names keeps its bytes and gets no backup.
TEST_P(BadDocuments, WriteNothingAndSayWhereAndWhy) {
  const std::string save = WriteFile("conan.d2s", Sample());
  const std::string document = WriteText("bad.json", GetParam().Text);
  const Outcome built = Shell({"build", document, "-o", save});
  EXPECT_EQ(built.Code, 3);
  EXPECT_EQ(built.Out, "");
  EXPECT_EQ(built.Err, "verdanex-cli: " + document + ": " + GetParam().Message + "; nothing was written\n");
  EXPECT_EQ(ReadFile(save), Sample());
  EXPECT_TRUE(BackupsOf("conan.d2s").empty());
}

// This runs while the test cases are being generated, before any CliTest object exists, so it uses
// the standard streams and needs no temporary folder. The item at cube 0,0 supplies the "cube:0,0"
// text that one case replaces.
std::string ValidDocument() {
  return Shell({"dump", "-"}, TextOf(SaveFile().Items({Item(1).At(Place::Cube, 0, 0)}).Build())).Out;
}

// Changes the first match only, so the search text must be present and specific enough to hit the
// intended key.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

std::vector<BadDocument> BadDocumentCases() {
  const std::string valid = ValidDocument();
  return {
      {"NotJson", "save me", "line 1, column 1: syntax error while parsing value - invalid literal; last read: 's'"},
      {"MissingComma", Replaced(valid, "\"level\": 1,", "\"level\": 1"),
       "line 9, column 12: syntax error while parsing object - unexpected string literal; expected '}'"},
      {"KeyTwice", Replaced(valid, "\"level\": 1,", "\"level\": 1, \"level\": 99,"), "line 8, column 15: duplicate key: level"},
      {"MissingKey", Replaced(valid, "  \"strength\"", "  \"might\""), "line 1, column 1: missing key: strength"},
      {"MisspeltKey", Replaced(valid, "  \"strength\"", "  \"Strength\""),
       "line 9, column 3: unknown key Strength (did you mean strength?)"},
      {"UnknownKey", Replaced(valid, "\"format\": 1,", "\"format\": 1, \"note\": \"x\","), "line 2, column 16: unknown key: note"},
      {"SkillOutOfRange", Replaced(valid, "\"magicArrow\": 1", "\"magicArrow\": 300"),
       "line 27, column 5: skills.magicArrow: 300 is out of range 0 to 255"},
      {"UnknownWaypoint", Replaced(valid, "\"rogueEncampment\"", "\"rogueCamp\""),
       "line 80, column 7: missing key: waypoints.normal.act1.rogueEncampment"},
      {"PlaceOutsideItsGrid", Replaced(valid, "\"cube:0,0\"", "\"cube:3,0\""),
       "line 1054, column 7: items[0].place: cube cell 3,0 is outside its grid of 3 columns and 4 rows"},
  };
}

INSTANTIATE_TEST_SUITE_P(Build, BadDocuments, testing::ValuesIn(BadDocumentCases()),
                         [](const auto& info) { return info.param.Name; });

TEST_F(SaveCommands, AnOutputThatCannotBeWrittenIsAFileProblem) {
  const std::string save = WriteFile("conan.d2s", Sample());
  const std::string nowhere = PathOf("no-such-folder/conan.json");
  // The folder does not exist, so the output file cannot be created. The check skips the bracketed
  // system reason and pins only the text around it.
  const Outcome dumped = Shell({"dump", save, "-o", nowhere});
  EXPECT_EQ(dumped.Code, 3);
  EXPECT_EQ(dumped.Out, "");
  EXPECT_TRUE(dumped.Err.starts_with("verdanex-cli: could not write " + nowhere + " (")) << dumped.Err;
  EXPECT_TRUE(dumped.Err.ends_with("); the file there is as it was\n")) << dumped.Err;
}

// A path that cannot be read is a file problem that says what is wrong with it.
TEST_F(SaveCommands, APathThatCannotBeReadSaysWhatIsWrongWithIt) {
  const std::string unreadable = WriteFile("unreadable.d2s", Sample());
  std::filesystem::permissions(unreadable, std::filesystem::perms::none);
  std::filesystem::create_directory(PathOf("folder.d2s"));
  // A plain open of a pipe that has no writer waits for one. The commands must therefore recognise
  // the pipe without such an open, or this test would hang instead of failing.
  ASSERT_EQ(::mkfifo(PathOf("pipe.d2s").c_str(), 0600), 0);
  const struct {
    std::string Path;
    std::string Reason;
  } cases[] = {
      {PathOf("missing.d2s"), "it is missing"},
      {PathOf("no-such-folder/hero.d2s"), "it is missing"},
      {unreadable, "it is unreadable (Permission denied)"},
      {PathOf("folder.d2s"), "it is a folder"},
      {PathOf("pipe.d2s"), "it is not a regular file"},
  };
  for (const auto& c : cases) {
    // Adds the path to any failure below, since every case goes through the same expectations.
    SCOPED_TRACE(c.Path);
    // The superuser reads any file.
    if (c.Path == unreadable && ::geteuid() == 0) continue;
    for (const char* command : {"show", "dump"}) {
      const Outcome shown = Shell({command, c.Path});
      EXPECT_EQ(shown.Code, 3);
      EXPECT_EQ(shown.Out, "");
      EXPECT_EQ(shown.Err, "verdanex-cli: cannot open " + c.Path + ": " + c.Reason + "\n");
    }
  }
}

TEST_F(SaveCommands, ASaveOfAnotherLaterReleaseIsNotRead) {
  // Only the version byte at offset 4 changes and the signature stays, so the file is recognised
  // as a save and refused by its version. It must not fall through to the first-release reader.
  const std::string save = WriteFile("later.d2s", fixture::v96::V96Save().Byte(4, 105).Build());
  const Outcome dumped = Shell({"dump", save});
  EXPECT_EQ(dumped.Code, 3);
  EXPECT_EQ(dumped.Out, "");
  EXPECT_EQ(dumped.Err, "verdanex-cli: " + save +
                            " has a save's signature, but version 105 (Diablo II: Resurrected, Reign of the Warlock) "
                            "is not one this tool reads: versions 71 (1.00–1.06), 87 (1.07), 89 (1.08), 92 (1.09), "
                            "96 (1.10–1.14d), 97 (Resurrected), 98 (Resurrected), 99 (Resurrected 2.7). Nothing was "
                            "read\n");
}

TEST_F(SaveCommands, AFileOfNoReleaseIsReadWithAWarning) {
  Bytes odd = Sample();
  // Clearing one signature byte is enough to lose recognition. Unlike an unsupported version this
  // is only a warning: the file is still read and the exit code stays 0.
  odd[0] = 0x00;
  const Outcome shown = Shell({"show", WriteFile("odd.d2s", odd)});
  EXPECT_EQ(shown.Code, 0);
  EXPECT_EQ(shown.Err, "verdanex-cli: " + PathOf("odd.d2s") +
                           " does not look like a character save: its first four bytes are not a save's signature, "
                           "55 AA 55 AA; reading it as a first-release save\n");
}

}  // namespace
}  // namespace clitest
