// Item records live in an arena: each keeps its place and its bytes while
// others come and go around it, and a record used after its removal is
// reported by AddressSanitizer, as a freed heap block would be.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "model/CharacterRecord.h"
#include "model/ItemArena.h"

namespace {

using model::DiabloItem;

std::unique_ptr<DiabloItem> Marked(std::size_t mark) {
  auto item = std::make_unique<DiabloItem>();
  for (std::size_t i = 0; i < item->Raw.size(); ++i) item->Raw[i] = static_cast<std::uint8_t>(mark * 7 + i);
  item->Rows = static_cast<std::int32_t>(mark);
  return item;
}

bool Keeps(const DiabloItem& item, std::size_t mark) {
  for (std::size_t i = 0; i < item.Raw.size(); ++i)
    if (item.Raw[i] != static_cast<std::uint8_t>(mark * 7 + i)) return false;
  return item.Rows == static_cast<std::int32_t>(mark);
}

TEST(ItemArena, RecordsKeepTheirPlaceAndBytesWhileOthersComeAndGo) {
  // Enough for several blocks; then every other one goes, and a run long
  // enough to empty whole blocks, and new ones take the freed slots.
  struct Kept {
    std::unique_ptr<DiabloItem> Item;
    std::size_t Mark;
    const DiabloItem* Place;
  };
  std::vector<Kept> kept;
  for (std::size_t mark = 0; mark < 6000; ++mark) {
    auto item = Marked(mark);
    const DiabloItem* place = item.get();
    kept.push_back({std::move(item), mark, place});
  }
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (i % 2 == 1 || (i >= 1500 && i < 4500)) kept[i].Item.reset();
  for (std::size_t mark = 6000; mark < 9000; ++mark) {
    auto item = Marked(mark);
    const DiabloItem* place = item.get();
    kept.push_back({std::move(item), mark, place});
  }

  std::set<const DiabloItem*> places;
  for (const Kept& entry : kept) {
    if (!entry.Item) continue;
    EXPECT_EQ(entry.Item.get(), entry.Place) << entry.Mark;
    EXPECT_TRUE(Keeps(*entry.Item, entry.Mark)) << entry.Mark;
    EXPECT_TRUE(places.insert(entry.Place).second) << "two records in one slot: " << entry.Mark;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entry.Place) % alignof(DiabloItem), 0u);
  }
}

#if defined(__SANITIZE_ADDRESS__)
// A removed record's slot is poisoned while its block holds others, and the
// block itself is freed once the last record in it goes.
TEST(ItemArenaDeathTest, AUseOfARemovedRecordIsReported) {
  struct Case {
    std::size_t Items;
    const char* Report;
  };
  for (const Case& c : {Case{2, "use-after-poison"}, Case{1, "heap-use-after-free"}}) {
    SCOPED_TRACE(c.Items);
    EXPECT_DEATH(
        {
          model::CharacterRecord record;
          for (std::size_t i = 0; i < c.Items; ++i) record.Items().push_back(Marked(i));
          const DiabloItem* shown = record.Items().back().get();  // as the item editor keeps it
          record.Items().pop_back();
          volatile int quantity = shown->Quantity();
          (void)quantity;
        },
        c.Report);
  }
}
#endif

}  // namespace
