// Input that is not whole, and a file another program writes meanwhile: each
// command says what is wrong with its exit code, and every file it would have
// written keeps its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CliRun.h"
#include "ItemFileBuilder.h"
#include "RealSaves.h"
#include "SaveFileBuilder.h"
#include "V96SaveBuilder.h"
#include "FailingDisk.h"

namespace clitest {
namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Optional;
using fixture::Place;

// Header and fields take 653 bytes, 581 of them the header, so the sizes the cases cut this to,
// 300, 640 and 652, all end before its item begins.
Bytes Whole() {
  return SignedSave().With(Optional::StatPoints, 5).With(Optional::Experience, 7).Items({Item(1).At(Place::Belt, 0, 0)}).Build();
}

// Works on its own copy, so the caller's bytes stay whole for the next case. A size beyond the end
// would pad with zeros.
Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// An item file is 39 fixed bytes and then its description, here the 3 of "Axe": 42 in all. Cut to
// 40, it still announces 3 bytes but holds 1.
Bytes GoodItem() { return fixture::ItemFile(Item(9).Record(), 2, 1, "Axe"); }

struct BadInput {
  const char* Name;
  std::vector<std::pair<std::string, Bytes>> Files;  // written before the run
  std::vector<std::string> Arguments;                // {dir} stands for the scratch folder
  int Code;
  std::string Err;  // {dir} as above; a trailing "..." matches any end
};

class BadInputs : public CliTest, public testing::WithParamInterface<BadInput> {
 protected:
  // The search restarts at the front until no marker is left, so the folder's own path must not
  // hold one. The cases write {dir}a.d2s without a slash, so PathOf("") has to end in one.
  std::string InFolder(std::string text) const {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, PathOf(""));
    return text;
  }
};

TEST_P(BadInputs, SayWhatIsWrongAndLeaveEveryFileAsItWas) {
  for (const auto& [name, bytes] : GetParam().Files) WriteFile(name, bytes);
  std::vector<std::string> arguments;
  for (const std::string& argument : GetParam().Arguments) arguments.push_back(InFolder(argument));
  const Outcome run = Shell(arguments);
  EXPECT_EQ(run.Code, GetParam().Code) << run.Err;
  const std::string err = InFolder(GetParam().Err);
  if (err.ends_with("..."))
    EXPECT_TRUE(run.Err.starts_with(err.substr(0, err.size() - 3))) << run.Err;
  else
    EXPECT_EQ(run.Err, err);
  for (const auto& [name, bytes] : GetParam().Files) EXPECT_EQ(ReadFile(PathOf(name)), bytes) << name;
  // Neither is among a case's Files, so the loop above would miss them: a refused command must
  // leave no output and no backup folder.
  EXPECT_FALSE(Exists(PathOf("out.d2s")));
  EXPECT_FALSE(Exists(PathOf("backups")));
}

// gtest calls this before any test runs, when no fixture exists. The dump therefore gets its save
// as text instead of a path, and the cases carry {dir} until the test fills it in.
std::vector<BadInput> BadInputCases() {
  const Bytes whole = Whole();
  const std::string document = Shell({"dump", "-"}, TextOf(whole)).Out;
  // The length is given because the literal starts with a NUL: without it the string would be
  // empty.
  Bytes withNul = BytesOf(document + std::string("\0junk", 5));
  std::string huge = document;
  // The 13 characters are the quoted key, the colon, the blank and the first character of the old
  // value. The dump must spell the key just so: otherwise find gives npos and replace throws.
  huge.replace(huge.find("\"strength\": "), 13, "\"strength\": 1e400,");
  const Bytes kashya = fixture::v96::V96Save().Name("Kashya").Tail(200, 7).Build();
  const std::string cutShort = "verdanex-cli: {dir}a.d2s is cut short: it ends after ";
  // 640 and 652 lie past the 581-byte header but short of 653, the second by one byte. Description
  // lengths are read as signed: 0xFFFFFFFF is -1, 0x7FFFFFFF is 2147483647. The dump ends in a
  // newline, so the NUL after it stands at column 1 of the next line.
  return {
      {"EmptySave", {{"a.d2s", {}}}, {"set", "{dir}a.d2s", "strength=5"}, 3,
       cutShort + "0 bytes, inside its 581-byte header, so it is not edited. Nothing was written\n"},
      {"SaveCutInItsHeader", {{"a.d2s", Cut(whole, 300)}}, {"set", "{dir}a.d2s", "strength=5"}, 3,
       cutShort + "300 bytes, inside its 581-byte header, so it is not edited. Nothing was written\n"},
      {"SaveCutInItsFields", {{"a.d2s", Cut(whole, 640)}}, {"set", "{dir}a.d2s", "strength=5", "-o", "{dir}out.d2s"}, 3,
       cutShort + "640 bytes, but its header and the fields it announces take 653, so it is not edited. Nothing was "
                  "written\n"},
      {"ImportIntoACutSave", {{"a.d2s", Cut(whole, 652)}, {"i.item", GoodItem()}},
       {"item", "import", "{dir}a.d2s", "inventory:0,0", "{dir}i.item"}, 3,
       cutShort + "652 bytes, but its header and the fields it announces take 653, so it is not edited. Nothing was "
                  "written\n"},
      {"EmptyItemFile", {{"a.d2s", whole}, {"i.item", {}}},
       {"item", "import", "{dir}a.d2s", "inventory:9,3", "{dir}i.item", "-o", "{dir}out.d2s"}, 3,
       "verdanex-cli: {dir}i.item is not a whole item file: it ends after 0 of the 39 bytes every item file has; "
       "nothing was written\n"},
      {"ItemFileCutShort", {{"a.d2s", whole}, {"i.item", Cut(GoodItem(), 40)}},
       {"item", "import", "{dir}a.d2s", "inventory:9,3", "{dir}i.item"}, 3,
       "verdanex-cli: {dir}i.item is not a whole item file: its description length says 3 bytes, but 1 follow; "
       "nothing was written\n"},
      {"ItemFileOfNegativeLength", {{"a.d2s", whole}, {"i.item", fixture::ItemFile(Item(9).Record(), 2, 1, 0xFFFFFFFF, {})}},
       {"item", "import", "{dir}a.d2s", "inventory:9,3", "{dir}i.item"}, 3,
       "verdanex-cli: {dir}i.item is not a whole item file: its description length is -1; nothing was written\n"},
      {"ItemFileOfHugeLength", {{"a.d2s", whole}, {"i.item", fixture::ItemFile(Item(9).Record(), 2, 1, 0x7FFFFFFF, {'A'})}},
       {"item", "import", "{dir}a.d2s", "inventory:9,3", "{dir}i.item"}, 3,
       "verdanex-cli: {dir}i.item is not a whole item file: its description length says 2147483647 bytes, but 1 "
       "follow; nothing was written\n"},
      {"FixOfACutVersion96Save", {{"v.d2s", Cut(kashya, 766)}}, {"fix", "{dir}v.d2s"}, 3,
       "verdanex-cli: {dir}v.d2s cannot be read whole, so it is not fixed: ..."},
      {"DocumentWithANulAndMore", {{"a.d2s", whole}, {"d.json", withNul}}, {"build", "{dir}d.json", "-o", "{dir}a.d2s"},
       3, "verdanex-cli: {dir}d.json: line " + std::to_string(std::count(document.begin(), document.end(), '\n') + 1) +
              ", column 1: a NUL byte after the document, where only whitespace may follow; nothing was written\n"},
      {"DocumentWithAHugeNumber", {{"a.d2s", whole}, {"d.json", BytesOf(huge)}},
       {"build", "{dir}d.json", "-o", "{dir}a.d2s"}, 3, "verdanex-cli: {dir}d.json: line ..."},
  };
}

INSTANTIATE_TEST_SUITE_P(Commands, BadInputs, testing::ValuesIn(BadInputCases()),
                         [](const auto& info) { return info.param.Name; });

// The game's own save, cut where its stats begin: fix says where reading stopped.
TEST_F(BadInputs, FixOfARealSaveCutShortSaysWhereReadingStopped) {
  REQUIRE_REAL_SAVES();
  // 766 bytes end with byte 765, which leaves one byte where the two of the tag "gf" should be.
  const Bytes cut = Cut(fixture::RealSave("d2v113c.d2s"), 766);
  const std::string save = WriteFile("v.d2s", cut);
  const Outcome fixed = Shell({"fix", save});
  EXPECT_EQ(fixed.Code, 3);
  EXPECT_EQ(fixed.Err, "verdanex-cli: " + save + " cannot be read whole, so it is not fixed: No stats tag \"gf\" at "
                                                 "byte 765. Nothing was written\n");
  EXPECT_EQ(ReadFile(save), cut);
}

// An output that is the save under another name is the save: written back in
// place under the lock already held, not locked a second time (which would
// wait for itself).
TEST_F(BadInputs, AnOutputThatIsTheSaveByAnotherNameIsWrittenInPlace) {
  // A hard link is the same file under an unrelated path; a symbolic link is a path that resolves
  // to the save. Each round has its own link name, since making a link over an existing one
  // throws.
  for (const bool hard : {true, false}) {
    SCOPED_TRACE(hard);
    const std::string save = WriteFile("a.d2s", Whole());
    const std::string name = hard ? "hard.d2s" : "soft.d2s";
    if (hard) std::filesystem::create_hard_link(save, PathOf(name));
    else std::filesystem::create_symlink(save, PathOf(name));
    const Outcome run = Shell({"set", save, "strength=7", "-o", PathOf(name)});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    // Read through the second name: had a new file taken only the save's name, the hard link would
    // still lead to the old bytes. The expected save repeats Whole() with strength 7, so the two
    // must change together.
    EXPECT_EQ(ReadFile(PathOf(name)), SignedSave().Dword(fixture::Strength, 7).With(Optional::StatPoints, 5).With(Optional::Experience, 7).Items({Item(1).At(Place::Belt, 0, 0)}).Build());
  }
}

// Commands that only read a cut-short save say so, and check counts it.
TEST_F(BadInputs, ReadingACutSaveSaysItIsCutShort) {
  const std::string save = WriteFile("a.d2s", Cut(Whole(), 640));
  const std::string said = "verdanex-cli: " + save + " is cut short: it ends after 640 bytes, but its header and the "
                           "fields it announces take 653; the missing bytes read as zero\n";
  for (const char* command : {"show", "dump"}) {
    const Outcome run = Shell({command, save});
    EXPECT_EQ(run.Code, 0) << command;
    EXPECT_EQ(run.Err, said) << command;
  }
  // Show and dump succeed with a warning; check lists the shortage as a finding and exits with 1,
  // not with the 3 of a refused edit.
  const Outcome checked = Shell({"check", save});
  EXPECT_EQ(checked.Code, 1);
  EXPECT_NE(checked.Out.find("need 653 bytes before the items, but the file has 640"), std::string::npos) << checked.Out;
}


TEST_F(BadInputs, AnEditOfASaveThatChangesMeanwhileWritesNothing) {
  // Has another name than Whole() and none of its fields or items, so the last checks can tell
  // whose bytes the save holds.
  const Bytes game = SignedSave().Name("Game").Build();
  for (const std::vector<std::string>& edit :
       {std::vector<std::string>{"set", "a.d2s", "strength=5"},
        {"item", "import", "a.d2s", "inventory:0,0", "i.item"}, {"build", "d.json", "-o", "a.d2s"}}) {
    SCOPED_TRACE(edit[0]);
    const std::string save = WriteFile("a.d2s", Whole());
    WriteFile("i.item", GoodItem());
    // This dump runs before the callback below is in place, or it could use up the one overwrite
    // before the edit starts.
    WriteText("d.json", Shell({"dump", "-"}, TextOf(SignedSave().Build())).Out);
    std::vector<std::string> arguments;
    // Among these arguments a dot marks a file name, which gets the folder's path; strength=5 and
    // inventory:0,0 have none and pass unchanged.
    for (const std::string& argument : edit) arguments.push_back(argument.find('.') != std::string::npos ? PathOf(argument) : argument);
    bool written = false;
    const fixture::DiskInUse meanwhile(std::make_unique<fixture::DiskDoing>([&] {
      // The flag is set before the write, so later calls do nothing. The stream is a temporary
      // that closes at the end of the statement, so the new bytes are written out before the
      // callback returns.
      if (!std::exchange(written, true)) std::ofstream(save, std::ios::binary).write(reinterpret_cast<const char*>(game.data()), static_cast<std::streamsize>(game.size()));
    }));
    const Outcome run = Shell(arguments);
    EXPECT_EQ(run.Code, 3);
    EXPECT_EQ(run.Err, "verdanex-cli: " + save + " changed on disk while it was being edited, perhaps by the game; "
                       "nothing was written\n");
    EXPECT_EQ(ReadFile(save), game);
    EXPECT_TRUE(BackupsOf("a.d2s").empty());
  }
}

}  // namespace
}  // namespace clitest
