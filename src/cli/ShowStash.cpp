// The summary of `show` for a Resurrected shared stash.
#include <ostream>

#include "ItemListing.h"
#include "ShowSummary.h"
#include "model/items/SharedStash.h"

namespace cli {

void ShowStash(const model::items::ItemLists& stash, std::ostream& out) {
  out << "Shared stash, file version " << stash.Format->FileVersion << " (Diablo II: Resurrected)\n"
      << "Tabs: " << stash.Lists.size() << "\n";
  // Index counts from 0 and is printed from 1, so the tab with Index 0 appears as "Tab 1", while
  // the set command, counting from 0, calls its first tab tabs[0].
  for (const model::items::ItemList& tab : stash.Lists)
    out << "Tab " << tab.Index + 1 << ": gold " << model::items::StashGold(tab) << ", item count " << tab.Items.size()
        << ", " << model::items::RecordCount(tab) << " records\n";
  out << "Items by place: " << CountsByPlace(stash) << "\n";
}

}  // namespace cli
