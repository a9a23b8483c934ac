// The findings of `check`: each a rule the editor applies or a fact of the layout.
#include <gtest/gtest.h>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/SaveChecks.h"

namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Optional;
using fixture::Place;
using fixture::SaveFile;

struct CheckCase {
  const char* Name;
  Bytes File;
  // The complete list, in the order the check reports; empty means that nothing may be found.
  std::vector<std::string> Findings;  // "field: message"
};

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, FindWhatTheGameOrEditorStumblesOn) {
  const Bytes& file = GetParam().File;
  std::vector<std::string> found;
  // The file's size is passed beside the record, for the finding that compares it with the bytes
  // the presence bits announce.
  for (const cli::Finding& finding : cli::CheckRecord(fixture::Read(file), file.size()))
    found.push_back(finding.Field + ": " + finding.Message);
  EXPECT_EQ(found, GetParam().Findings);
}

// Leaves the presence bits as built, so a shortened file still announces the fields it has lost.
Bytes Cut(Bytes file, std::size_t size) {
  file.resize(size);
  return file;
}

// 0xFFFFFFFB is printed as -5 yet counts as above 50000, so the limit is compared without the
// sign. A file cut to 650 bytes is 3 short of the 653 announced. In TwoInOneCell the finding goes
// to the later item and names the earlier one; the socketed item between them shares no place. In
// CountNotTheRecords the header says 3 while one record follows, and the records found are what
// the count is held against.
std::vector<CheckCase> Cases() {
  return {
      {"Clean", SaveFile().Items({Item(1).At(Place::Inventory, 0, 0), Item(2).At(Place::Inventory, 1, 0)}).Build(), {}},
      {"GoldAtTheLimit", SaveFile().Vitals(fixture::Level, 4).With(Optional::GoldOnPerson, 50000).Build(), {}},
      {"GoldAboveTheLimit",
       SaveFile().Vitals(fixture::Level, 5).With(Optional::GoldInStash, 100001).Build(),
       {"gold.stash: 100001 is above 100000, the most gold for level 5"}},
      {"NegativeGold",
       SaveFile().With(Optional::GoldOnPerson, 0xFFFFFFFB).Build(),
       {"gold.person: -5 is above 50000, the most gold for level 1"}},
      {"ShorterThanThePresenceBitsSay",
       Cut(SaveFile().With(Optional::Experience, 1).With(Optional::GoldOnPerson, 1).Build(), 650),
       {"raw.header+561: the presence bits announce fields that need 653 bytes before the items, but the file has "
        "650"}},
      {"OutsideEveryPlace",
       SaveFile().Items({Item(1).At(Place::Stash, 6, 0), Item(2).At(Place::Equipped, 0, 12)}).Build(),
       {"items[0].place: stash cell 6,0 lies outside every grid and body slot",
        "items[1].place: equipped slot 12 lies outside every grid and body slot"}},
      {"TwoInOneCell",
       SaveFile()
           .Items({Item(1).At(Place::Belt, 1, 2), Item(2).At(Place::InSocket, 0, 0), Item(3).At(Place::Belt, 1, 2)})
           .Build(),
       {"items[2].place: shares belt:1,2 with items[0]"}},
      {"CountNotTheRecords",
       SaveFile().Items({Item(1).At(Place::Cube, 0, 0)}).ItemCount(3).Build(),
       {"itemCount: 3, but the file holds 1 item records"}},
      {"TrailingBytes",
       SaveFile().Trailing(fixture::ByteList({9, 9, 9})).Build(),
       {"raw.trailing: 3 bytes after the last whole item record"}},
  };
}

INSTANTIATE_TEST_SUITE_P(Saves, Checks, testing::ValuesIn(Cases()), [](const auto& info) { return info.param.Name; });

}  // namespace
