// Every release storage reads, case by case: the same reading, round trip,
// edits and refusals, each through the image its layout family calls for.
#include <gtest/gtest.h>

#include <functional>

#include "MaskSaveBuilder.h"
#include "RealSaves.h"
#include "OpenedCharacter.h"
#include "V96SaveBuilder.h"
#include "model/CharacterChecks.h"
#include "model/NumberText.h"

namespace {

using fixture::Bytes;
using model::Character;
using model::CharacterStat;

using Opened = fixture::OpenedCharacter;
constexpr auto Open = fixture::OpenCharacter;

// Writes the file's size at 8 and then its checksum at 12. The order matters, as the checksum is
// taken over bytes that already hold the new size. The file comes in by value, so the caller's own
// bytes stay as they were.
Bytes Seal(Bytes file) {
  fixture::StoreLE(file, 8, static_cast<std::uint32_t>(file.size()), 4);
  fixture::StoreLE(file, 12, fixture::v96::Checksum(file), 4);
  return file;
}

// A Resurrected save of the later patches: the name moved from 20 to 267.
Bytes NameAt267(std::uint32_t version) {
  fixture::v96::V96Save save;
  save.Byte(4, static_cast<std::uint8_t>(version));
  // Bytes 20 to 35 are cleared, so a reader that still looked for the name there would find none.
  for (std::size_t i = 0; i < 16; ++i) save.Byte(20 + i, 0);
  const std::string name = "Tester";
  // The field is 64 bytes, from 267 to 330: "Tester" takes 267 to 272 and zeros fill the rest.
  for (std::size_t i = 0; i < 64; ++i) save.Byte(267 + i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
  return save.Build();
}

// One release under test. File builds the bytes afresh on each call, and Release is the name the
// view must give for Version; two versions may share one name, as 97 and 98 do.
struct ReleaseCase {
  const char* Name;
  std::uint32_t Version;
  std::function<Bytes()> File;
  std::size_t NameAt;
  const char* Release;
};

class Releases : public ::testing::TestWithParam<ReleaseCase> {};

// Version 97 is the V96 save with only its version byte changed, so the name stays at 20; from 98
// on it is at 267. The versions before 96 come from the other builder.
const ReleaseCase Cases[] = {
    {"Version87", 87, [] { return fixture::mask::MaskSave(87).Build(); }, 8, "1.07"},
    {"Version89", 89, [] { return fixture::mask::MaskSave(89).Build(); }, 8, "1.08"},
    {"Version92", 92, [] { return fixture::mask::MaskSave(92).Build(); }, 20, "1.09"},
    {"Version96", 96, [] { return fixture::v96::V96Save().Build(); }, 20, "1.10–1.14d"},
    {"Version97", 97, [] { return fixture::v96::V96Save().Byte(4, 97).Build(); }, 20, "Resurrected"},
    {"Version98", 98, [] { return NameAt267(98); }, 267, "Resurrected"},
    {"Version99", 99, [] { return NameAt267(99); }, 267, "Resurrected 2.7"},
};

TEST_P(Releases, ReadAndWriteBackByteForByte) {
  const Bytes file = GetParam().File();
  Opened opened = Open(file);
  EXPECT_EQ(opened.View->Release().Version, GetParam().Version);
  EXPECT_EQ(opened.View->Release().Name, GetParam().Release);
  // The two builders use different default names, hence the choice by version.
  EXPECT_EQ(opened.View->Name(), GetParam().Version < 96 ? "Barbar" : "Tester");
  EXPECT_EQ(opened.View->Stat(CharacterStat::Level), 1);
  EXPECT_EQ(storage::EncodeSaveImage(opened.Image), file);
}

// Each kind of edit lands at the release's own place; what is sealed stays right.
TEST_P(Releases, EachKindOfEditChangesItsField) {
  const Bytes file = GetParam().File();
  const std::vector<std::pair<const char*, std::function<void(Character&)>>> edits{
      {"stat", [](Character& c) { c.SetStat(CharacterStat::Strength, 99); }},
      {"new stat", [](Character& c) { c.SetStat(CharacterStat::GoldInStash, 777); }},
      {"level", [](Character& c) { c.SetStat(CharacterStat::Level, 42); }},
      {"name", [](Character& c) { c.SetName("Renamed"); }},
      {"status", [](Character& c) { c.SetStatus(model::CharacterStatus::Hardcore, true); }},
      {"skill", [](Character& c) { c.SetSkillLevel(29, 20); }},
      {"waypoint", [](Character& c) { c.SetWaypoint(2, 38, true); }},
      {"quest", [](Character& c) { c.SetQuestFlags(0, 0, model::QuestFlag::Finished); }},
  };
  // Every edit starts from a freshly opened file, so none can hide or depend on the one before it.
  for (const auto& [what, edit] : edits) {
    SCOPED_TRACE(what);
    Opened opened = Open(file);
    edit(*opened.View);
    // An encoded image still carries the size and checksum it was read with, so they are made
    // right before the file is opened again. Versions 87 and 89 must be left alone: their name
    // starts at 8, and Seal would write over its first eight bytes.
    const Bytes saved = [&] {
      Bytes bytes = storage::EncodeSaveImage(opened.Image);
      return GetParam().Version == 87 || GetParam().Version == 89 ? bytes : Seal(bytes);
    }();
    Opened again = Open(saved);
    // Without this check an edit that did nothing would pass all the comparisons below.
    EXPECT_NE(saved, file);
    EXPECT_EQ(storage::EncodeSaveImage(again.Image), saved);
    // All the fields are compared after each edit, not just the edited one. A stat that is added
    // can move what lies behind it, and a skill or waypoint then read from the wrong place would
    // show here.
    EXPECT_EQ(again.View->Stat(CharacterStat::Strength), opened.View->Stat(CharacterStat::Strength));
    EXPECT_EQ(again.View->Stat(CharacterStat::GoldInStash), opened.View->Stat(CharacterStat::GoldInStash));
    EXPECT_EQ(again.View->Name(), opened.View->Name());
    EXPECT_EQ(again.View->SkillLevel(29), opened.View->SkillLevel(29));
    EXPECT_EQ(again.View->Waypoint(2, 38), opened.View->Waypoint(2, 38));
    EXPECT_EQ(again.View->QuestFlags(0, 0), opened.View->QuestFlags(0, 0));
    // This must hold after every edit; after the level edit both are 42.
    EXPECT_EQ(again.View->SelectLevel(), again.View->Stat(CharacterStat::Level));
  }
}

TEST_P(Releases, RefuseAValueTheFieldCannotHoldAndChangeNothing) {
  const Bytes file = GetParam().File();
  Opened opened = Open(file);
  EXPECT_THROW(opened.View->SetStat(CharacterStat::Level, 0), model::ConversionError);
  EXPECT_THROW(opened.View->SetStat(CharacterStat::Strength, -5), model::ConversionError);
  EXPECT_THROW(opened.View->SetName(""), model::ConversionError);
  // 256 is the first value that no longer fits in one byte.
  EXPECT_THROW(opened.View->SetSkillLevel(0, 256), model::ConversionError);
  EXPECT_EQ(storage::EncodeSaveImage(opened.Image), file);
}

// Cut inside its stats, the file is refused with the reason, never read as another release.
TEST_P(Releases, AFileCutShortIsRefused) {
  Bytes file = GetParam().File();
  // Each length falls inside the stats of its layout. It must also stay well above 335, since a
  // file of that length can be a valid save of the header alone.
  file.resize(GetParam().Version < 96 ? 570 : 770);
  // The refusal comes back as a value: no image, and a text that says why.
  const storage::ImageOpened opened = storage::OpenSaveImage(storage::IdentifySave(file), file);
  EXPECT_FALSE(opened.Image);
  EXPECT_FALSE(opened.Refusal.empty());
}

// The case's Name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, so a release name such as "1.07" would not do.
INSTANTIATE_TEST_SUITE_P(Saves, Releases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A present stat at 0 keeps its mask bit when another stat changes; a new one sets its bit.
TEST(MaskRecords, KeepEveryStatPresentAndAddANewOneInIdOrder) {
  // Stat 4 is put in the file with the value 0. A writer that dropped zero stats would lose it,
  // and the bytes would come out shorter than expected.
  const fixture::mask::MaskSave read = fixture::mask::MaskSave(89).Stat(4, 0);
  Opened opened = Open(read.Build());
  opened.View->SetStat(CharacterStat::GoldOnPerson, 500);
  // The expected file is built from scratch with both stats, so equal bytes prove the mask, the
  // order and the values at once.
  EXPECT_EQ(storage::EncodeSaveImage(opened.Image), fixture::mask::MaskSave(89).Stat(4, 0).Stat(14, 500).Build());
}

// A character made and never played: its header alone, shown, edited where it holds the field.
TEST(HeaderOnly, IsReadEditedAndWrittenBack) {
  Bytes file = NameAt267(98);
  file[36] = 0x01;
  // 335 bytes still hold the whole name field, which ends at 330. The size has changed, so sealing
  // has to come after this cut and after the status byte is set.
  file.resize(335);
  file = Seal(file);
  Opened opened = Open(file);
  EXPECT_FALSE(opened.View->HasProgress());
  EXPECT_EQ(storage::EncodeSaveImage(opened.Image), file);
  // Skills and waypoints lie past the header, so there is no place to write them and the edit is
  // refused. The status lies inside it and can be set.
  EXPECT_THROW(opened.View->SetSkillLevel(0, 1), model::ConversionError);
  EXPECT_THROW(opened.View->SetWaypoint(0, 1, true), model::ConversionError);
  opened.View->SetStatus(model::CharacterStatus::Hardcore, true);
  const Bytes edited = storage::EncodeSaveImage(opened.Image);
  ASSERT_EQ(edited.size(), 335u);
  // Hardcore is the bit 0x04: 0x01 with it added gives 0x05, so the bit that was already set is
  // kept.
  EXPECT_EQ(edited[36], 0x05);
  // The check is given the sealed file, not the edited bytes, which still carry the old checksum.
  EXPECT_TRUE(model::CheckSave(file).empty()) << "a save of the header alone is not broken";
}

// Every good save the game wrote reads and comes back byte for byte.
TEST(RealSaves, EveryGoodOneReadsAndComesBack) {
  REQUIRE_REAL_SAVES();
  for (const char* name : {"d2v107.d2s", "d2v108.d2s", "d2v109b.d2s", "d2v109d.d2s", "d2v110f.d2s", "d2v111b.d2s",
                           "d2v112a.d2s", "d2v113c.d2s", "classic.d2s", "golem.d2s", "nomerc.d2s", "ear.d2s",
                           "sets.d2s", "badcorpseheader.d2s"}) {
    SCOPED_TRACE(name);
    const Bytes file = fixture::RealSave(name);
    Opened opened = Open(file);
    EXPECT_EQ(storage::EncodeSaveImage(opened.Image), file);
    // The saves hold different characters, so only the lowest possible level is asked for; it
    // shows that the stats were found and read.
    EXPECT_GE(opened.View->Stat(CharacterStat::Level), 1);
  }
}

}  // namespace
