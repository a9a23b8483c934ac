// A version-96 save as a document: building what was dumped gives the file
// back byte for byte, whatever it holds; a field edited by hand wins over the
// raw bytes; a document the save cannot be built from says where and why.
#include <gtest/gtest.h>

#include <functional>

#include "V96RecordIo.h"
#include "V96SaveBuilder.h"
#include "core/DocumentError.h"
#include "core/JsonText.h"
#include "core/LaterDocument.h"

namespace {

using cli::Json;
using fixture::ByteList;
using fixture::Bytes;
using fixture::Slice;
using namespace fixture::v96;

Json Dump(const Bytes& file) { return cli::DumpRecord(ReadAccepted(file)); }

// Through text as well, as the tool writes and reads it.
Bytes Build(const Json& document) {
  // Going through printed text matters for life, mana and stamina: a value such as 55.00390625
  // must come out of the number printing and parsing exactly, or the last 1/256 would be lost.
  return model::EncodeV96Record(cli::BuildV96(cli::ParseJsonText(document.dump(2))));
}

// Changes a save that is already built, so its checksum goes stale. Such a case also proves that a
// wrong checksum is carried through the document as it stands.
Bytes WithByte(Bytes file, std::size_t offset, std::uint8_t value) {
  file[offset] = value;
  return file;
}

struct RoundTripCase {
  const char* Name;
  Bytes File;
};

class V96RoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Compared with the input file itself: nothing is padded or normalised for this version, so even
// broken bytes must come back unchanged.
TEST_P(V96RoundTrip, GivesTheSaveBackByteForByte) { EXPECT_EQ(Build(Dump(GetParam().File)), GetParam().File); }

std::vector<RoundTripCase> Cases() {
  // The item count is 0xFFFF, the highest its two bytes can hold, in front of 5000 pattern bytes.
  V96Save everything = V96Save().Byte(StatusAt, 0xFF).Byte(ClassAt, 6).Tail(5000, 0xFFFF);
  // The index is the stat id and the value the highest its bit field holds: 1023 for ten bits, 255
  // for eight, 0x1FFFFF for 21, 127 for seven and 0x1FFFFFF for 25. Experience takes all 32, so it
  // must not pass through a signed 32-bit number.
  const std::array<std::uint32_t, 16> widest{1023, 1023, 1023, 1023, 1023, 255, 0x1FFFFF, 0x1FFFFF,
                                             0x1FFFFF, 0x1FFFFF, 0x1FFFFF, 0x1FFFFF, 127, 0xFFFFFFFF, 0x1FFFFFF, 0x1FFFFFF};
  for (int id = 0; id < 16; ++id) everything.Stat(id, widest[static_cast<std::size_t>(id)]);
  // 39 waypoints for each of three difficulties: nine in each act except act 4, which has three.
  for (int d = 0; d < 3; ++d)
    for (int w = 0; w < 39; ++w) everything.Waypoint(d, w);
  // Gives each of hell's quest words its own value, so swapped words would show. The cast keeps
  // the low 16 bits: word 47 is 0x2F02F and is stored as 0xF02F.
  for (int word = 0; word < 48; ++word) everything.Word(QuestWordAt(2, word), static_cast<std::uint16_t>(0x1001 * word));
  // Unsealed keeps the builder from replacing the size and checksum, so the size of 12 and
  // 0xDEADBEEF reach the file and must come back as they are.
  const Bytes unsealed = V96Save().Unsealed().Dword(FileSizeAt, 12).Dword(ChecksumAt, 0xDEADBEEF).Build();
  // Several cases differ only in what a tidy writer would drop. A stat list ends with nine set
  // bits, so FF 01 is an empty list and FF FF the same list with its seven padding bits set. "Ann"
  // is followed by a stray letter after its end, and Energy appears twice in the unusual stream.
  return {
      {"plain character", V96Save().Build()},
      {"every field at its widest", everything.Build()},
      {"unusual stat stream", V96Save().RawStats(PackStats({{Level, 3}, {Strength, 0}, {Energy, 9}, {Energy, 1}})).Build()},
      {"padding bits set", V96Save().RawStats(ByteList({0xFF, 0xFF})).Build()},
      {"no stats at all", V96Save().RawStats(ByteList({0xFF, 0x01})).Build()},
      {"wrong size and checksum", unsealed},
      {"sixteen-byte name", V96Save().Name("ABCDEFGHIJKLMNOP").Build()},
      {"bytes after the name's end", WithByte(V96Save().Name("Ann").Build(), NameAt + 9, 0x41)},
      {"empty name", V96Save().Name("").Build()},
      {"class outside the list", V96Save().Byte(ClassAt, 200).Build()},
      {"select level apart from the level", V96Save().Byte(SelectLevelAt, 77).Build()},
      {"broken section tags", WithByte(WithByte(V96Save().Build(), QuestsAt, 0), NpcsAt + 2, 9)},
      {"waypoint byte's last bit", WithByte(V96Save().Build(), WaypointBitsAt(1) + 4, 0x80)},
      {"shortest tail", V96Save().RawTail(ByteList({'J', 'M', 0, 0})).Build()},
  };
}

// Characters other than letters and digits become underscores to make valid test names, so
// "waypoint byte's last bit" runs as waypoint_byte_s_last_bit.
INSTANTIATE_TEST_SUITE_P(Saves, V96RoundTrip, testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.Name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

TEST(V96Dump, ShowsTheFieldsAsTheyRead) {
  // Each value is picked so that a wrong offset or index shows in the checks below. Life of 55 *
  // 256 + 1 is one smallest step above 55 points.
  const Json d = Dump(V96Save()
                          .Name("Kashya")
                          .Byte(StatusAt, 0x24)
                          .Byte(ClassAt, 5)
                          .Stat(Level, 12)
                          .Stat(Life, 55 * 256 + 1)
                          .Stat(GoldOnPerson, 777)
                          .Skill(29, 20)
                          .Waypoint(0, 9)
                          .Waypoint(2, 38)
                          .Word(QuestWordAt(1, 0), 0x1235)
                          .Tail(10, 42)
                          .Build());
  EXPECT_EQ(d["version"], 96);
  // A sealed save shows "auto" instead of numbers, so a later edit of the document does not leave
  // a stale size or checksum behind.
  EXPECT_EQ(d["fileSize"], "auto");
  EXPECT_EQ(d["checksum"], "auto");
  EXPECT_EQ(d["name"], "Kashya");
  EXPECT_EQ(d["class"], "Druid");
  EXPECT_EQ(d["status"], (Json{{"hardcore", true}, {"died", false}, {"expansion", true}}));
  EXPECT_EQ(d["level"], 12);
  EXPECT_EQ(d["charSelectLevel"], 12);
  // Compared as printed text, since the number format matters here: the fraction is exact, and a
  // whole value prints as 50, not 50.0.
  EXPECT_EQ(d["life"].dump(), "55.00390625");
  EXPECT_EQ(d["maxLife"].dump(), "50");
  EXPECT_EQ(d["gold"]["person"], 777);
  EXPECT_EQ(d["skills"]["29"], 20);
  // Waypoint 9 is the first one after act 1's nine, so it lands at index 0 of act 2 and act 1
  // stays all false.
  EXPECT_EQ(d["waypoints"]["normal"]["act2"][0], true);
  EXPECT_EQ(d["waypoints"]["normal"]["act1"], Json(std::vector<bool>(9, false)));
  EXPECT_EQ(d["waypoints"]["hell"]["act4"].size(), 3u);
  // Act 5 starts at waypoint 30, after 27 for the first three acts and three for act 4, so number
  // 38 is its index 8.
  EXPECT_EQ(d["waypoints"]["hell"]["act5"][8], true);
  // A quest word is four hex digits in a string, written as the number reads and not in the byte
  // order of the file.
  EXPECT_EQ(d["quests"]["nightmare"][0], "1235");
  EXPECT_EQ(d["quests"]["nightmare"].size(), 48u);
  EXPECT_EQ(d["itemCount"], 42);
  // 4a4d is the tag JM, and 2a00 is the count 42 with its low byte first.
  EXPECT_EQ(d["tail"].get<std::string>().substr(0, 8), "4a4d2a00");
}

// The raw section lists each header byte no field shows, and only those.
TEST(V96Dump, RawBytesAreTheOnesNoFieldShows) {
  const Bytes file = V96Save().Build();
  // The runs are laid out over a blank header, with a flag for each byte a run covers. The flags
  // are needed because a listed zero and an unlisted byte look the same in laid.
  Bytes laid(HeaderSize, 0);
  std::vector<bool> listed(HeaderSize, false);
  const Json document = Dump(file);
  for (const Json& run : document["raw"]["header"]) {
    const auto offset = run["offset"].get<std::size_t>();
    const std::string hex = run["hex"];
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      // Two hex digits make one byte, so digit pair i belongs to offset + i.
      laid[offset + i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
      listed[offset + i] = true;
    }
  }
  // Offsets that no field shows must be listed and hold the file's own byte, or a build could not
  // restore them.
  for (std::size_t offset : {16, 17, 41, 42, 48, 56, 175, 176, 191, 334, 335, 344, 633, 641, 642, 647, 648, 713, 764})
    EXPECT_TRUE(listed[offset] && laid[offset] == file[offset]) << offset;
  // Offsets that a field shows in full must be absent, so that each of these bytes has a single
  // source in the document.
  for (std::size_t offset : {0, 8, 15, 37, 40, 43, 177, 190, 345, 632, 643, 646}) EXPECT_FALSE(listed[offset]) << offset;
  EXPECT_TRUE(listed[36]) << "the status byte has bits no field shows";
  EXPECT_TRUE(listed[NameAt + 15]) << "the name field is listed whole";
}

// Edit changes the document and Expected makes the same change through the save builder; the two
// must describe one and the same edit.
struct EditCase {
  const char* Name;
  std::function<void(Json&)> Edit;
  std::function<V96Save(V96Save)> Expected;
};

class V96FieldWins : public testing::TestWithParam<EditCase> {};

// The size and checksum stay "auto", so the built file is sealed for its new bytes.
TEST_P(V96FieldWins, OverTheRawBytes) {
  // The starting save must match the one handed to Expected below, down to the 300 tail bytes, or
  // the comparison would fail for reasons other than the edit.
  Json document = Dump(V96Save().Tail(300).Build());
  GetParam().Edit(document);
  EXPECT_EQ(Build(document), GetParam().Expected(V96Save().Tail(300)).Build());
}

// Some edits compete with bytes the document holds elsewhere too. The name is also listed whole in
// the raw header, and the item count is also inside the tail's hex, so the named field must win in
// both. Index 2 of act 3 is waypoint 20, since that act starts at 18.
INSTANTIATE_TEST_SUITE_P(
    Edits, V96FieldWins,
    testing::Values(
        EditCase{"Strength", [](Json& d) { d["strength"] = 1000; }, [](V96Save s) { return s.Stat(Strength, 1000); }},
        EditCase{"ExperienceAdded", [](Json& d) { d["experience"] = 5000; },
                 [](V96Save s) { return s.Stat(Experience, 5000); }},
        EditCase{"LifeInPoints", [](Json& d) { d["life"] = 60.5; }, [](V96Save s) { return s.Stat(Life, 60 * 256 + 128); }},
        EditCase{"Name", [](Json& d) { d["name"] = "Gheed"; }, [](V96Save s) { return s.Name("Gheed"); }},
        EditCase{"Status", [](Json& d) { d["status"]["died"] = true; }, [](V96Save s) { return s.Byte(StatusAt, 0x08); }},
        EditCase{"Waypoint", [](Json& d) { d["waypoints"]["nightmare"]["act3"][2] = true; },
                 [](V96Save s) { return s.Waypoint(1, 20); }},
        EditCase{"QuestWord", [](Json& d) { d["quests"]["hell"][47] = "f00d"; },
                 [](V96Save s) { return s.Word(QuestWordAt(2, 47), 0xF00D); }},
        EditCase{"ItemCount", [](Json& d) { d["itemCount"] = 9; }, [](V96Save s) { return s.Tail(300, 9); }},
        EditCase{"Skill", [](Json& d) { d["skills"]["0"] = 99; }, [](V96Save s) { return s.Skill(0, 99); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(V96FieldWins, AGivenSizeAndChecksumAreWrittenAsGiven) {
  Json document = Dump(V96Save().Build());
  // A number or a hex string in place of "auto" turns sealing off for that field, and a wrong
  // value is then written without complaint.
  document["fileSize"] = 1234;
  document["checksum"] = "0x0badf00d";
  const Bytes built = Build(document);
  EXPECT_EQ(fixture::LoadLE(built, FileSizeAt, 4), 1234u);
  EXPECT_EQ(fixture::LoadLE(built, ChecksumAt, 4), 0x0BADF00Du);
}

// Returns the error text, or "built" when no error came, so a document that is wrongly accepted
// shows up as a plain text mismatch. An exception of another type passes through and fails the
// test.
std::string BuildFailure(const Json& document) {
  try {
    cli::BuildV96(document);
  } catch (const cli::DocumentError& error) {
    return error.what();
  }
  return "built";
}

struct ErrorCase {
  const char* Name;
  std::function<void(Json&)> Edit;
  const char* Failure;
};

class V96DocumentErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(V96DocumentErrors, NameTheKeyOrPathAndWhy) {
  Json document = Dump(V96Save().Build());
  GetParam().Edit(document);
  // The document is handed over as an object, never as text, so these messages carry a key or path
  // but no line and column.
  EXPECT_EQ(BuildFailure(document), GetParam().Failure);
}

// The limits are tested at the first value outside: 1024, 128, and 33554432 for gold. Points end
// at 0x1FFFFF / 256, which is 8191.99609375; 55.1 lies in range but is 14105.6 steps of 1/256, so
// it is refused and not rounded. The header's last byte is 764, so two bytes from there run one
// past its end. "4a4d0" has the right tag but an odd number of digits, and is refused for that.
INSTANTIATE_TEST_SUITE_P(
    Documents, V96DocumentErrors,
    testing::Values(
        ErrorCase{"MissingStat", [](Json& d) { d.erase("vitality"); }, "missing key: vitality"},
        ErrorCase{"UnknownKey", [](Json& d) { d["mercenary"]["hireling"] = 1; }, "unknown key: mercenary.hireling"},
        ErrorCase{"WrongVersion", [](Json& d) { d["version"] = 92; }, "version: expected 96, 97, 98 or 99"},
        ErrorCase{"StrengthTooWide", [](Json& d) { d["strength"] = 1024; }, "strength: 1024 is out of range 0 to 1023"},
        ErrorCase{"LevelTooWide", [](Json& d) { d["level"] = 128; }, "level: 128 is out of range 0 to 127"},
        ErrorCase{"GoldTooWide", [](Json& d) { d["gold"]["stash"] = 33554432; },
                  "gold.stash: 33554432 is out of range 0 to 33554431"},
        ErrorCase{"LifeBetweenSteps", [](Json& d) { d["life"] = 55.1; },
                  "life: expected a number of points from 0 to 8191.99609375 in steps of 1/256"},
        ErrorCase{"LifeTooLarge", [](Json& d) { d["maxMana"] = 8192; },
                  "maxMana: expected a number of points from 0 to 8191.99609375 in steps of 1/256"},
        ErrorCase{"SkillTooHigh", [](Json& d) { d["skills"]["3"] = 300; }, "skills.3: 300 is out of range 0 to 255"},
        ErrorCase{"UnknownClass", [](Json& d) { d["class"] = "Necro"; },
                  "class: expected one of Amazon, Sorceress, Necromancer, Paladin, Barbarian, Druid, Assassin, or a "
                  "number"},
        ErrorCase{"ShortActList", [](Json& d) { d["waypoints"]["hell"]["act4"] = Json::array({true}); },
                  "waypoints.hell.act4: expected a list of 3 booleans"},
        ErrorCase{"WaypointNotBoolean", [](Json& d) { d["waypoints"]["normal"]["act1"][4] = 1; },
                  "waypoints.normal.act1[4]: expected true or false"},
        ErrorCase{"QuestWordNotHex", [](Json& d) { d["quests"]["normal"][3] = "12g4"; },
                  "quests.normal[3]: expected four hex digits"},
        ErrorCase{"QuestWordsShort", [](Json& d) { d["quests"]["normal"].erase(0); },
                  "quests.normal: expected a list of 48 words of four hex digits"},
        ErrorCase{"TailWithoutTag", [](Json& d) { d["tail"] = "4a4e0000"; },
                  "tail: expected the item list tag 4a4d and the item count first"},
        ErrorCase{"TailNotHex", [](Json& d) { d["tail"] = "4a4d0"; }, "tail: expected hex digits, two per byte"},
        ErrorCase{"ChecksumText", [](Json& d) { d["checksum"] = "12345678"; },
                  "checksum: expected \"auto\" or 0x and eight hex digits"},
        ErrorCase{"SizeText", [](Json& d) { d["fileSize"] = "big"; }, "fileSize: expected a whole number"},
        ErrorCase{"RawPastHeader", [](Json& d) { d["raw"]["header"][0] = Json{{"offset", 764}, {"hex", "0000"}}; },
                  "raw.header[0].hex: runs past the 765 bytes of the header"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
