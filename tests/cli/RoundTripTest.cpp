// The law of the document: building what was dumped gives the save back byte
// for byte, zero-padded as the reader pads, whatever the save holds.
#include <gtest/gtest.h>

#include "RecordIo.h"
#include "SaveFileBuilder.h"
#include "core/JsonText.h"
#include "core/SaveDocument.h"

namespace {

using fixture::Bytes;
using fixture::Item;
using fixture::Optional;
using fixture::Place;
using fixture::SaveFile;

// Through text as well, as the tool writes and reads it.
Bytes DumpAndBuild(const Bytes& file) {
  const std::string text = cli::DumpRecord(fixture::Read(file)).dump(2);
  return fixture::Write(cli::BuildRecord(cli::ParseJsonText(text)));
}

struct RoundTripCase {
  const char* Name;
  Bytes File;
};

// The nine item records include extreme positions such as inventory 31,3, the stated count of
// 40000 disagrees with them, and five more bytes trail the list. None of this may be tidied on the
// way through the document.
std::vector<RoundTripCase> Cases() {
  Bytes allOnes(800, 0xFF);
  Bytes shortFile = SaveFile().Build();
  // Cutting to 300 bytes leaves the later fields to the reader's padding, so the document must
  // carry values the file never held.
  shortFile.resize(300);
  return {
      {"empty file", {}},
      {"short file", shortFile},
      {"plain character", SaveFile().Build()},
      {"every byte patterned", SaveFile::Patterned().Build()},
      {"all optional fields", SaveFile()
                                  .With(Optional::StatPoints, 5)
                                  .With(Optional::SkillPoints, 0)
                                  .With(Optional::Experience, 0xFFFFFFFF)
                                  .With(Optional::GoldOnPerson, 0x80000000)
                                  .With(Optional::GoldInStash, 7)
                                  .Build()},
      {"sixteen-character name", SaveFile().Name("ABCDEFGHIJKLMNOP").Build()},
      {"hell in bits 2 and 3 both", SaveFile().Byte(fixture::DifficultyProgress, 0xFF).Build()},
      {"class outside the list", SaveFile().Word(fixture::ClassId, 0x1234).Build()},
      {"items of every place",
       SaveFile()
           .Items({Item(1).At(Place::Inventory, 9, 3), Item(2).At(Place::Stash, 5, 0), Item(3).At(Place::Cube, 2, 3),
                   Item(4).At(Place::Belt, 3, 2), Item(5).At(Place::Equipped, 0, 10), Item(6).At(Place::InSocket, 0, 0),
                   Item(7).At(Place::Inventory, 31, 3), Item(8).At(Place::Equipped, 0, 15), Item(9).Gemmed(true)})
           .ItemCount(40000)
           .Trailing(fixture::ByteList({1, 2, 3, 4, 5}))
           .Build()},
      {"all bits set", allOnes},
  };
}

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, GivesTheSaveBackAsTheReaderPadsIt) {
  const Bytes& file = GetParam().File;
  // The expected side is the file read and written again, not the file itself, because an empty or
  // short file comes back longer than it went in. Both sides share Read and Write, so a difference
  // points at the document stage.
  EXPECT_EQ(DumpAndBuild(file), fixture::Write(fixture::Read(file)));
}

// GoogleTest names may not hold spaces or hyphens, so each becomes an underscore:
// "sixteen-character name" runs as sixteen_character_name. Two case names must still differ after
// this.
INSTANTIATE_TEST_SUITE_P(Saves, RoundTrip, testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.Name;
  // The cast matters because std::isalnum is undefined for a negative char.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
