/*
 * Builds the tables of named fields through which a document or a typed edit reads and changes a
 * character record. Read gives a field's JSON value, Check validates a document's value and
 * returns the form to keep, Store writes a checked value, and Edit takes text and returns a
 * message, empty when there is nothing to report. Store relies on Check having run first.
 * RecordFields holds one table per listed class and one for other classes, because the skill keys
 * depend on the class; all are built on first use and then shared.
 */
#include "RecordFields.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>

#include "Latin1.h"
#include "Names.h"
#include "model/ActsWaypoints.h"
#include "model/Attributes.h"
#include "model/Identity.h"
#include "model/NumberText.h"
#include "model/Quests.h"
#include "model/Skills.h"

namespace cli {
namespace {

using model::CharacterRecord;
using R = CharacterRecord;

constexpr std::int64_t Int32Min = INT32_MIN;
constexpr std::int64_t Int32Max = INT32_MAX;

// The windows convert an edit's text with ParseIntegerText, which throws
// model::ConversionError with the window's message for text it rejects.
std::function<std::string(R&, std::string_view)> IntegerEdit(std::function<std::string(R&, std::int32_t)> edit) {
  // The edit is captured by value, since the returned function is called long after this one has
  // ended.
  return [edit](R& record, std::string_view text) { return edit(record, model::ParseIntegerText(text)); };
}

// The counterpart of the name's Check for typed text: an edit has no document path to report, so
// it throws EditRefused instead of DocumentError.
std::string Latin1Name(std::string_view text) {
  const auto latin1 = Latin1FromUtf8(text);
  if (!latin1) throw EditRefused("'" + std::string(text) + "' has characters a save cannot hold (Latin-1 only)");
  return *latin1;
}

// The checked value stays UTF-8, as in the document, and Store converts it again. Lengths are
// measured after conversion: an accented letter such as é is two bytes in UTF-8 but takes one of
// the 16 in the save.
RecordField NameField() {
  RecordField field;
  field.Path = "name";
  field.Read = [](const R& record) { return Json(Utf8FromLatin1(model::CharacterName(record))); };
  field.Check = [](const Json& value, const std::string& path) {
    const std::string& text = StringAt(value, path);
    const auto latin1 = Latin1FromUtf8(text);
    if (!latin1) throw DocumentError::Value(path, "has characters a save cannot hold (Latin-1 only)");
    // The name ends at its first zero byte, so one inside the text would cut off what follows when
    // the record is read back.
    if (latin1->find('\0') != std::string::npos)
      throw DocumentError::Value(path, "a name cannot hold a zero character");
    if (latin1->size() > model::Header::CharacterNameSize)
      throw DocumentError::Value(path, "longer than the 16 characters of the name field");
    return Json(text);
  };
  field.Store = [](R& record, const Json& value) {
    // The conversion is dereferenced without a test because Check has already accepted this text.
    const std::string latin1 = *Latin1FromUtf8(value.get<std::string>());
    // Only a file can hold a name of all 16 bytes, with no zero byte after it.
    if (latin1.size() <= model::MaxNameLength) return model::SetCharacterName(record, latin1);
    // Written straight into the header, as the name is too long for SetCharacterName. Check's
    // limit of 16 keeps the copy inside the name field.
    std::copy(latin1.begin(), latin1.end(), record.Header.begin() + model::Header::CharacterNameOffset);
  };
  field.Edit = [](R& record, std::string_view text) {
    model::SetCharacterName(record, Latin1Name(text));
    return std::string();
  };
  return field;
}

// One of the names a drop-down list of the windows offers.
std::function<Json(const Json&, const std::string&)> ChoiceCheck(std::optional<int> (*byName)(std::string_view),
                                                                 std::string choices) {
  // Both captures are copies, so the check does not depend on the caller's arguments. It returns
  // the value as it was written, and Store looks the name up again.
  return [byName, choices](const Json& value, const std::string& path) {
    if (!byName(StringAt(value, path))) throw DocumentError::Value(path, "expected one of " + choices);
    return value;
  };
}

// Gives the index of the typed name, or throws EditRefused with the list of choices.
int ChoiceEdit(std::optional<int> (*byName)(std::string_view), std::string_view text, const std::string& choices) {
  const auto index = byName(text);
  if (!index) throw EditRefused("'" + std::string(text) + "' is not one of " + choices);
  return *index;
}

// These strings are built at program start, so the field tables must not be asked for from the
// initialiser of a static object in another source file, which may run earlier.
const std::string DifficultyChoices = "Normal, Nightmare, Hell";
const std::string ClassChoices = "Amazon, Sorceress, Necro, Paladin, Barbarian";

RecordField DifficultyField() {
  RecordField field;
  field.Path = "difficultyAllowed";
  field.Read = [](const R& record) {
    return Json(std::string(model::DifficultyName(model::DifficultyAllowed(record))));
  };
  field.Check = ChoiceCheck(DifficultyByName, DifficultyChoices);
  field.Store = [](R& record, const Json& value) {
    // Check has already found this name in the list, so the lookup has a value.
    model::SetDifficultyAllowed(record, *DifficultyByName(value.get<std::string>()));
  };
  field.Edit = [](R& record, std::string_view text) {
    model::SetDifficultyAllowed(record, ChoiceEdit(DifficultyByName, text, DifficultyChoices));
    return std::string();
  };
  return field;
}

// A class of the list by its name; any other ClassId a file holds by its number.
Json ClassValue(std::uint16_t classId) {
  // An empty name marks a class outside the list, and the number then keeps the file's value
  // intact through a dump and a build.
  const std::string_view name = model::ClassName(classId);
  return name.empty() ? Json(classId) : Json(std::string(name));
}

// Document and edit differ here: a document may give any 16-bit class number, while an edit
// accepts only the listed names. Store writes ClassId directly, whereas Edit goes through
// SetClass.
RecordField MakeClassField() {
  RecordField field;
  field.Path = "class";
  field.Read = [](const R& record) { return ClassValue(record.Get(model::Header::ClassId)); };
  field.Check = [](const Json& value, const std::string& path) {
    if (value.is_string()) {
      const auto index = ClassByName(value.get<std::string>());
      if (!index) throw DocumentError::Value(path, "expected one of " + ClassChoices + ", or a number");
      return value;
    }
    // A number that belongs to a listed class is turned into its name, so a checked value is a
    // number only for classes outside the list.
    return ClassValue(static_cast<std::uint16_t>(IntegerAt(value, path, 0, UINT16_MAX)));
  };
  field.Store = [](R& record, const Json& value) {
    record.Set(model::Header::ClassId, static_cast<std::uint16_t>(ClassIdOf(value)));
  };
  field.Edit = [](R& record, std::string_view text) {
    model::SetClass(record, ChoiceEdit(ClassByName, text, ClassChoices));
    return std::string();
  };
  return field;
}

// The limits apply to a document's value and must lie within 32 bits, because Store narrows to
// int32. Edit does not apply them: it hands the parsed number to SetStat as it is.
RecordField StatValueField(std::string path, model::StatField stat, std::int64_t min, std::int64_t max) {
  RecordField field = IntegerField<R>(
      std::move(path), min, max, [stat](const R& record) { return model::GetStat(record, stat); },
      [stat](R& record, std::int64_t value) { model::SetStat(record, stat, static_cast<std::int32_t>(value)); });
  field.Edit = IntegerEdit([stat](R& record, std::int32_t value) {
    model::SetStat(record, stat, value);
    return std::string();
  });
  return field;
}

// An optional field: null when absent. Storing a value makes it present as it
// stands, 0 and negative values included, as a file may hold them.
template <typename T>
RecordField OptionalField(std::string path, T R::*value, bool R::*present) {
  // The limits come from the member's own type, so a checked value survives the cast back to T in
  // Store.
  constexpr std::int64_t min = std::numeric_limits<T>::min();
  constexpr std::int64_t max = std::numeric_limits<T>::max();
  RecordField field;
  field.Path = std::move(path);
  field.Read = [value, present](const R& record) { return record.*present ? Json(record.*value) : Json(nullptr); };
  field.Check = [](const Json& checked, const std::string& at) {
    return checked.is_null() ? checked : Json(IntegerAt(checked, at, min, max));
  };
  field.Store = [value, present](R& record, const Json& checked) {
    // Null clears the presence boolean and zeroes the value, so no old number stays behind an
    // absent field. SyncStatFlags runs last because it has to see the new boolean; the header's
    // StatFlags would otherwise disagree with the record.
    record.*present = !checked.is_null();
    record.*value = checked.is_null() ? T{0} : static_cast<T>(checked.get<std::int64_t>());
    model::SyncStatFlags(record);
  };
  return field;
}

// A document's amount is stored as it stands through OptionalField. Only an edit goes through
// SetGold, and when that reports a limit the user gets the text as a message, not as an exception.
RecordField GoldField(std::string path, std::int32_t R::*value, bool R::*present, model::GoldPlace place) {
  RecordField field = OptionalField(std::move(path), value, present);
  field.Edit = IntegerEdit([place](R& record, std::int32_t gold) {
    if (!model::SetGold(record, place, gold).Limited) return std::string();
    return std::string("Amount of gold can't be raised above max for your level or the game will zero it");
  });
  return field;
}

// OptionalField supplies no Edit, so each field gets its own here before it joins the table. The
// edits call the model's setters, while Store writes the members directly.
void AddPointsAndExperience(std::vector<RecordField>& fields) {
  RecordField stat = OptionalField("statPoints", &R::StatPoints, &R::HasStatPoints);
  stat.Edit = IntegerEdit([](R& record, std::int32_t value) {
    model::SetStatPoints(record, value);
    return std::string();
  });
  RecordField skill = OptionalField("skillPoints", &R::SkillPoints, &R::HasSkillPoints);
  skill.Edit = IntegerEdit([](R& record, std::int32_t value) {
    model::SetSkillPoints(record, value);
    return std::string();
  });
  RecordField experience = OptionalField("experience", &R::Experience, &R::HasExperience);
  // The window converts the experience as a real number.
  experience.Edit = [](R& record, std::string_view text) {
    model::SetExperience(record, model::ParseRealText(text, '.'));
    return std::string();
  };
  fields.push_back(std::move(stat));
  fields.push_back(std::move(skill));
  fields.push_back(std::move(experience));
  fields.push_back(GoldField("gold.person", &R::GoldOnPerson, &R::HasGoldOnPerson, model::GoldPlace::Person));
  fields.push_back(GoldField("gold.stash", &R::GoldInStash, &R::HasGoldInStash, model::GoldPlace::Stash));
}

// The class decides only the key in the path; the level is read and written by the skill's index,
// whatever the class. A document may hold 0 to 255, while an edit passes the parsed number to
// SetSkillLevel without that check.
void AddSkills(std::vector<RecordField>& fields, int classId) {
  for (int skill = 0; skill < static_cast<int>(model::SkillCount); ++skill) {
    RecordField field = IntegerField<R>(
        JoinPath("skills", SkillKey(classId, skill)), 0, UINT8_MAX,
        [skill](const R& record) { return model::GetSkillLevel(record, skill); },
        [skill](R& record, std::int64_t value) {
          model::SetSkillLevel(record, skill, static_cast<std::int32_t>(value));
        });
    field.Edit = IntegerEdit([skill](R& record, std::int32_t value) {
      model::SetSkillLevel(record, skill, value);
      return std::string();
    });
    fields.push_back(std::move(field));
  }
}

// Both indexes start at 0: section "acts", difficulty 0 and act 1 give "acts.normal.act2".
std::string ActPath(std::string_view section, int difficulty, int act) {
  return std::string(section) + "." + DifficultyKey(difficulty) + "." + ActKey(act);
}

void AddActs(std::vector<RecordField>& fields) {
  for (int difficulty = 0; difficulty < model::DifficultyCount; ++difficulty)
    for (int act = 0; act < model::ActCount; ++act) {
      RecordField field = BooleanField<R>(
          ActPath("acts", difficulty, act),
          [=](const R& record) { return model::IsActEnabled(record, difficulty, act); },
          [=](R& record, bool enabled) { model::SetActEnabled(record, difficulty, act, enabled); });
      // The first act can be read like the others, but its field carries the reason why it cannot
      // be stored. The raw section keeps its access byte, which HeaderOwnership reports as
      // unowned.
      if (act == 0) field.Unstorable = "act I is always enabled";
      fields.push_back(std::move(field));
    }
}

// A waypoint box rewrites the act's bits from all its boxes; every box but
// the clicked one shows the bit as it is.
void AddWaypoints(std::vector<RecordField>& fields) {
  for (int difficulty = 0; difficulty < model::DifficultyCount; ++difficulty)
    for (int act = 0; act < model::ActCount; ++act)
      for (int waypoint = 0; waypoint < model::WaypointCount(act); ++waypoint) {
        // The bit is counted within the act, not within the whole waypoint word: waypoint 3 is 8
        // in every act. The lambdas copy it along with the loop variables, which are gone by the
        // time they run.
        const std::uint32_t bit = 1u << waypoint;
        fields.push_back(BooleanField<R>(
            JoinPath(ActPath("waypoints", difficulty, act), CamelCase(model::WaypointName(act, waypoint))),
            [=](const R& record) { return (model::GetWaypointBits(record, difficulty, act) & bit) != 0; },
            [=](R& record, bool on) {
              // The act's bits are read afresh at each store, so fields stored one after another
              // add up. With bits 5, turning on waypoint 3 writes 13, and turning it off writes 5
              // again.
              const std::uint32_t bits = model::GetWaypointBits(record, difficulty, act);
              model::SetWaypointBits(record, difficulty, act, on ? bits | bit : bits & ~bit);
            }));
      }
}

// Key is the last part of the path, and Bit is a bit number that still has to be shifted into a
// mask.
struct QuestFlag {
  std::string_view Key;
  int Bit;
};

// In the order the window shows the boxes.
constexpr std::array<QuestFlag, 11> QuestFlags = {{
    {"started", model::QuestBit::Started},
    {"completed", model::QuestBit::CompletionFlag1},
    {"completed2", model::QuestBit::CompletionFlag2},
    {"returnForReward", model::QuestBit::Reward},
    {"stage1", model::QuestBit::Stage1},
    {"stage2", model::QuestBit::Stage2},
    {"stage3", model::QuestBit::Stage3},
    {"stage4", model::QuestBit::Stage4},
    {"stage5", model::QuestBit::Stage5},
    {"stage6", model::QuestBit::Stage6},
    {"completedMultiplayer", model::QuestBit::MultiplayerDone},
}};

// Every quest gets one boolean field per entry of QuestFlags, so an entry added there appears
// under all quests. OwnedBits.cpp takes its quest mask from ManagedQuestBits, which must cover the
// same bits for the raw section to match.
void AddQuests(std::vector<RecordField>& fields) {
  for (int difficulty = 0; difficulty < model::DifficultyCount; ++difficulty)
    for (int act = 0; act < model::ActCount; ++act)
      for (int quest = 0; quest < model::QuestCount(act); ++quest) {
        // In the first act on normal, a quest named "Den of Evil" gives
        // "quests.normal.act1.denOfEvil", and the flag's key follows after another dot.
        const std::string questPath =
            JoinPath(ActPath("quests", difficulty, act), CamelCase(model::QuestName(act, quest)));
        for (const QuestFlag& flag : QuestFlags) {
          const auto bit = static_cast<std::uint16_t>(1u << flag.Bit);
          fields.push_back(BooleanField<R>(
              JoinPath(questPath, flag.Key),
              [=](const R& record) { return (model::GetQuestFlags(record, difficulty, act, quest) & bit) != 0; },
              [=](R& record, bool on) {
                const std::uint16_t flags = model::GetQuestFlags(record, difficulty, act, quest);
                // Only this flag's bit changes; the quest's other bits are written back as read.
                // The operators widen to int, hence the cast back to 16 bits.
                model::SetQuestFlags(record, difficulty, act, quest,
                                     static_cast<std::uint16_t>(on ? flags | bit : flags & ~bit));
              }));
        }
      }
}

// The order of the calls is the order of the table. The limits follow the width of the stored
// number: two bytes for charSelectLevel and the stamina pair, four for the other stats.
std::vector<RecordField> MakeRecordFields(int classId) {
  using model::StatField;
  std::vector<RecordField> fields;
  fields.push_back(NameField());
  fields.push_back(DifficultyField());
  fields.push_back(MakeClassField());
  fields.push_back(StatValueField("charSelectLevel", StatField::CharSelectLevel, 0, UINT16_MAX));
  fields.push_back(StatValueField("level", StatField::Level, Int32Min, Int32Max));
  fields.push_back(StatValueField("strength", StatField::Strength, Int32Min, Int32Max));
  fields.push_back(StatValueField("energy", StatField::Energy, Int32Min, Int32Max));
  fields.push_back(StatValueField("dexterity", StatField::Dexterity, Int32Min, Int32Max));
  fields.push_back(StatValueField("vitality", StatField::Vitality, Int32Min, Int32Max));
  fields.push_back(StatValueField("life", StatField::Life, Int32Min, Int32Max));
  fields.push_back(StatValueField("maxLife", StatField::MaxLife, Int32Min, Int32Max));
  fields.push_back(StatValueField("mana", StatField::Mana, Int32Min, Int32Max));
  fields.push_back(StatValueField("maxMana", StatField::MaxMana, Int32Min, Int32Max));
  fields.push_back(StatValueField("stamina", StatField::Stamina, INT16_MIN, INT16_MAX));
  fields.push_back(StatValueField("maxStamina", StatField::MaxStamina, INT16_MIN, INT16_MAX));
  AddPointsAndExperience(fields);
  AddSkills(fields, classId);
  AddActs(fields);
  AddWaypoints(fields);
  AddQuests(fields);
  // Storing the count sets only the number and neither adds nor removes items, so it can differ
  // from the length of the item list.
  fields.push_back(IntegerField<R>(
      "itemCount", 0, UINT16_MAX, [](const R& record) { return record.ItemCount; },
      [](R& record, std::int64_t value) { record.ItemCount = static_cast<std::uint16_t>(value); }));
  return fields;
}

// Classes outside the list share one table, whose skill keys are numbers.
constexpr int TableCount = model::ClassCount + 1;

}  // namespace

// All tables are made together on the first call; callers on other threads wait for it, and if it
// throws, the next call starts again. The references handed out stay valid because the tables do
// not change afterwards.
const std::vector<RecordField>& RecordFields(int classId) {
  static std::array<std::vector<RecordField>, TableCount> tables;
  static std::once_flag made;
  std::call_once(made, [] {
    for (int table = 0; table < TableCount; ++table) tables[static_cast<std::size_t>(table)] = MakeRecordFields(table);
  });
  // Class numbers such as -1 or 700 go to the last table. It was built with ClassCount as its
  // class, which is itself outside the list, so its skill keys are numbers.
  const int table = classId >= 0 && classId < model::ClassCount ? classId : model::ClassCount;
  return tables[static_cast<std::size_t>(table)];
}

// The class field on its own, available without a class number, which choosing a table would
// already require.
const RecordField& ClassField() {
  static const RecordField field = MakeClassField();
  return field;
}

// Expects a value that the class field's Check or Read returned: an unlisted name would leave
// nothing to dereference.
int ClassIdOf(const Json& checkedClass) {
  return checkedClass.is_string() ? *ClassByName(checkedClass.get<std::string>()) : checkedClass.get<int>();
}

}  // namespace cli
