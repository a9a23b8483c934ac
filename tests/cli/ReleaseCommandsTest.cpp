// verdanex-cli on a save of every release it reads: the same commands, the
// same keys, each release at its own places.
#include <functional>

#include "CliRun.h"
#include "MaskSaveBuilder.h"
#include "RealSaves.h"
#include "V96SaveBuilder.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"
#include "model/V96StatStream.h"

namespace clitest {
namespace {

using fixture::Bytes;

// File is a function, so a save is built when its test runs and not while the table is set up at
// program start.
struct ReleaseCase {
  const char* Name;
  std::uint32_t Version;
  std::function<Bytes()> File;
  const char* Shown;  // the version line of show
};

// A version 96 save changed to a later version. Its version fits in one byte, so only the low byte
// at 4 is replaced. From 98 on the name has another place: the old 16 bytes at 20 are cleared, and
// 64 bytes at 267 take Tester and 58 zeros.
Bytes Resurrected(std::uint32_t version) {
  fixture::v96::V96Save save;
  save.Byte(4, static_cast<std::uint8_t>(version));
  if (version >= 98) {
    for (std::size_t i = 0; i < 16; ++i) save.Byte(20 + i, 0);
    const std::string name = "Tester";
    for (std::size_t i = 0; i < 64; ++i) save.Byte(267 + i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
  }
  return save.Skill(28, 0).Build();
}

const ReleaseCase Cases[] = {
    {"Version87", 87, [] { return fixture::mask::MaskSave(87).Build(); }, "Version: 87 (Diablo II 1.07)\n"},
    {"Version89", 89, [] { return fixture::mask::MaskSave(89).Build(); }, "Version: 89 (Diablo II 1.08)\n"},
    {"Version92", 92, [] { return fixture::mask::MaskSave(92).Build(); }, "Version: 92 (Diablo II 1.09)\n"},
    {"Version96", 96, [] { return fixture::v96::V96Save().Build(); }, "Version: 96 (Diablo II 1.10–1.14d)\n"},
    {"Version97", 97, [] { return Resurrected(97); }, "Version: 97 (Diablo II: Resurrected)\n"},
    {"Version98", 98, [] { return Resurrected(98); }, "Version: 98 (Diablo II: Resurrected)\n"},
    {"Version99", 99, [] { return Resurrected(99); }, "Version: 99 (Diablo II: Resurrected 2.7)\n"},
};

// CliTest is a gtest fixture already, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class ReleaseCommands : public CliTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseCommands, ShowDumpAndBuildGiveTheSaveBack) {
  const Bytes file = GetParam().File();
  const std::string save = WriteFile("a.d2s", file);
  const Outcome shown = Shell({"show", save});
  EXPECT_EQ(shown.Code, 0) << shown.Err;
  EXPECT_NE(shown.Out.find(GetParam().Shown), std::string::npos) << shown.Out;

  const Outcome dumped = Shell({"dump", save, "-o", PathOf("a.json")});
  ASSERT_EQ(dumped.Code, 0) << dumped.Err;
  EXPECT_NE(TextOf(ReadFile(PathOf("a.json"))).find("\"version\": " + std::to_string(GetParam().Version)),
            std::string::npos);
  const Outcome built = Shell({"build", PathOf("a.json"), "-o", PathOf("b.d2s")});
  ASSERT_EQ(built.Code, 0) << built.Err;
  EXPECT_EQ(ReadFile(PathOf("b.d2s")), file);
  // One side is the save and the other its dump; exit code 0 says that the two hold the same.
  EXPECT_EQ(Shell({"diff", save, PathOf("a.json")}).Code, 0);
}

// Skills, waypoints and quests by the names the game shows, in any case, with spaces or dashes.
TEST_P(ReleaseCommands, SetTakesNamesAsWellAsIndexes) {
  const std::string save = WriteFile("a.d2s", GetParam().File());
  // The builders make a Barbarian before version 96 and an Amazon from there on. Skill names
  // belong to a class, so each needs its own name for the same index.
  const bool barbarian = GetParam().Version < 96;
  const std::string skill = barbarian ? "skills.battle-command=20" : "skills.Lightning Fury=20";
  // One command mixes the ways to write a name: dashes or spaces, small letters, and a waypoint by
  // act and index. Indexes count from 0, so act2.3 is the fourth of act 2, shown below as Halls of
  // the Dead level 2.
  const Outcome set = Shell({"set", save, skill, "waypoints.hell.Worldstone Keep=on",
                             "quests.normal.den of evil=done", "waypoints.normal.act2.3=true", "-o",
                             PathOf("b.d2s")});
  ASSERT_EQ(set.Code, 0) << set.Err;
  const Outcome dumped = Shell({"dump", PathOf("b.d2s")});
  EXPECT_NE(dumped.Out.find("\"29\": 20"), std::string::npos);  // skill 29 is Lightning Fury and Battle Command
  const Outcome shown = Shell({"show", PathOf("b.d2s")});
  // The line break and the next heading are part of the search, so the waypoint must end the line
  // just before the Hell quests and cannot be found under another difficulty.
  EXPECT_NE(shown.Out.find("Worldstone Keep level 2\nHell quests done"), std::string::npos) << shown.Out;
  EXPECT_NE(shown.Out.find("Normal quests done: Den of Evil"), std::string::npos) << shown.Out;
  EXPECT_NE(shown.Out.find("Halls of the Dead level 2"), std::string::npos) << shown.Out;
  if (barbarian) {
    EXPECT_EQ(Shell({"set", save, "skills.WAR CRY=20", "-o", PathOf("c.d2s")}).Code, 0);
  }
}

// What the field cannot hold is refused with what it can, and nothing is written.
TEST_P(ReleaseCommands, SetRefusesWhatTheFieldCannotHold) {
  const Bytes file = GetParam().File();
  const std::string save = WriteFile("a.d2s", file);
  // Exit 3 for a value the field cannot hold, as build gives; 2 for a key that names no field.
  const std::tuple<const char*, std::string, int> refusals[] = {
      {"level=0", "level must be from 1 to 99; 0 does not fit", 3},
      {"strength=-5", "strength must be from 0 to ", 3},
      {"name=", "The name '' has 0 characters; a name has 2 to 15.", 3},
      {"name=Ab1", "The name 'Ab1' holds '1'", 3},
      {"skills.0=256", "skill level must be from 0 to 255; 256 does not fit", 3},
      {"quests.normal.Den of Evil=maybe", "expected done, none, or a quest word", 3},
      {"waypoints.hell.Worldstone Keep=maybe", "expected on or off", 3},
      {"waypoints.hell.Nowhere=on", "unknown field: waypoints.hell.Nowhere", 2},
      {"levle=5", "unknown field levle (did you mean level?)", 2},
  };
  for (const auto& [edit, said, code] : refusals) {
    SCOPED_TRACE(edit);
    // A good edit stands before the bad one. The file must still be unchanged, which shows that
    // one refused edit holds back the whole command.
    const Outcome set = Shell({"set", save, "name=Renamed", edit});
    EXPECT_EQ(set.Code, code);
    EXPECT_NE(set.Err.find(said), std::string::npos) << set.Err;
    EXPECT_NE(set.Err.find("nothing was written"), std::string::npos) << set.Err;
    EXPECT_EQ(ReadFile(save), file);
  }
}

// The Name of each case becomes the end of its test's name, where gtest allows only letters,
// digits and underscores and wants no name twice.
INSTANTIATE_TEST_SUITE_P(Saves, ReleaseCommands, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The bytes that hold strength's value: its 32 bits after the mask, or its 10 bits in the stream.
std::pair<std::size_t, std::size_t> StrengthBytes(const Bytes& file) {
  // Returns the first byte and the one past the last. The version is the four bytes at offset 4,
  // lowest first.
  const std::uint32_t version = fixture::LoadLE(file, 4, 4);
  if (version < 96) {
    const model::MaskRecord record = *model::ReadMaskRecord(file).Record;
    // Strength is the first value, and the header, the four bytes of the mask and the spare bytes
    // lie before it.
    const std::size_t values = record.Header.size() + 4 + record.Spare.size();
    return {values, values + 4};
  }
  const model::V96Record record = *model::ReadV96Record(file).Record;
  for (const model::v96::StatEntry& entry : model::v96::ScanStatStream(record.StatStream).Entries)
    if (entry.Id == 0) {
      // Counted in bits from the start of the file: the stream begins at byte 767, and 9 bits of
      // id stand before the value. With BitOffset 0 the value starts at bit 6145 and ends at bit
      // 6154, so it touches bytes 768 and 769, returned as 768 and 770.
      const std::size_t first = 767 * 8 + entry.BitOffset + 9;
      return {first / 8, (first + 10 - 1) / 8 + 1};
    }
  // Without a strength entry the range is empty, so a changed byte outside the checksum fails the
  // test.
  return {0, 0};
}

// On every good save the game wrote: dump and build give it back, and one set of one
// stat changes that stat, the size and checksum where the release has them, and no other byte.
TEST_F(CliTest, OnEveryRealSaveOneSetChangesOneStat) {
  REQUIRE_REAL_SAVES();
  for (const char* name : {"d2v107.d2s", "d2v108.d2s", "d2v109b.d2s", "d2v109d.d2s", "d2v110f.d2s", "d2v111b.d2s",
                           "d2v112a.d2s", "d2v113c.d2s", "classic.d2s", "golem.d2s", "nomerc.d2s", "ear.d2s",
                           "sets.d2s"}) {
    SCOPED_TRACE(name);
    const Bytes file = fixture::RealSave(name);
    const std::string save = WriteFile(name, file);
    ASSERT_EQ(Shell({"dump", save, "-o", PathOf("a.json")}).Code, 0);
    ASSERT_EQ(Shell({"build", PathOf("a.json"), "-o", PathOf("b.d2s")}).Code, 0);
    EXPECT_EQ(ReadFile(PathOf("b.d2s")), file);

    const std::string dump = TextOf(ReadFile(PathOf("a.json")));
    // The key with its quotes, colon and space is 12 characters long, so this lands on the first
    // digit, and stoi stops after the last one.
    const std::size_t at = dump.find("\"strength\": ") + 12;
    const int strength = std::stoi(dump.substr(at));
    const Outcome set = Shell({"set", save, "strength=" + std::to_string(strength + 1), "-o", PathOf("c.d2s")});
    ASSERT_EQ(set.Code, 0) << set.Err;
    const Bytes edited = ReadFile(PathOf("c.d2s"));
    // The offsets can only be compared if both files are equally long. The new value fills the
    // same bits, so the stored size stays as it was too.
    ASSERT_EQ(edited.size(), file.size());
    const auto [first, end] = StrengthBytes(file);
    // Bytes 12 to 15 are the checksum, which changes with any other byte. Beyond these, only bytes
    // that hold a part of strength may differ.
    for (std::size_t offset : fixture::ChangedOffsets(file, edited))
      EXPECT_TRUE((offset >= 12 && offset < 16) || (offset >= first && offset < end)) << "byte " << offset;
    // Only faults count here; the check may print other remarks about a real save.
    EXPECT_EQ(Shell({"check", PathOf("c.d2s")}).Out.find("fault:"), std::string::npos);
  }
}

}  // namespace
}  // namespace clitest
