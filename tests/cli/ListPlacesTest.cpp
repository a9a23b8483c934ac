// The places of later releases' item lists as text: each form reads back as
// written, and a wrong one says what is wrong.
#include <gtest/gtest.h>

#include "core/ListPlaces.h"

namespace cli {
namespace {

using model::items::Area;
using model::items::ListKind;

TEST(ListPlaces, EachFormReadsAsWrittenAndBack) {
  // What a text must read as. In a grid, At holds column and row; for a body slot or the belt it
  // holds the slot number and 0. Socket is empty unless the text names one.
  struct Case {
    const char* Text;
    ListKind List;
    int Index;
    model::items::Place At;
    std::optional<int> Socket;
  };
  for (const Case& c : {
           // Tabs and corpses count from 1 in the text and from 0 in Index, so stash-tab:3 gives 2
           // and corpse:1 gives 0. The belt's 1,2 becomes slot 2 * 4 + 1 = 9.
           Case{"inventory:3,1", ListKind::Player, 0, {Area::Inventory, 3, 1}, std::nullopt},
           Case{"stash:9,7", ListKind::Player, 0, {Area::Stash, 9, 7}, std::nullopt},
           Case{"cube:2,3", ListKind::Player, 0, {Area::Cube, 2, 3}, std::nullopt},
           Case{"belt:1,2", ListKind::Player, 0, {Area::Belt, 9, 0}, std::nullopt},  // slot row * 4 + column
           Case{"equipped:head", ListKind::Player, 0, {Area::Body, 1, 0}, std::nullopt},
           Case{"equipped:shield2", ListKind::Player, 0, {Area::Body, 12, 0}, std::nullopt},
           Case{"mercenary:weapon", ListKind::Mercenary, 0, {Area::Body, 4, 0}, std::nullopt},
           Case{"socket:inventory:4,0:1", ListKind::Player, 0, {Area::Inventory, 4, 0}, 1},
           Case{"socket:mercenary:chest:0", ListKind::Mercenary, 0, {Area::Body, 3, 0}, 0},
           Case{"stash-tab:3:9,9", ListKind::StashTab, 2, {Area::Stash, 9, 9}, std::nullopt},
           Case{"corpse:1:equipped:feet", ListKind::Corpse, 0, {Area::Body, 9, 0}, std::nullopt},
           Case{"golem", ListKind::Golem, 0, {}, std::nullopt},
       }) {
    SCOPED_TRACE(c.Text);
    const ListPlace place = ParseListPlace(c.Text);
    EXPECT_EQ(place.List, c.List);
    EXPECT_EQ(place.Index, c.Index);
    EXPECT_EQ(place.At, c.At);
    EXPECT_EQ(place.Socket, c.Socket);
    EXPECT_EQ(ListPlaceText(place), c.Text);
  }
}

TEST(ListPlaces, AWrongPlaceSaysWhatIsWrong) {
  // Each text goes with a part of the message it must cause. The belt's columns are 0 to 3, so 4
  // is the first one refused.
  const std::pair<const char*, const char*> wrong[] = {
      {"pocket:1,1", "pocket:1,1 is no place"},
      {"inventory:3", "a cell is written COLUMN,ROW"},
      {"inventory:a,1", "the column must be a number"},
      {"belt:4,0", "the belt has 4 columns"},
      {"equipped:tail", "the slot must be one of head, amulet"},
      {"stash-tab:0:1,1", "tabs and corpses count from 1"},
      {"socket:inventory:1,1", "a socket is written socket:PLACE:N"},
      {"socket:socket:inventory:1,1:0:1", "a socket holds no sockets"},
  };
  for (const auto& [text, says] : wrong) {
    SCOPED_TRACE(text);
    // EXPECT_THROW would check only the type of the error, and the message matters here as well.
    try {
      ParseListPlace(text);
      // Reached only when the wrong text was accepted. It marks the test as failed and lets the
      // loop go on to the other texts.
      ADD_FAILURE() << "read";
    } catch (const PlaceError& error) {
      EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace cli
