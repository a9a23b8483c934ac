// The release-neutral view over each image: the same edit through the same
// interface changes the field at the release's own place, and no other byte.
#include <gtest/gtest.h>

#include <functional>

#include "SaveFileBuilder.h"
#include "OpenedCharacter.h"
#include "V96SaveBuilder.h"
#include "model/NumberText.h"

namespace {

using fixture::Bytes;
using fixture::Offsets;
using model::Character;
using model::CharacterStat;

using Opened = fixture::OpenedCharacter;
constexpr auto Open = fixture::OpenCharacter;

// Skill 3 starts at 7 so that an edit to 9 is certain to change its byte.
Bytes FirstRelease() { return fixture::SaveFile().Skill(3, 7).Build(); }
// Gives the builder rather than its bytes, so that a case below can ask the same save where its
// skills start.
fixture::v96::V96Save Version96Save() { return fixture::v96::V96Save().Skill(3, 7).Stat(fixture::v96::Experience, 600); }
Bytes Version96() { return Version96Save().Build(); }

// One row of the table: a file, one edit, and the exact list of offsets that must differ
// afterwards. An edit that touches a byte too many fails just as one that touches a byte too few
// does.
struct EditCase {
  const char* Name;
  Bytes (*File)();
  std::function<void(Character&)> Edit;
  Offsets Changed;  // in the bytes an unsealed encoding gives
};

class CharacterEdits : public ::testing::TestWithParam<EditCase> {};

// The file is opened, edited through the release-neutral view and encoded again, then compared
// with the bytes it came from. The view writes into opened.Image, so encoding that image shows the
// edit. The encoding is not sealed again, so no changed size or checksum joins the list.
TEST_P(CharacterEdits, ChangeOnlyTheirField) {
  const EditCase& c = GetParam();
  const Bytes file = c.File();
  Opened opened = Open(file);
  c.Edit(*opened.View);
  EXPECT_EQ(fixture::ChangedOffsets(file, storage::EncodeSaveImage(opened.Image)), c.Changed);
}

// The sums spell out the layout. A waypoint is one bit in a set of 24 bytes for each difficulty:
// waypoint 38 of difficulty 2 in V96 is at 641 + 2 * 24 + 2 + 38 / 8 = 695. Quest flags take two
// bytes each in a set of 96 for each difficulty: quest 6 of difficulty 1 starts at 345 + 96 + 18 =
// 459. There 0x1001 changes both its bytes, while flipping 0x0001 in the first release changes
// only the low one. "Tested" differs from "Tester" in the sixth letter alone, hence 20 + 5 = 25
// for V96.
INSTANTIATE_TEST_SUITE_P(
    Releases, CharacterEdits,
    ::testing::Values(
        EditCase{"FirstReleaseName", FirstRelease, [](Character& c) { c.SetName("Tested"); }, {13}},
        EditCase{"FirstReleaseStrength", FirstRelease, [](Character& c) { c.SetStat(CharacterStat::Strength, 300); },
                 {565, 566, 567, 568}},
        EditCase{"FirstReleaseSkill", FirstRelease, [](Character& c) { c.SetSkillLevel(3, 9); },
                 {581 + 28 + 2 + 3}},
        EditCase{"FirstReleaseWaypointOfActII", FirstRelease, [](Character& c) { c.SetWaypoint(1, 9 + 2, !c.Waypoint(1, 9 + 2)); },
                 {438 + 24 + 1}},
        EditCase{"FirstReleaseQuestOfActIV", FirstRelease,
                 [](Character& c) { c.SetQuestFlags(2, 18 + 1, c.QuestFlags(2, 18 + 1) ^ 0x0001); },
                 {138 + 192 + 48 + 4 + 2}},
        EditCase{"V96Name", Version96, [](Character& c) { c.SetName("Tested"); }, {25}},
        EditCase{"V96Status", Version96, [](Character& c) { c.SetStatus(model::CharacterStatus::Died, true); },
                 {36}},
        EditCase{"V96Skill", Version96, [](Character& c) { c.SetSkillLevel(3, 9); },
                 {Version96Save().SkillsAt() + 3}},
        EditCase{"V96HellWorldstoneKeep", Version96, [](Character& c) { c.SetWaypoint(2, 38, true); },
                 {641 + 48 + 2 + 4}},
        EditCase{"V96RadamentInNightmare", Version96, [](Character& c) { c.SetQuestFlags(1, 6, 0x1001); },
                 {345 + 96 + 18, 345 + 96 + 19}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Both files are built with the same values, so one set of checks serves for both views. What
// differs by release, such as its name and the number of waypoints, is checked after the loop.
TEST(CharacterViews, ReadTheSameFieldsFromEachLayout) {
  Opened first = Open(fixture::SaveFile().Name("Akara").Vitals(fixture::Level, 12).Skill(3, 7).Build());
  Opened later = Open(fixture::v96::V96Save().Name("Akara").Stat(fixture::v96::Level, 12).Skill(3, 7).Build());
  for (const Character* view : {first.View.get(), later.View.get()}) {
    SCOPED_TRACE(std::string(view->Release().Name));
    EXPECT_EQ(view->Name(), "Akara");
    EXPECT_EQ(view->Stat(CharacterStat::Level), 12);
    EXPECT_EQ(view->SkillLevel(3), 7);
    EXPECT_EQ(view->Release().Classes[static_cast<std::size_t>(view->ClassIndex())], "Amazon");
    EXPECT_EQ(view->Release().SkillNames(0)[0], "Magic Arrow");
  }
  EXPECT_EQ(first.View->Release().Name, "1.00–1.06");
  EXPECT_EQ(later.View->Release().Name, "1.10–1.14d");
  EXPECT_EQ(first.View->Release().Waypoints.size(), 30u);
  // With 39 waypoints the last index is 38, the one the table above sets in V96.
  EXPECT_EQ(later.View->Release().Waypoints.size(), 39u);
  EXPECT_EQ(later.View->Release().Waypoints[38].Name, "Worldstone Keep level 2");
  EXPECT_EQ(later.View->Release().Quests[6].Name, "Radament's Lair");
  EXPECT_EQ(later.View->Release().SkillNames(1)[28], "Frozen Orb");
}

// The level keeps the select-screen byte equal to it; a value beyond the
// stored width, or a level of 0 where the release keeps them equal, changes nothing.
TEST(CharacterViews, RefuseWhatTheFieldCannotHold) {
  const Bytes file = Version96();
  Opened opened = Open(file);
  Character& view = *opened.View;
  // 1024 is one more than ten bits can hold; 1023 would be the largest value.
  EXPECT_THROW(view.SetStat(CharacterStat::Strength, 1024), model::ConversionError);
  EXPECT_THROW(view.SetStat(CharacterStat::Strength, -1), model::ConversionError);
  EXPECT_THROW(view.SetStat(CharacterStat::Level, 0), model::ConversionError);
  // Skills count from 0, so 30 is the first index past the thirty of a class.
  EXPECT_THROW(view.SetSkillLevel(30, 1), model::ConversionError);
  EXPECT_THROW(view.SetName(""), model::ConversionError);
  EXPECT_THROW(view.SetClass(5), model::ConversionError);  // a Druid needs the expansion
  // One comparison after all the refusals is enough, since they share one image: a refused edit
  // that had written part of its value would show here.
  EXPECT_EQ(storage::EncodeSaveImage(opened.Image), file);

  EXPECT_EQ(view.SetStat(CharacterStat::Level, 42), 42);
  EXPECT_EQ(view.SelectLevel(), 42);
}

}  // namespace
