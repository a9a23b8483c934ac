// A document the save cannot be built from is refused with where and why:
// the line and column where the parser stopped in text that is not JSON, the path of a missing or
// unknown key, the path of a value out of range.
#include <gtest/gtest.h>

#include <functional>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/DocumentError.h"
#include "core/JsonText.h"
#include "core/SaveDocument.h"

namespace {

using cli::Json;
using fixture::Item;
using fixture::Place;

// Goes the whole way from built bytes through a record to JSON, so the document has each key a
// build asks for. Each call makes a new one, which a case may spoil without touching the others.
Json SampleDocument() {
  return cli::DumpRecord(fixture::Read(fixture::SaveFile().Items({Item(1).At(Place::Inventory, 3, 1)}).Build()));
}

// Returns "built" when nothing is thrown, so a document wrongly accepted shows up as a plain
// mismatch. An exception of another type is not caught and fails the test.
std::string BuildFailure(const Json& document) {
  try {
    cli::BuildRecord(document);
  } catch (const cli::DocumentError& error) {
    return error.what();
  }
  return "built";
}

// Takes a view, not a C string, so that text with a NUL inside reaches the parser at its full
// length.
std::string ParseFailure(std::string_view text) {
  try {
    cli::ParseJsonText(text);
  } catch (const cli::DocumentError& error) {
    return error.what();
  }
  return "parsed";
}

struct SyntaxCase {
  const char* Name;
  const char* Text;
  // Only the start of the message. The closing colon and blank matter: without them "column 1"
  // would also match "column 10".
  const char* Where;
};

// The plain tests named SyntaxErrors below do not use this fixture; the cases run as
// Text/SyntaxErrors, so the two suites do not clash.
class SyntaxErrors : public testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxErrors, GiveTheLineAndColumn) {
  EXPECT_TRUE(ParseFailure(GetParam().Text).starts_with(GetParam().Where)) << ParseFailure(GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Text, SyntaxErrors,
                         testing::Values(SyntaxCase{"Empty", "", "line 1, column 1: "},
                                         SyntaxCase{"MissingComma", "{\n  \"a\": 1\n  \"b\": 2\n}",
                                                    "line 3, column 5: "},
                                         SyntaxCase{"BadLiteral", "{\"a\": tru}", "line 1, column 10: "},
                                         SyntaxCase{"CutShort", "{\n\"a\": [1,\n", "line 3, column 1: "},
                                         SyntaxCase{"TrailingText", "{} x", "line 1, column 4: "},
                                         SyntaxCase{"BadString", "{\"a\": \"\x01\"}", "line 1, column 8: "}),
                         [](const auto& info) { return info.param.Name; });

TEST(SyntaxErrors, SayWhatTheParserFound) {
  // The cases above check the place alone; this one holds the whole message, with the parser's own
  // wording and its excerpt of the text.
  EXPECT_EQ(ParseFailure("{\"a\": tru}"),
            "line 1, column 10: syntax error while parsing value - invalid literal; last read: '\"a\": tru}'");
}

// The parser would take a NUL byte for the end of the text, and a number
// beyond a double's range is its own kind of error: both are said in our words.
TEST(SyntaxErrors, NulBytesAndHugeNumbersAreSaidWithTheirPlace) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the bytes behind the NUL. The object fills columns 1 to 8, so the NUL is
  // at 9, after a finished document.
  EXPECT_EQ(ParseFailure("{\"a\": 1}\0junk"sv), "line 1, column 9: a NUL byte after the document, where only whitespace may follow");
  // Here the NUL is inside a string, before the document is complete, so the message is the other
  // one.
  EXPECT_EQ(ParseFailure("{\"a\": \"x\0\"}"sv), "line 1, column 9: a NUL byte, which JSON text cannot hold");
  EXPECT_EQ(ParseFailure("{\n  \"attributes\": {\"strength\": 1e400}\n}"), "line 2, column 30: attributes.strength: 1e400 is too large a number");
  EXPECT_EQ(ParseFailure("[1, -2e999]"), "line 1, column 5: [1]: -2e999 is too large a number");
}

// Errors found after the parse name a path; the text gives its place.
TEST(PlaceOfPath, FindsKeysElementsAndTheDocument) {
  // The last key is escaped in the text but plain in the path, so the search has to compare
  // decoded keys. A key's place is its opening quote and an element's its first character: the
  // object items[1] starts at column 5, its key at 6.
  const std::string text = "{\n  \"gold\": {\"person\": 1},\n  \"items\": [\n    {\"a\": 1},\n    {\"say \\\"hi\\\"\": 2}\n  ]\n}";
  const struct {
    std::string Path;
    // Both are empty where the path leads nowhere: items[2] is one past the last element, and
    // silver is no key.
    std::optional<std::size_t> Line, Column;
  } cases[] = {
      {"", 1, 1}, {"gold", 2, 3}, {"gold.person", 2, 12}, {"items", 3, 3}, {"items[0]", 4, 5},
      {"items[1].say \"hi\"", 5, 6}, {"items[2]", std::nullopt, std::nullopt}, {"silver", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    const std::optional<cli::TextPlace> place = cli::PlaceOfPath(text, c.Path);
    // Has to be an ASSERT: it ends the test on a mismatch, so the lines below never read an empty
    // Line or Column.
    ASSERT_EQ(place.has_value(), c.Line.has_value());
    if (!place) continue;
    EXPECT_EQ(place->Line, *c.Line);
    EXPECT_EQ(place->Column, *c.Column);
  }
}

TEST(SyntaxErrors, AKeyTwiceInAnObjectIsNamedByItsPath) {
  // The place is the opening quote of the second key, the path that of the object and the key.
  EXPECT_EQ(ParseFailure(R"({"gold": {"person": 1, "person": 2}})"), "line 1, column 24: duplicate key: gold.person");
  // The list and the empty object between the two keys must not make the check forget the first
  // "b", nor lose the index 1 from the path.
  EXPECT_EQ(ParseFailure(R"({"items": [{"a": 1}, {"b": [1, {}], "b": 2}]})"),
            "line 1, column 37: duplicate key: items[1].b");
  // The same key in sibling objects, or in two elements of a list, is no duplicate: keys are
  // counted for each object apart.
  EXPECT_EQ(ParseFailure(R"({"a": {"x": 1}, "b": {"x": 1}, "c": [{"x": 1}, {"x": 1}]})"), "parsed");
}

struct DocumentCase {
  const char* Name;
  std::function<void(Json&)> Edit;
  // The whole message, compared for equality, so a change of wording in the builder has to be made
  // here too.
  const char* Failure;
};

class DocumentErrors : public testing::TestWithParam<DocumentCase> {};

// The key `from` of `object` under the name `to`, with its value.
void Rename(Json& object, const char* from, const char* to) {
  object[to] = object[from];
  // The document now lacks one key and has an unknown one, two errors of which the first reported
  // counts. A near miss such as strenght is reported as the unknown key, with its suggestion;
  // "might" is far from every known key, so the missing strength is reported.
  object.erase(from);
}

TEST_P(DocumentErrors, NameTheKeyOrPathAndWhy) {
  Json document = SampleDocument();
  GetParam().Edit(document);
  EXPECT_EQ(BuildFailure(document), GetParam().Failure);
}

// Each case makes one edit to a sound document, so the message can come from that edit alone. The
// expected paths show how places are written: dots between keys, an index in brackets for list
// elements, and no path before a message about the document itself.
std::vector<DocumentCase> DocumentCases() {
  // Many values sit just past a limit: the name has 17 characters for 16, column 10 follows the
  // last of columns 0 to 9, offset 28 follows 27, and 54 zeros are 27 bytes, a whole record where
  // 26 bytes may trail. The 65536 items are all null, so the count has to be checked before the
  // items are read, or items[0] would be reported instead. With the class changed, the skills must
  // be those of the new class, so fireBolt is missing.
  return {
      {"NotAnObject", [](Json& d) { d = Json::array(); }, "the document: expected an object"},
      {"MissingFormat", [](Json& d) { d.erase("format"); }, "missing key: format"},
      {"LaterFormat", [](Json& d) { d["format"] = 2; }, "format: this tool reads format 1"},
      {"MissingField", [](Json& d) { d.erase("strength"); }, "missing key: strength"},
      {"MissingNestedField", [](Json& d) { d["quests"]["hell"]["act4"].erase("hellsForge"); },
       "missing key: quests.hell.act4.hellsForge"},
      {"UnknownKey", [](Json& d) { d["comment"] = "x"; }, "unknown key: comment"},
      {"UnknownNestedKey", [](Json& d) { d["gold"]["belt"] = 1; }, "unknown key: gold.belt"},
      {"UnknownWaypoint", [](Json& d) { d["waypoints"]["normal"]["act1"]["lutGholein"] = true; },
       "unknown key: waypoints.normal.act1.lutGholein"},
      {"SkillOfAnotherClass", [](Json& d) { d["class"] = "Sorceress"; }, "missing key: skills.fireBolt"},
      {"UnknownItemKey", [](Json& d) { d["items"][0]["colour"] = "red"; }, "unknown key: items[0].colour"},
      // A key typed wrong is named with the one it was likely meant to be,
      // whether the right one is then missing or there as well; a key far
      // from every known one is named alone.
      {"MisspeltField", [](Json& d) { Rename(d, "strength", "strenght"); },
       "unknown key strenght (did you mean strength?)"},
      {"MisspeltFieldInOtherCase", [](Json& d) { Rename(d, "vitality", "Vitality"); },
       "unknown key Vitality (did you mean vitality?)"},
      {"MisspeltNestedField", [](Json& d) { Rename(d["gold"], "person", "persn"); },
       "unknown key gold.persn (did you mean person?)"},
      {"MisspeltBesideTheRightOne", [](Json& d) { d["levle"] = 5; }, "unknown key levle (did you mean level?)"},
      {"MisspeltItemKey", [](Json& d) { Rename(d["items"][0], "quantity", "quantty"); },
       "unknown key items[0].quantty (did you mean quantity?)"},
      {"FarKeyForMissingOne", [](Json& d) { Rename(d, "strength", "might"); }, "missing key: strength"},
      {"MissingItemKey", [](Json& d) { d["items"][0].erase("quantity"); }, "missing key: items[0].quantity"},
      {"SkillOutOfRange", [](Json& d) { d["skills"]["magicArrow"] = 300; },
       "skills.magicArrow: 300 is out of range 0 to 255"},
      {"NegativeCharSelectLevel", [](Json& d) { d["charSelectLevel"] = -1; },
       "charSelectLevel: -1 is out of range 0 to 65535"},
      {"StaminaOutOfRange", [](Json& d) { d["stamina"] = 40000; }, "stamina: 40000 is out of range -32768 to 32767"},
      {"HugeNumber", [](Json& d) { d["experience"] = 18446744073709551615ull; },
       "experience: 18446744073709551615 is out of range 0 to 4294967295"},
      {"Fraction", [](Json& d) { d["level"] = 1.5; }, "level: expected a whole number"},
      {"TextForNumber", [](Json& d) { d["gold"]["person"] = "1000"; }, "gold.person: expected a whole number"},
      {"NumberForFlag", [](Json& d) { d["acts"]["hell"]["act2"] = 1; }, "acts.hell.act2: expected true or false"},
      {"ActIDisabled", [](Json& d) { d["acts"]["normal"]["act1"] = false; },
       "acts.normal.act1: act I is always enabled"},
      {"UnknownDifficulty", [](Json& d) { d["difficultyAllowed"] = "Easy"; },
       "difficultyAllowed: expected one of Normal, Nightmare, Hell"},
      {"UnknownClass", [](Json& d) { d["class"] = "Druid"; },
       "class: expected one of Amazon, Sorceress, Necro, Paladin, Barbarian, or a number"},
      {"NameTooLong", [](Json& d) { d["name"] = "SeventeenLetters!"; },
       "name: longer than the 16 characters of the name field"},
      {"NameBeyondLatin1", [](Json& d) { d["name"] = "\xe2\x82\xac"; },
       "name: has characters a save cannot hold (Latin-1 only)"},
      {"PlaceOutsideGrid", [](Json& d) { d["items"][0]["place"] = "inventory:10,0"; },
       "items[0].place: inventory cell 10,0 is outside its grid of 10 columns and 4 rows"},
      {"UnknownBodySlot", [](Json& d) { d["items"][0]["place"] = "equipped:tail"; },
       "items[0].place: 'tail' is not a body slot: none, head, amulet, chest, weapon, shield, firstRing, "
       "secondRing, belt, feet, hands"},
      {"PlaceIntoSocket", [](Json& d) { d["items"][0]["place"] = "socket"; },
       "items[0].place: the location bits cannot say this: a socket or no place comes only from the raw bytes, and "
       "a belt item whose raw byte 10 has bit 0 set reads as in a socket"},
      {"MadeGemmed", [](Json& d) { d["items"][0]["gemmed"] = true; },
       "items[0].gemmed: an item cannot be made gemmed: its gems are not part of the record"},
      {"ShortItemRaw", [](Json& d) { d["items"][0]["raw"] = "00"; },
       "items[0].raw: expected the 27 bytes of the record as 54 hex digits"},
      {"ItemsNotAList", [](Json& d) { d["items"] = Json::object(); }, "items: expected a list of items"},
      {"MoreItemsThanASaveHolds", [](Json& d) { d["items"] = Json::array_t(65536); },
       "items: 65536 records, more than the 65535 a save can hold"},
      {"RawNotHex", [](Json& d) { d["raw"]["header"][0]["hex"] = "zz"; },
       "raw.header[0].hex: expected hex digits, two per byte"},
      {"RawPastHeader",
       [](Json& d) {
         // The offset itself is valid, as the last byte of the header is 580; the two bytes of the
         // run would reach 581, one too far.
         d["raw"]["header"][0] = Json{{"offset", 580}, {"hex", "0000"}};
       },
       "raw.header[0].hex: runs past the 581 bytes of the header"},
      {"RawOffsetOutside", [](Json& d) { d["raw"]["vitals"][0]["offset"] = 28; },
       "raw.vitals[0].offset: 28 is out of range 0 to 27"},
      {"RawRunWithoutOffset", [](Json& d) { d["raw"]["vitals"][0].erase("offset"); },
       "missing key: raw.vitals[0].offset"},
      {"TagTooLong", [](Json& d) { d["raw"]["skillsTag"] = "000000"; }, "raw.skillsTag: expected 2 bytes"},
      {"TrailingWholeRecord", [](Json& d) { d["raw"]["trailing"] = std::string(54, '0'); },
       "raw.trailing: at most 26 bytes: 27 make another item record"},
  };
}

// gtest makes the case's Name part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, DocumentErrors, testing::ValuesIn(DocumentCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
