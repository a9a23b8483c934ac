// A person edits a field of the dump by hand and leaves the raw bytes as they
// were: the field wins, and only the bytes of that field change.
#include <gtest/gtest.h>

#include <functional>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/Names.h"
#include "core/SaveDocument.h"

namespace {

using cli::Json;
using fixture::Bytes;
using fixture::Item;
using fixture::Offsets;
using fixture::Place;

struct FieldEdit {
  const char* Name;
  std::function<void(Json&)> Edit;
  Offsets Changed;  // file offsets of the plain character with one item
};

const Bytes& Sample() {
  static const Bytes file = fixture::SaveFile::Patterned()
                                .Name("Tester")
                                .Byte(fixture::DifficultyProgress, 0x03)
                                .Dword(fixture::WaypointWord(2), 0xC0000000)
                                .Items({Item(1).At(Place::Inventory, 3, 1).Quantity(7)})
                                .Build();
  return file;
}

class FieldWins : public testing::TestWithParam<FieldEdit> {};

TEST_P(FieldWins, OverTheRawBytesAndChangesOnlyItsOwn) {
  Json document = cli::DumpRecord(fixture::Read(Sample()));
  GetParam().Edit(document);
  const Bytes built = fixture::Write(cli::BuildRecord(document));
  EXPECT_EQ(fixture::ChangedOffsets(Sample(), built), GetParam().Changed);
}

constexpr std::size_t FirstItem = fixture::FirstItemOffset;

std::vector<FieldEdit> Edits() {
  return {
      // The window's choice: OR 0x0D; bits 1 and 4-7 stay.
      {"Difficulty", [](Json& d) { d["difficultyAllowed"] = "Hell"; }, {25}},
      // A shorter name writes its zero byte; the old name's bytes after it stay.
      {"Name", [](Json& d) { d["name"] = "Tess"; }, {11, 12}},
      // The skills then go by the new class's names.
      {"Class",
       [](Json& d) {
         d["class"] = "Paladin";
         Json skills = Json::object();
         for (const auto& [key, level] : d["skills"].items())
           skills[cli::SkillKey(3, static_cast<int>(skills.size()))] = level;
         d["skills"] = skills;
       },
       {34, 35}},
      {"Quest flag", [](Json& d) { d["quests"]["nightmare"]["act1"]["theSearchForCain"]["completed"] = false; }, {244}},
      {"Act access", [](Json& d) { d["acts"]["hell"]["act3"] = false; }, {fixture::ActAccess(2, 2)}},
      // Act IV's waypoints in the top bits of the word; bits 30 and 31 stay set.
      {"Waypoint", [](Json& d) { d["waypoints"]["hell"]["act4"]["riverOfFlame"] = true; }, {489}},
      {"Strength", [](Json& d) { d["strength"] = 0; }, {565, 566, 567, 568}},
      {"Item quantity", [](Json& d) { d["items"][0]["quantity"] = 8; }, {FirstItem + 10, FirstItem + 11}},
      // Moving rewrites the location bits as the item editor's encoder does:
      // bytes 6, 9, 15, 25 and 26 of the record.
      {"Item place",
       [](Json& d) { d["items"][0]["place"] = "inventory:4,1"; },
       {FirstItem + 6, FirstItem + 9, FirstItem + 15, FirstItem + 25, FirstItem + 26}},
      {"Item count",
       [](Json& d) { d["itemCount"] = 0x0202; },
       {fixture::ItemCountOffset, fixture::ItemCountOffset + 1}},
  };
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldWins, testing::ValuesIn(Edits()), [](const auto& info) {
  std::string name = info.param.Name;
  std::erase(name, ' ');
  return name;
});

// A present optional field that the document makes null leaves the file, and
// its presence bit goes, whatever the raw StatFlags bytes say.
TEST(FieldWins, NullRemovesAnOptionalFieldTheRawBitsAnnounce) {
  const Bytes file = fixture::SaveFile().With(fixture::Optional::StatPoints, 5).Build();
  Json document = cli::DumpRecord(fixture::Read(file));
  document["statPoints"] = nullptr;
  const Bytes built = fixture::Write(cli::BuildRecord(document));
  EXPECT_EQ(built, fixture::Write(fixture::Read(fixture::SaveFile().Without(fixture::Optional::StatPoints).Build())));
}

// And a value for an absent one puts it in, 0 included, as a file may hold it.
TEST(FieldWins, AValueAddsAnOptionalFieldEvenZero) {
  Json document = cli::DumpRecord(fixture::Read(fixture::SaveFile().Build()));
  document["gold"]["stash"] = 0;
  const Bytes built = fixture::Write(cli::BuildRecord(document));
  EXPECT_EQ(built, fixture::Write(fixture::Read(fixture::SaveFile().With(fixture::Optional::GoldInStash, 0).Build())));
}

}  // namespace
