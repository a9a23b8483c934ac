/*
 * Builds the table that ties each document path to functions that read, check, store and edit one
 * value of a later-release image. Check runs before Store and returns the value in the form Read
 * gives, so Store can convert it without testing again. Store mostly writes the bytes as they are
 * told, while Edit, used by `set`, goes through the character view and the narrower limits of the
 * game. Offsets, widths and ranges come from the version's layout and release tables, and
 * LaterFields keeps one finished table for each version.
 */
#include "LaterFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Hex.h"
#include "Latin1.h"
#include "Names.h"
#include "model/ByteOrder.h"
#include "model/CharacterRules.h"
#include "model/GameNames.h"
#include "model/LaterTables.h"
#include "model/NameRules.h"
#include "model/NumberText.h"
#include "model/V96Edits.h"
#include "model/V96Points.h"

namespace cli {
namespace {

using model::CharacterStat;
using R = LaterImage;

constexpr std::size_t QuestWordCount = 48;
constexpr int DifficultyCount = 3;

// The whole numbers `set` takes: decimal digits with an optional sign.
std::int64_t WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that is no digit, so "12x" ends early and is refused, as
  // is a number beyond 64 bits. A leading minus is read, a leading plus is not.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw model::ConversionError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

// The span views the header's own bytes, so writing through it changes the record although the
// image is const here.
std::span<std::uint8_t> NameBytes(const R& image) {
  return image.Header.subspan(image.Layout.NameOffset, model::NameFieldSize);
}

// A name the game makes; the file's own bytes stay readable by build.
LaterField NameField() {
  LaterField field;
  field.Path = "name";
  field.Read = [](const R& image) { return Json(Utf8FromLatin1(image.View.Name())); };
  field.Check = [](const Json& value, const std::string& path) {
    const auto latin1 = Latin1FromUtf8(StringAt(value, path));
    if (!latin1) throw DocumentError::Value(path, "has characters a save cannot hold (Latin-1 only)");
    if (latin1->find('\0') != std::string::npos) throw DocumentError::Value(path, "a name cannot hold a zero character");
    if (latin1->size() > model::NameFieldSize)
      throw DocumentError::Value(path, "longer than the 16 bytes of the name field");
    return value;
  };
  // As a file may hold it: empty, or all 16 bytes without a zero after them.
  field.Store = [](R& image, const Json& value) {
    // Dereferenced without a test because Check has already refused text that does not convert or
    // does not fit.
    const std::string latin1 = *Latin1FromUtf8(value.get<std::string>());
    const auto bytes = NameBytes(image);
    // Clearing the whole field first leaves nothing of a longer old name: a name of 3 letters is
    // followed by 13 zeros.
    std::fill(bytes.begin(), bytes.end(), 0);
    std::copy(latin1.begin(), latin1.end(), bytes.begin());
  };
  field.Edit = [](R& image, std::string_view text) {
    const auto latin1 = Latin1FromUtf8(text);
    if (!latin1) throw EditRefused("'" + std::string(text) + "' has characters a save cannot hold (Latin-1 only)");
    // NameProblem is asked only here, not in Check, so build can write back a name that `set`
    // would refuse.
    if (const auto problem = model::NameProblem(*latin1)) throw model::ConversionError(*problem);
    image.View.SetName(*latin1);
    return std::string();
  };
  return field;
}

// The match is exact, including upper and lower case.
std::optional<int> ClassByGameName(std::string_view name) {
  for (int index = 0; index < model::game::ClassCount; ++index)
    if (model::game::ClassNames[static_cast<std::size_t>(index)] == name) return index;
  return std::nullopt;
}

std::string ClassChoices() {
  std::string choices;
  for (std::string_view name : model::game::ClassNames) choices += (choices.empty() ? "" : ", ") + std::string(name);
  return choices;
}

// A class number outside the game's list stays a number, so an odd value in a file survives dump
// and build.
Json ClassValue(int classId) {
  if (classId >= 0 && classId < model::game::ClassCount)
    return Json(std::string(model::game::ClassNames[static_cast<std::size_t>(classId)]));
  return Json(classId);
}

// The cast drops higher bits, so the value must already lie within SizedMax for the same width:
// 255 for one byte, 65535 for two.
void StoreSized(R& image, std::size_t offset, std::size_t size, std::uint32_t value) {
  if (size == 1)
    image.Header[offset] = static_cast<std::uint8_t>(value);
  else
    model::StoreLE<std::uint16_t>(image.Header, offset, static_cast<std::uint16_t>(value));
}

std::int64_t SizedMax(std::size_t size) { return size == 1 ? UINT8_MAX : UINT16_MAX; }

LaterField ClassField(const model::LaterLayout& layout) {
  LaterField field;
  field.Path = "class";
  field.Read = [](const R& image) { return ClassValue(image.View.ClassIndex()); };
  const std::int64_t max = SizedMax(layout.ClassSize);
  field.Check = [max](const Json& value, const std::string& path) {
    // A number is turned into its class name where it has one, so both spellings of a class end up
    // as the value Read would give.
    if (!value.is_string()) return ClassValue(static_cast<int>(IntegerAt(value, path, 0, max)));
    if (!ClassByGameName(value.get<std::string>()))
      throw DocumentError::Value(path, "expected one of " + ClassChoices() + ", or a number");
    return value;
  };
  field.Store = [](R& image, const Json& value) {
    // Check has left either a known name or a number in range, so the lookup cannot come back
    // empty.
    const int index = value.is_string() ? *ClassByGameName(value.get<std::string>()) : value.get<int>();
    StoreSized(image, image.Layout.ClassOffset, image.Layout.ClassSize, static_cast<std::uint32_t>(index));
  };
  field.Edit = [](R& image, std::string_view text) {
    const auto index = ClassByGameName(text);
    if (!index) throw EditRefused("'" + std::string(text) + "' is not one of " + ClassChoices());
    image.View.SetClass(*index);
    return std::string();
  };
  return field;
}

// Stored as the bit stands; `set` goes through the view, which keeps an expansion class's bit.
LaterField StatusField(std::string path, model::CharacterStatus status, int bit) {
  LaterField field = BooleanField<R>(
      std::move(path), [status](const R& image) { return image.View.Status(status); },
      [bit](R& image, bool on) {
        std::uint8_t& byte = image.Header[image.Layout.StatusOffset];
        // Only this bit changes: bit 2 gives the mask 0x04, and the other seven bits of the status
        // byte stay as they were.
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        byte = static_cast<std::uint8_t>(on ? byte | mask : byte & ~mask);
      });
  field.Edit = [status](R& image, std::string_view text) {
    if (text != "true" && text != "false") throw EditRefused("expected true or false, not '" + std::string(text) + "'");
    image.View.SetStatus(status, text == "true");
    return std::string();
  };
  return field;
}

// Unlike most fields, Store goes through the view as well. A document's value is held to one byte
// by the limits given here; text from `set` is only parsed, and its range is left to the view.
LaterField ProgressionField() {
  LaterField field = IntegerField<R>(
      "progression", 0, UINT8_MAX, [](const R& image) { return image.View.Progression(); },
      [](R& image, std::int64_t value) { image.View.SetProgression(value); });
  field.Edit = [](R& image, std::string_view text) {
    image.View.SetProgression(WholeNumber(text));
    return std::string();
  };
  return field;
}

// The upper limit follows the width the layout gives the field, 255 or 65535.
LaterField SelectLevelField(const model::LaterLayout& layout) {
  return IntegerField<R>(
      "charSelectLevel", 0, SizedMax(layout.SelectLevelSize), [](const R& image) { return image.View.SelectLevel(); },
      [](R& image, std::int64_t value) { image.View.SetSelectLevel(value); });
}

// T sets both the bytes moved and the largest value taken: 65535 for a 16-bit field, 4294967295
// for a 32-bit one. The offset counts from the start of the header and does not depend on the
// layout, so such a field belongs only in the tables of versions that have it there.
template <typename T>
LaterField HeaderNumber(std::string path, std::size_t offset) {
  return IntegerField<R>(
      std::move(path), 0, std::numeric_limits<T>::max(),
      [offset](const R& image) { return model::LoadLE<T>(image.Header, offset); },
      [offset](R& image, std::int64_t value) { model::StoreLE<T>(image.Header, offset, static_cast<T>(value)); });
}

const model::ReleaseTables& TablesOf(const R& image) { return image.View.Release(); }

// The edit of `set`: what the game could not take is refused as build refuses
// what the width cannot hold, with the range the field takes.
std::string EditStat(R& image, CharacterStat stat, std::int64_t value) {
  // The range is tested before the view is called, so a refused number leaves the stat as it was.
  model::RequireIn(model::StatKey(stat), value, TablesOf(image).Accepted[static_cast<std::size_t>(stat)]);
  image.View.SetStat(stat, value);
  // Worked out from all the stats after the change, whichever one was edited; an empty string
  // means there is nothing to tell.
  return model::v96::GoldOnPersonWarning(image.Stats).value_or("");
}

// A stat as the file holds it, any value of its width; `set` goes through the view.
LaterField StatField(CharacterStat stat, const model::ReleaseTables& tables) {
  // The stat's enum value is also its index in the Stored and Accepted ranges and in the image's
  // stats.
  const auto id = static_cast<std::size_t>(stat);
  LaterField field = IntegerField<R>(
      std::string(model::StatKey(stat)), tables.Stored[id].Min, tables.Stored[id].Max,
      [id](const R& image) { return image.Stats[id]; },
      [id](R& image, std::int64_t value) { image.Stats[id] = static_cast<std::uint32_t>(value); });
  field.Edit = [stat](R& image, std::string_view text) { return EditStat(image, stat, WholeNumber(text)); };
  return field;
}

// Points with their 1/256 steps as an exact decimal: a whole number where there is no fraction.
Json PointsValue(std::uint32_t steps) {
  // 12800 steps are 50 points and come out as a whole number; 12864 come out as 50.25. Dividing by
  // a power of two is exact in a double, so no step is lost on the way back.
  if (steps % model::v96::StepsPerPoint == 0) return Json(steps / model::v96::StepsPerPoint);
  return Json(static_cast<double>(steps) / model::v96::StepsPerPoint);
}

LaterField PointsField(CharacterStat stat, const model::ReleaseTables& tables) {
  const auto id = static_cast<std::size_t>(stat);
  const auto max = static_cast<std::uint32_t>(tables.Stored[id].Max);
  LaterField field;
  field.Path = std::string(model::StatKey(stat));
  field.Read = [id](const R& image) { return PointsValue(image.Stats[id]); };
  field.Check = [max](const Json& value, const std::string& path) {
    const std::string range =
        "expected a number of points from 0 to " + model::v96::PointsText(max) + " in steps of 1/256";
    if (!value.is_number()) throw DocumentError::Value(path, range);
    const double steps = value.get<double>() * model::v96::StepsPerPoint;
    // 50.25 gives 12864 steps and passes; 50.3 gives about 12876.8 and is refused, not rounded.
    // Negating the range test also refuses a value that compares false with everything.
    if (!(steps >= 0 && steps <= max) || std::floor(steps) != steps) throw DocumentError::Value(path, range);
    // Returned through PointsValue, so 50.0 in a document becomes the plain 50 that Read gives.
    return PointsValue(static_cast<std::uint32_t>(steps));
  };
  field.Store = [id](R& image, const Json& value) {
    // The product is a whole number within the field's width, since Check refused everything else,
    // so the cast cuts nothing off.
    image.Stats[id] = static_cast<std::uint32_t>(value.get<double>() * model::v96::StepsPerPoint);
  };
  field.Edit = [stat, max](R& image, std::string_view text) {
    // The text is parsed into steps against what the field can store; EditStat then applies the
    // game's own range to those steps.
    return EditStat(image, stat, model::v96::ParsePointsText(model::StatKey(stat), text, max));
  };
  return field;
}

// The three pairs of current and maximum values are kept in 1/256 steps and so use PointsField;
// the others are plain whole numbers. The order here is the order in which a document is dumped
// and built.
void AddStats(std::vector<LaterField>& fields, const model::ReleaseTables& tables) {
  using S = CharacterStat;
  fields.push_back(StatField(S::Level, tables));
  for (S stat : {S::Strength, S::Energy, S::Dexterity, S::Vitality}) fields.push_back(StatField(stat, tables));
  for (S stat : {S::Life, S::MaxLife, S::Mana, S::MaxMana, S::Stamina, S::MaxStamina})
    fields.push_back(PointsField(stat, tables));
  for (S stat : {S::StatPoints, S::SkillPoints, S::Experience, S::GoldOnPerson, S::GoldInStash})
    fields.push_back(StatField(stat, tables));
}

void AddSkills(std::vector<LaterField>& fields) {
  // Paths run from "skills.0" to "skills.29", and each lambda holds its own copy of the index.
  // Store writes the byte itself, while Edit hands the parsed number to the view.
  for (int skill = 0; skill < 30; ++skill) {
    const auto at = static_cast<std::size_t>(skill);
    LaterField field = IntegerField<R>(
        JoinPath("skills", std::to_string(skill)), 0, UINT8_MAX, [at](const R& image) { return image.Skills[at]; },
        [at](R& image, std::int64_t value) { image.Skills[at] = static_cast<std::uint8_t>(value); });
    field.Edit = [skill](R& image, std::string_view text) {
      image.View.SetSkillLevel(skill, WholeNumber(text));
      return std::string();
    };
    fields.push_back(std::move(field));
  }
}

// Gives the byte only; the bit in it is the waypoint number modulo 8. Waypoint 10 lies in the
// second byte of the bits, at bit 2. The number counts through the whole difficulty, not from the
// start of an act.
std::size_t WaypointByte(const R& image, int difficulty, int waypoint) {
  return image.Layout.WaypointBlocksOffset + model::WaypointBlockStride * static_cast<std::size_t>(difficulty) +
         model::WaypointBitsInBlock + static_cast<std::size_t>(waypoint) / 8;
}

// An act's waypoints as a list of booleans; `set` takes all or none.
LaterField ActWaypointsField(int difficulty, int act) {
  const int first = FirstWaypointOfAct(act);
  const int count = model::game::WaypointsPerAct[static_cast<std::size_t>(act)];
  LaterField field;
  field.Path = WaypointPath(difficulty, act);
  field.Read = [=](const R& image) {
    Json list = Json::array();
    // The bit follows from first + i, so an act need not begin on a byte boundary.
    for (int i = 0; i < count; ++i)
      list.push_back((image.Header[WaypointByte(image, difficulty, first + i)] >> ((first + i) % 8) & 1u) != 0);
    return list;
  };
  field.Check = [=](const Json& value, const std::string& path) {
    // The list must have exactly the act's number of entries, each a boolean, because Store
    // indexes and converts them without a test.
    if (!value.is_array() || value.size() != static_cast<std::size_t>(count))
      throw DocumentError::Value(path, "expected a list of " + std::to_string(count) + " booleans");
    for (std::size_t i = 0; i < value.size(); ++i) BooleanAt(value[i], IndexPath(path, i));
    return value;
  };
  field.Store = [=](R& image, const Json& value) {
    for (int i = 0; i < count; ++i) {
      // Two acts may share a byte, so the bits are set or cleared one by one and the neighbours'
      // bits are kept.
      std::uint8_t& byte = image.Header[WaypointByte(image, difficulty, first + i)];
      const auto mask = static_cast<std::uint8_t>(1u << ((first + i) % 8));
      byte = static_cast<std::uint8_t>(value[static_cast<std::size_t>(i)].get<bool>() ? byte | mask : byte & ~mask);
    }
  };
  field.Edit = [=](R& image, std::string_view text) {
    if (text != "all" && text != "none")
      throw EditRefused(WaypointPath(difficulty, act) + " is a group of waypoints: give all or none");
    for (int i = 0; i < count; ++i) image.View.SetWaypoint(difficulty, first + i, text == "all");
    return std::string();
  };
  return field;
}

// Words are two bytes each, so word 5 stands 10 bytes into its difficulty's block.
std::size_t QuestWordAt(const R& image, int difficulty, std::size_t word) {
  return image.Layout.QuestWordsOffset + model::QuestBlockStride * static_cast<std::size_t>(difficulty) + 2 * word;
}

// A difficulty's quest block as 48 words of four hex digits, lowest byte last as a number reads.
LaterField QuestWordsField(int difficulty) {
  LaterField field;
  field.Path = JoinPath("quests", DifficultyKey(difficulty));
  field.Read = [=](const R& image) {
    Json words = Json::array();
    for (std::size_t word = 0; word < QuestWordCount; ++word) {
      const auto value = model::LoadLE<std::uint16_t>(image.Header, QuestWordAt(image, difficulty, word));
      // The high byte goes first into the text: the bytes 34 12 in the file load as 0x1234 and are
      // shown as "1234". Store puts the pair together in the same order.
      const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
      words.push_back(ToHex(bytes));
    }
    return words;
  };
  field.Check = [](const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != QuestWordCount)
      throw DocumentError::Value(path, "expected a list of 48 words of four hex digits");
    for (std::size_t i = 0; i < value.size(); ++i) {
      const auto bytes = FromHex(StringAt(value[i], IndexPath(path, i)));
      // FromHex alone would let other lengths through; Store relies on exactly two bytes for each
      // word.
      if (!bytes || bytes->size() != 2) throw DocumentError::Value(IndexPath(path, i), "expected four hex digits");
    }
    return value;
  };
  field.Store = [=](R& image, const Json& value) {
    for (std::size_t word = 0; word < QuestWordCount; ++word) {
      const auto bytes = *FromHex(value[word].get<std::string>());
      model::StoreLE<std::uint16_t>(image.Header, QuestWordAt(image, difficulty, word),
                                    static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]));
    }
  };
  // Edit is left empty, which makes Apply refuse a `set` on the whole list.
  return field;
}

// The version-96 header's mercenary, which 1.09 has at the same places.
void AddMercenary(std::vector<LaterField>& fields) {
  namespace H = model::v96::Header;
  fields.push_back(HeaderNumber<std::uint16_t>("mercenary.dead", H::MercenaryDead.Offset));
  fields.push_back(HeaderNumber<std::uint32_t>("mercenary.seed", H::MercenarySeed.Offset));
  fields.push_back(HeaderNumber<std::uint16_t>("mercenary.nameIndex", H::MercenaryNameIndex.Offset));
  fields.push_back(HeaderNumber<std::uint16_t>("mercenary.type", H::MercenaryType.Offset));
  fields.push_back(HeaderNumber<std::uint32_t>("mercenary.experience", H::MercenaryExperience.Offset));
}

// The count after the tail's first tag; the tail itself is laid before the fields.
LaterField ItemCountField() {
  // The count follows the two tag bytes, low byte first: a tail starting 4a 4d 05 00 reads as 5. A
  // save with no tail reads as 0.
  return IntegerField<R>(
      "itemCount", 0, UINT16_MAX,
      [](const R& image) { return image.Tail.size() < 4 ? 0 : model::LoadLE<std::uint16_t>(image.Tail, 2); },
      [](R& image, std::int64_t value) {
        if (image.Tail.size() < 4) image.Tail.resize(4);
        model::StoreLE<std::uint16_t>(image.Tail, 2, static_cast<std::uint16_t>(value));
      });
}

// Dump reads the fields in this order and FinishBuild applies them in it, so class and status are
// in place before progression and the stats.
std::vector<LaterField> MakeFields(const model::LaterLayout& layout, const model::ReleaseTables& tables) {
  using model::CharacterStatus;
  std::vector<LaterField> fields;
  fields.push_back(NameField());
  fields.push_back(ClassField(layout));
  fields.push_back(StatusField("status.hardcore", CharacterStatus::Hardcore, model::v96::StatusBit::Hardcore));
  fields.push_back(StatusField("status.died", CharacterStatus::Died, model::v96::StatusBit::Died));
  fields.push_back(StatusField("status.expansion", CharacterStatus::Expansion, model::v96::StatusBit::Expansion));
  fields.push_back(ProgressionField());
  fields.push_back(SelectLevelField(layout));
  AddStats(fields, tables);
  AddSkills(fields);
  for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty)
    for (int act = 0; act < model::game::ActCount; ++act) fields.push_back(ActWaypointsField(difficulty, act));
  for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty) fields.push_back(QuestWordsField(difficulty));
  // Layouts without a seal get no mercenary paths at all.
  if (layout.Sealed) AddMercenary(fields);
  fields.push_back(ItemCountField());
  return fields;
}

}  // namespace

const std::vector<LaterField>& LaterFields(const model::LaterLayout& layout) {
  // Each version's table is made on first use and then kept. Map entries do not move when others
  // are added, so a returned reference stays valid while tables for further versions are built.
  static std::map<std::uint32_t, std::vector<LaterField>> tables;
  auto found = tables.find(layout.Version);
  if (found == tables.end())
    found = tables.emplace(layout.Version, MakeFields(layout, *model::LaterReleaseTables(layout.Version))).first;
  return found->second;
}

// The field table and the single-waypoint edit both take their paths from here, which keeps the
// two in step.
std::string WaypointPath(int difficulty, int act) {
  return JoinPath(JoinPath("waypoints", DifficultyKey(difficulty)), ActKey(act));
}

// Adds up the counts of the acts before this one: act 0 starts at 0, act 2 after the waypoints of
// acts 0 and 1.
int FirstWaypointOfAct(int act) {
  int first = 0;
  for (int before = 0; before < act; ++before) first += model::game::WaypointsPerAct[static_cast<std::size_t>(before)];
  return first;
}

}  // namespace cli
