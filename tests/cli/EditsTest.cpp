// `set` makes the edit the window makes: each FIELD=VALUE gives the same bytes
// as the model operations that the window's handler calls with the same text.
#include <gtest/gtest.h>

#include <functional>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/Field.h"
#include "core/SaveEdits.h"
#include "model/ActsWaypoints.h"
#include "model/Attributes.h"
#include "model/Identity.h"
#include "model/NumberText.h"
#include "model/Quests.h"
#include "model/Skills.h"

namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Optional;
using fixture::Place;
using model::CharacterRecord;

// Built once and shared, so it must stay constant; each test decodes records of its own from it.
// The values are picked so that the edits below have something to change: experience to remove,
// act III of nightmare closed, the first quest's flags clear. 0xE0000000 sets bits 29 to 31 of the
// hell waypoints, which gives act4=none bit 29 to clear and two hidden bits to keep. The second
// item is gemmed for the refused Socketed edit.
const Bytes& Sample() {
  static const Bytes file = fixture::SaveFile()
                                .Vitals(fixture::Level, 4)
                                .With(Optional::StatPoints, 5)
                                .With(Optional::Experience, 1000)
                                .Dword(fixture::WaypointWord(2), 0xE0000000)
                                .Byte(fixture::ActAccess(1, 2), 0)
                                .Word(fixture::QuestPair(0, 0, 0), 0)
                                .Items({Item(1).At(Place::Inventory, 3, 1).Quantity(7), Item(2).Gemmed(true)})
                                .Build();
  return file;
}

struct WindowEdit {
  const char* Assignment;
  // What the window's handler does with the same text.
  std::function<void(CharacterRecord&)> Window;
  // What ApplyEdit returns for an accepted edit. Empty means it had nothing to say; the gold limit
  // is the one case here with a message.
  std::string Message = {};
};

class SetAsTheWindow : public testing::TestWithParam<WindowEdit> {};

TEST_P(SetAsTheWindow, GivesTheSameBytes) {
  CharacterRecord bySet = fixture::Read(Sample());
  CharacterRecord byWindow = fixture::Read(Sample());
  EXPECT_EQ(cli::ApplyEdit(bySet, GetParam().Assignment), GetParam().Message);
  GetParam().Window(byWindow);
  EXPECT_EQ(model::EncodeCharacterRecord(bySet), model::EncodeCharacterRecord(byWindow));
  // Two records that were both left alone would also be equal, so the result must differ from the
  // sample too. An edit added to the list has to ask for a value the sample does not already hold.
  EXPECT_NE(model::EncodeCharacterRecord(bySet), Sample()) << "the edit changed nothing";
}

using model::StatField;

// Names on the left stand for indexes from 0 on the right: nightmare act3 is (1, 2), and
// hellsForge of hell act4 is (2, 3, 2). Number texts are tried in the forms the window reads:
// `$10` is hexadecimal for 16, leading spaces are skipped, and experience takes a fraction. A
// single quest box is ORed into the flags already there, as 0x0001 for completed and 0x0008 for
// stage4, while `all` stores the whole set of managed bits.
std::vector<WindowEdit> Edits() {
  return {
      {"name=Conan", [](CharacterRecord& r) { model::SetCharacterName(r, "Conan"); }},
      {"difficultyAllowed=Nightmare", [](CharacterRecord& r) { model::SetDifficultyAllowed(r, 1); }},
      {"class=Barbarian", [](CharacterRecord& r) { model::SetClass(r, 4); }},
      {"charSelectLevel=-1", [](CharacterRecord& r) { model::SetStat(r, StatField::CharSelectLevel, -1); }},
      {"level=$10", [](CharacterRecord& r) { model::SetStat(r, StatField::Level, 16); }},
      {"strength=  25", [](CharacterRecord& r) { model::SetStat(r, StatField::Strength, 25); }},
      {"maxLife=200", [](CharacterRecord& r) { model::SetStat(r, StatField::MaxLife, 200); }},
      {"stamina=300", [](CharacterRecord& r) { model::SetStat(r, StatField::Stamina, 300); }},
      // 0 takes the stat points and the experience out of the file.
      {"statPoints=0", [](CharacterRecord& r) { model::SetStatPoints(r, 0); }},
      {"skillPoints=3", [](CharacterRecord& r) { model::SetSkillPoints(r, 3); }},
      {"experience=0", [](CharacterRecord& r) { model::SetExperience(r, 0); }},
      {"experience=12.9", [](CharacterRecord& r) { model::SetExperience(r, 12.9); }},
      {"gold.person=1000", [](CharacterRecord& r) { model::SetGold(r, model::GoldPlace::Person, 1000); }},
      // Above the limit for level 4: the limit is stored, with the window's message.
      {"gold.stash=2000000", [](CharacterRecord& r) { model::SetGold(r, model::GoldPlace::Stash, 2000000); },
       "Amount of gold can't be raised above max for your level or the game will zero it"},
      {"skills.jab=-1", [](CharacterRecord& r) { model::SetSkillLevel(r, 4, -1); }},
      {"acts.nightmare.act3=true", [](CharacterRecord& r) { model::SetActEnabled(r, 1, 2, true); }},
      {"acts.normal.act2=false", [](CharacterRecord& r) { model::SetActEnabled(r, 0, 1, false); }},
      // The nine boxes rewrite the act's bits; the hidden ones of act IV keep bits 30 and 31.
      {"waypoints.hell.act4.cityOfTheDamned=true",
       [](CharacterRecord& r) { model::SetWaypointBits(r, 2, 3, model::GetWaypointBits(r, 2, 3) | 0x02); }},
      {"waypoints.hell.act2=all", [](CharacterRecord& r) { model::SetWaypointBits(r, 2, 1, 0x1FF); }},
      {"waypoints.hell.act4=none",
       [](CharacterRecord& r) { model::SetWaypointBits(r, 2, 3, model::GetWaypointBits(r, 2, 3) & ~0x07u); }},
      {"quests.normal.act1.denOfEvil.completed=true",
       [](CharacterRecord& r) { model::SetQuestFlags(r, 0, 0, 0, model::GetQuestFlags(r, 0, 0, 0) | 0x0001); }},
      {"quests.hell.act4.hellsForge.stage4=true",
       [](CharacterRecord& r) { model::SetQuestFlags(r, 2, 3, 2, model::GetQuestFlags(r, 2, 3, 2) | 0x0008); }},
      {"quests.nightmare.act2.theSummoner=all",
       [](CharacterRecord& r) { model::SetQuestFlags(r, 1, 1, 4, model::ManagedQuestBits); }},
      {"items[0].quantity=200", [](CharacterRecord& r) { r.Items()[0]->SetQuantity(200); }},
      {"items[0].maxDurability=40", [](CharacterRecord& r) { r.Items()[0]->SetMaxDurability(40); }},
      {"items[0].identified=true", [](CharacterRecord& r) { r.Items()[0]->SetIdentified(true); }},
      {"items[0].socketed=true", [](CharacterRecord& r) { r.Items()[0]->SetSocketed(true); }},
  };
}

// GoogleTest wants unique names of letters, digits and underscores, so other characters become
// `_`: `level=$10` turns into `level__10`. Two assignments that differ only in punctuation would
// get the same name and clash.
INSTANTIATE_TEST_SUITE_P(Edits, SetAsTheWindow, testing::ValuesIn(Edits()), [](const auto& info) {
  std::string name = info.param.Assignment;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

struct RefusedEdit {
  const char* Assignment;
  std::string Message;
};

class RefusedEdits : public testing::TestWithParam<RefusedEdit> {};

// Refused as the window refuses, or because no window makes the edit; the
// record is left as it was.
TEST_P(RefusedEdits, ChangeNothing) {
  CharacterRecord record = fixture::Read(Sample());
  // Stays empty if nothing is thrown, and since no case expects an empty message, an edit that is
  // wrongly accepted fails the comparison below. Refusals come as two exception types, one from
  // the command line's own rules and one from the model's number conversion; both must leave the
  // record encoding to the sample's bytes.
  std::string message;
  try {
    cli::ApplyEdit(record, GetParam().Assignment);
  } catch (const cli::EditRefused& error) {
    message = error.what();
  } catch (const model::ConversionError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, GetParam().Message);
  EXPECT_EQ(model::EncodeCharacterRecord(record), Sample());
}

// Several cases sit next to an accepted edit above: a trailing space is refused where leading ones
// are not, -5 is refused for strength though charSelectLevel takes -1, and stamina stops at 32767
// where 300 was fine. A near miss such as `strenght` gets a suggestion, `might` does not. items[2]
// is the first index past the two items, and the bytes in the last case are the euro sign in
// UTF-8, which Latin-1 lacks. Without a naming function the cases go by their index.
INSTANTIATE_TEST_SUITE_P(
    Edits, RefusedEdits,
    testing::Values(
        RefusedEdit{"strength", "'strength' is not FIELD=VALUE"}, RefusedEdit{"strenght=5", "unknown field strenght (did you mean strength?)"},
        RefusedEdit{"gold.persn=5", "unknown field gold.persn (did you mean gold.person?)"},
        RefusedEdit{"might=5", "unknown field: might"},
        RefusedEdit{"strength=ten", "'ten' is not a valid integer value"},
        RefusedEdit{"strength=10 ", "'10 ' is not a valid integer value"},
        RefusedEdit{"experience=lots", "'lots' is not a valid floating point value"},
        RefusedEdit{"class=Druid", "'Druid' is not one of Amazon, Sorceress, Necro, Paladin, Barbarian"},
        RefusedEdit{"acts.hell.act2=yes", "expected true or false, not 'yes'"},
        RefusedEdit{"waypoints.hell.act2=some", "waypoints.hell.act2 is a group of check boxes: give all or none"},
        RefusedEdit{"skills.fireBolt=1", "no skill of this class is called 'fireBolt'"},
        RefusedEdit{"level=0", "level must be from 1 to 99; 0 does not fit"},
        RefusedEdit{"strength=-5", "strength must be from 0 to 2147483647; -5 does not fit"},
        RefusedEdit{"stamina=65535", "stamina must be from 0 to 32767; 65535 does not fit"},
        RefusedEdit{"name=", "The name '' has 0 characters; a name has 2 to 15."},
        RefusedEdit{"name=Ab1", "The name 'Ab1' holds '1'; a name holds letters and at most one '-' or '_'."},
        RefusedEdit{"items[0].quantity=-1", "quantity must be from 0 to 255; -1 does not fit"},
        RefusedEdit{"itemCount=3", "itemCount is not edited in the windows"},
        RefusedEdit{"items[0].quantity=256", "Max quantity is 255"},
        RefusedEdit{"items[0].durability=300", "Max durability is 255"},
        RefusedEdit{"items[0].place=inventory:0,0", "items[0].place is not edited in the windows"},
        RefusedEdit{"items[1].socketed=true", "a gemmed item's Socketed flag cannot be changed"},
        RefusedEdit{"items[2].quantity=1", "there is no items[2]: the save holds 2 item records"},
        RefusedEdit{"name=\xe2\x82\xac", "'\xe2\x82\xac' has characters a save cannot hold (Latin-1 only)"}));

}  // namespace
