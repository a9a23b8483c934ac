/*
 * Carries a version-96 save into the JSON document and back through a table with an entry for each
 * path. Read takes a value out of the record, Check refuses or evens out a value from a document,
 * Store writes it, and Edit applies the text of a `set`. Store relies on Check having passed the
 * value: it unwraps optionals and indexes lists without testing them again. The functions hold
 * their stat, index or difficulty by copy, so they outlive the builder that made them.
 */
#include "V96Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Hex.h"
#include "Latin1.h"
#include "Names.h"
#include "model/NumberText.h"
#include "model/V96Edits.h"
#include "model/V96Points.h"

namespace cli {
namespace {

using model::V96Record;
namespace v96 = model::v96;
using R = V96Record;

// The whole numbers `set` takes: decimal digits with an optional sign.
std::int64_t WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number followed by other text parses without an error: "12x" gives 12 and stops at the x, so
  // the end is tested too. A number beyond 64 bits comes back as an error, and so do leading
  // spaces and a plus sign.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw model::ConversionError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

template <typename Edit>
std::function<std::string(R&, std::string_view)> WholeNumberEdit(Edit edit) {
  return [edit](R& record, std::string_view text) {
    edit(record, WholeNumber(text));
    return std::string();
  };
}

V96Field NameField() {
  V96Field field;
  field.Path = "name";
  field.Read = [](const R& record) { return Json(Utf8FromLatin1(v96::Name(record))); };
  // The conversion here is only a test: the value goes back as UTF-8, and Store converts it again.
  field.Check = [](const Json& value, const std::string& path) {
    const auto latin1 = Latin1FromUtf8(StringAt(value, path));
    if (!latin1) throw DocumentError::Value(path, "has characters a save cannot hold (Latin-1 only)");
    if (latin1->find('\0') != std::string::npos) throw DocumentError::Value(path, "a name cannot hold a zero character");
    // Counted after the conversion, so "é" is one byte here although it takes two in UTF-8.
    if (latin1->size() > v96::Header::Name.Size) throw DocumentError::Value(path, "longer than the 16 bytes of the name field");
    return value;
  };
  // As a file may hold it: empty, or all 16 bytes without a zero after them.
  field.Store = [](R& record, const Json& value) {
    const std::string latin1 = *Latin1FromUtf8(value.get<std::string>());
    const auto at = record.Header.begin() + static_cast<std::ptrdiff_t>(v96::Header::Name.Offset);
    // The whole field is cleared first; without that, the end of a longer name would stay behind a
    // shorter one.
    std::fill_n(at, v96::Header::Name.Size, 0);
    std::copy(latin1.begin(), latin1.end(), at);
  };
  field.Edit = [](R& record, std::string_view text) {
    const auto latin1 = Latin1FromUtf8(text);
    if (!latin1) throw EditRefused("'" + std::string(text) + "' has characters a save cannot hold (Latin-1 only)");
    v96::SetName(record, *latin1);
    return std::string();
  };
  return field;
}

// The match is exact, case included. An unknown name gives nothing, which Check and Edit turn into
// a refusal.
std::optional<int> V96ClassByName(std::string_view name) {
  for (int index = 0; index < v96::ClassCount; ++index)
    if (v96::ClassName(index) == name) return index;
  return std::nullopt;
}

std::string ClassChoices() {
  std::string choices;
  for (int index = 0; index < v96::ClassCount; ++index)
    choices += (index == 0 ? "" : ", ") + std::string(v96::ClassName(index));
  return choices;
}

// A class of the seven by its name; any other byte by its number.
Json ClassValue(int classId) {
  const std::string_view name = v96::ClassName(classId);
  return name.empty() ? Json(classId) : Json(std::string(name));
}

V96Field ClassField() {
  V96Field field;
  field.Path = "class";
  field.Read = [](const R& record) { return ClassValue(record.Get(v96::Header::Class)); };
  field.Check = [](const Json& value, const std::string& path) {
    // A number that stands for a class becomes its name here, so both spellings reach Store as the
    // same value; a byte without a name stays a number.
    if (!value.is_string()) return ClassValue(static_cast<int>(IntegerAt(value, path, 0, UINT8_MAX)));
    if (!V96ClassByName(value.get<std::string>()))
      throw DocumentError::Value(path, "expected one of " + ClassChoices() + ", or a number");
    return value;
  };
  field.Store = [](R& record, const Json& value) {
    // Check has left either a known name or a number from 0 to 255, so the unwrapping and the cast
    // below lose nothing.
    const int index = value.is_string() ? *V96ClassByName(value.get<std::string>()) : value.get<int>();
    record.Set(v96::Header::Class, static_cast<std::uint8_t>(index));
  };
  field.Edit = [](R& record, std::string_view text) {
    const auto index = V96ClassByName(text);
    if (!index) throw EditRefused("'" + std::string(text) + "' is not one of " + ClassChoices());
    v96::SetClass(record, *index);
    return std::string();
  };
  return field;
}

// Stored as the bit stands; `set` goes through the edit, which keeps an
// expansion class's bit.
V96Field StatusField(std::string path, v96::Status bit, int bitIndex) {
  V96Field field = BooleanField<R>(
      std::move(path), [bit](const R& record) { return v96::GetStatus(record, bit); },
      [bitIndex](R& record, bool on) {
        // Only this bit changes: with bitIndex 2 the mask is 0x04, and a status of 0x24 switched
        // off becomes 0x20.
        const auto mask = static_cast<std::uint8_t>(1u << bitIndex);
        const std::uint8_t status = record.Get(v96::Header::Status);
        record.Set(v96::Header::Status, static_cast<std::uint8_t>(on ? status | mask : status & ~mask));
      });
  field.Edit = [bit](R& record, std::string_view text) {
    // Only the two exact words are taken; without this test "1" or "True" would count as false in
    // the comparison below.
    if (text != "true" && text != "false") throw EditRefused("expected true or false, not '" + std::string(text) + "'");
    v96::SetStatus(record, bit, text == "true");
    return std::string();
  };
  return field;
}

// The upper limit is the largest value T can hold, 255 for a one-byte field, so a value within the
// limits survives the cast.
template <typename T>
V96Field HeaderNumber(std::string path, v96::Field<T> at) {
  return IntegerField<R>(
      std::move(path), 0, std::numeric_limits<T>::max(), [at](const R& record) { return record.Get(at); },
      [at](R& record, std::int64_t value) { record.Set(at, static_cast<T>(value)); });
}

void StoreStat(R& record, v96::Stat stat, std::uint32_t value) { record.Stats[static_cast<std::size_t>(stat)] = value; }

// A stat as the file holds it, any value of its width; `set` goes through the model's edit.
V96Field StatField(v96::Stat stat) {
  const std::string path(v96::Info(stat).Name);
  V96Field field = IntegerField<R>(
      path, 0, v96::MaxValue(stat), [stat](const R& record) { return record.Get(stat); },
      [stat](R& record, std::int64_t value) { StoreStat(record, stat, static_cast<std::uint32_t>(value)); });
  field.Edit = [stat](R& record, std::string_view text) {
    v96::SetStat(record, stat, WholeNumber(text));
    // Worked out from the stats after the edit, whichever stat was set, so an edit of strength can
    // bring up the gold warning too.
    return v96::GoldOnPersonWarning(record.Stats).value_or("");
  };
  return field;
}

// Points with their 1/256 steps as an exact decimal: a whole number where there is no fraction.
Json PointsValue(std::uint32_t steps) {
  // 2560 steps give the integer 10, and 2624 give 10.25. Dividing by 256 is exact in a double, so
  // no step is lost on the way out.
  if (steps % v96::StepsPerPoint == 0) return Json(steps / v96::StepsPerPoint);
  return Json(static_cast<double>(steps) / v96::StepsPerPoint);
}

V96Field PointsField(v96::Stat stat) {
  V96Field field;
  field.Path = std::string(v96::Info(stat).Name);
  field.Read = [stat](const R& record) { return PointsValue(record.Get(stat)); };
  field.Check = [stat](const Json& value, const std::string& path) {
    const std::uint32_t max = v96::MaxValue(stat);
    const std::string range = "expected a number of points from 0 to " + v96::PointsText(max) + " in steps of 1/256";
    if (!value.is_number()) throw DocumentError::Value(path, range);
    // 10.25 points make 2624 steps and pass; 10.3 make 2636.8 and are refused, as no whole step
    // holds them.
    const double steps = value.get<double>() * v96::StepsPerPoint;
    // The range is a negated test so that a NaN, for which both comparisons are false, is refused
    // as well.
    if (!(steps >= 0 && steps <= max) || std::floor(steps) != steps) throw DocumentError::Value(path, range);
    // Rebuilt from the steps, so 10.0 and 10 come out as the same JSON integer.
    return PointsValue(static_cast<std::uint32_t>(steps));
  };
  field.Store = [stat](R& record, const Json& value) {
    StoreStat(record, stat, static_cast<std::uint32_t>(value.get<double>() * v96::StepsPerPoint));
  };
  field.Edit = [stat](R& record, std::string_view text) {
    v96::SetStat(record, stat, v96::ParsePointsText(v96::Info(stat).Name, text, v96::MaxValue(stat)));
    return std::string();
  };
  return field;
}

// Read, Check and Store are those of a plain stat. Only the edit differs: `set` calls SetLevel,
// while a document's level is stored on its own and leaves the other fields to their own values.
V96Field LevelField() {
  V96Field field = StatField(v96::Stat::Level);
  field.Edit = WholeNumberEdit([](R& record, std::int64_t level) { v96::SetLevel(record, level); });
  return field;
}

// The six stats kept in 1/256 steps go through PointsField, the other ten through StatField, the
// level with its own edit. The order of the calls is the order of the dump.
void AddStats(std::vector<V96Field>& fields) {
  using S = v96::Stat;
  fields.push_back(LevelField());
  for (S stat : {S::Strength, S::Energy, S::Dexterity, S::Vitality}) fields.push_back(StatField(stat));
  for (S stat : {S::Life, S::MaxLife, S::Mana, S::MaxMana, S::Stamina, S::MaxStamina}) fields.push_back(PointsField(stat));
  for (S stat : {S::StatPoints, S::SkillPoints, S::Experience, S::GoldOnPerson, S::GoldInStash})
    fields.push_back(StatField(stat));
}

void AddSkills(std::vector<V96Field>& fields) {
  for (int skill = 0; skill < static_cast<int>(v96::SkillCount); ++skill) {
    V96Field field = IntegerField<R>(
        JoinPath("skills", std::to_string(skill)), 0, UINT8_MAX,
        [skill](const R& record) { return record.Skills[static_cast<std::size_t>(skill)]; },
        [skill](R& record, std::int64_t value) { v96::SetSkillLevel(record, skill, value); });
    field.Edit = WholeNumberEdit([skill](R& record, std::int64_t level) { v96::SetSkillLevel(record, skill, level); });
    fields.push_back(std::move(field));
  }
}

// An act's waypoints as a list of booleans; `set` takes all or none.
V96Field ActWaypointsField(int difficulty, int act) {
  const int first = FirstWaypointOfAct(act);
  const int count = v96::WaypointsPerAct[static_cast<std::size_t>(act)];
  V96Field field;
  field.Path = V96WaypointPath(difficulty, act);
  field.Read = [=](const R& record) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(v96::GetWaypoint(record, difficulty, first + i));
    return list;
  };
  field.Check = [=](const Json& value, const std::string& path) {
    // The length must match exactly, because Store reads count elements without looking at the
    // size.
    if (!value.is_array() || value.size() != static_cast<std::size_t>(count))
      throw DocumentError::Value(path, "expected a list of " + std::to_string(count) + " booleans");
    for (std::size_t i = 0; i < value.size(); ++i) BooleanAt(value[i], IndexPath(path, i));
    return value;
  };
  field.Store = [=](R& record, const Json& value) {
    for (int i = 0; i < count; ++i) v96::SetWaypoint(record, difficulty, first + i, value[static_cast<std::size_t>(i)].get<bool>());
  };
  field.Edit = [=](R& record, std::string_view text) {
    // The word is tested before the first waypoint is touched, so a refused edit leaves the record
    // as it was.
    if (text != "all" && text != "none")
      throw EditRefused(V96WaypointPath(difficulty, act) + " is a group of waypoints: give all or none");
    for (int i = 0; i < count; ++i) v96::SetWaypoint(record, difficulty, first + i, text == "all");
    return std::string();
  };
  return field;
}

void AddWaypoints(std::vector<V96Field>& fields) {
  for (int difficulty = 0; difficulty < v96::DifficultyCount; ++difficulty)
    for (int act = 0; act < v96::ActCount; ++act) fields.push_back(ActWaypointsField(difficulty, act));
}

// A difficulty's quest block as 48 words of four hex digits, lowest byte last as a number reads.
V96Field QuestWordsField(int difficulty) {
  V96Field field;
  field.Path = JoinPath("quests", DifficultyKey(difficulty));
  field.Read = [=](const R& record) {
    Json words = Json::array();
    for (std::size_t word = 0; word < v96::QuestWordCount; ++word) {
      const std::uint16_t value = v96::QuestWord(record, difficulty, word);
      // The high byte goes first, so the word 0x1234 is written "1234".
      const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
      words.push_back(ToHex(bytes));
    }
    return words;
  };
  field.Check = [](const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != v96::QuestWordCount)
      throw DocumentError::Value(path, "expected a list of 48 words of four hex digits");
    for (std::size_t i = 0; i < value.size(); ++i) {
      const auto bytes = FromHex(StringAt(value[i], IndexPath(path, i)));
      // The size test refuses text that is good hex but of another length, such as "12" with its
      // one byte.
      if (!bytes || bytes->size() != 2) throw DocumentError::Value(IndexPath(path, i), "expected four hex digits");
    }
    return value;
  };
  field.Store = [=](R& record, const Json& value) {
    for (std::size_t word = 0; word < v96::QuestWordCount; ++word) {
      const auto bytes = *FromHex(value[word].get<std::string>());
      // The bytes 0x12 and 0x34 join to 0x1234, the reverse of Read. The two-argument QuestWord
      // names the word's place in the header; the one that takes the record gives its value.
      record.Set(v96::QuestWord(difficulty, word), static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]));
    }
  };
  return field;
}

void AddMercenary(std::vector<V96Field>& fields) {
  namespace H = v96::Header;
  fields.push_back(HeaderNumber("mercenary.dead", H::MercenaryDead));
  fields.push_back(HeaderNumber("mercenary.seed", H::MercenarySeed));
  fields.push_back(HeaderNumber("mercenary.nameIndex", H::MercenaryNameIndex));
  fields.push_back(HeaderNumber("mercenary.type", H::MercenaryType));
  fields.push_back(HeaderNumber("mercenary.experience", H::MercenaryExperience));
}

// The count after the tail's first tag; the tail itself is laid before the fields.
V96Field ItemCountField() {
  return IntegerField<R>(
      "itemCount", 0, UINT16_MAX, [](const R& record) { return model::V96ItemCount(record); },
      [](R& record, std::int64_t value) {
        // A tail too short for the tag and the two-byte count is lengthened with zeros, or the
        // count would be written past its end. A longer tail keeps its size and its other bytes.
        if (record.Tail.size() < v96::ItemsTag.size() + 2) record.Tail.resize(v96::ItemsTag.size() + 2);
        model::StoreLE<std::uint16_t>(record.Tail, v96::ItemsTag.size(), static_cast<std::uint16_t>(value));
      });
}

std::vector<V96Field> MakeFields() {
  std::vector<V96Field> fields;
  fields.push_back(NameField());
  fields.push_back(ClassField());
  fields.push_back(StatusField("status.hardcore", v96::Status::Hardcore, v96::StatusBit::Hardcore));
  fields.push_back(StatusField("status.died", v96::Status::Died, v96::StatusBit::Died));
  fields.push_back(StatusField("status.expansion", v96::Status::Expansion, v96::StatusBit::Expansion));
  V96Field progression = HeaderNumber("progression", v96::Header::Progression);
  progression.Edit = WholeNumberEdit([](R& record, std::int64_t value) { v96::SetProgression(record, value); });
  fields.push_back(std::move(progression));
  fields.push_back(HeaderNumber("charSelectLevel", v96::Header::SelectLevel));
  AddStats(fields);
  AddSkills(fields);
  AddWaypoints(fields);
  for (int difficulty = 0; difficulty < v96::DifficultyCount; ++difficulty) fields.push_back(QuestWordsField(difficulty));
  AddMercenary(fields);
  fields.push_back(ItemCountField());
  return fields;
}

}  // namespace

const std::vector<V96Field>& V96Fields() {
  // Built on the first call and kept until the program ends, so the reference stays good and
  // callers share one list.
  static const std::vector<V96Field> fields = MakeFields();
  return fields;
}

std::string V96WaypointPath(int difficulty, int act) {
  return JoinPath(JoinPath("waypoints", DifficultyKey(difficulty)), ActKey(act));
}

int FirstWaypointOfAct(int act) {
  // Waypoints are numbered through the whole difficulty, so an act begins after the counts of the
  // acts before it: act 0 at 0, act 2 after those of acts 0 and 1.
  int first = 0;
  for (int before = 0; before < act; ++before) first += v96::WaypointsPerAct[static_cast<std::size_t>(before)];
  return first;
}

}  // namespace cli
