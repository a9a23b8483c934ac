// The summary of `show` for a version-96 save.
#include <ostream>

#include "ItemListing.h"
#include "ShowSummary.h"
#include "core/Latin1.h"
#include "model/ActsWaypoints.h"
#include "model/V96Edits.h"
#include "model/V96Points.h"
#include "model/items/SharedStash.h"
#include "model/items/V96Items.h"

namespace cli {
namespace {

namespace v96 = model::v96;
using S = v96::Stat;

// Used for life, mana and stamina, which can hold part of a point; the other stats are printed as
// they are stored.
std::string Points(const model::V96Record& record, S stat) { return v96::PointsText(record.Get(stat)); }

std::string Status(const model::V96Record& record) {
  // The text is never empty after this, so what follows can add its comma without looking: an
  // expansion character that has died reads "expansion, has died".
  std::string text = v96::GetStatus(record, v96::Status::Expansion) ? "expansion" : "classic";
  if (v96::GetStatus(record, v96::Status::Hardcore)) text += ", hardcore";
  if (v96::GetStatus(record, v96::Status::Died)) text += ", has died";
  return text;
}

// The difficulty whose byte has bit 7 set, with its act.
std::string PlayedIn(const model::V96Record& record) {
  // Stops at the first byte with bit 7 set, even if a later one has it too. A byte of 0x84 leaves
  // 4 in the low three bits, counted from 0, so it reads as act 5. With no bit set the answer is
  // "not marked".
  for (int difficulty = 0; difficulty < v96::DifficultyCount; ++difficulty) {
    const std::uint8_t byte = record.Header[v96::Header::Difficulties.Offset + static_cast<std::size_t>(difficulty)];
    if (byte & 0x80)
      return std::string(model::DifficultyName(difficulty)) + ", act " + std::to_string((byte & 0x07) + 1);
  }
  return "not marked";
}

// The counts by place when the lists read; else the count, and why they are kept as they are.
std::string ItemsLine(const model::V96Record& record) {
  // Taken from the record without the lists, so the line still has a number to give when they do
  // not read.
  const std::string count = "Items: item count " + std::to_string(model::V96ItemCount(record));
  const model::items::ItemListsRead read = model::items::ReadItems(record);
  if (!read.Lists)
    return count + "; the " + std::to_string(record.Tail.size()) +
           " bytes from the item list on are kept as they are, since " + read.Reason + "\n";
  // Reached only with lists present, so the dereference holds; the branch above has returned
  // otherwise.
  return count + " (" + CountsByPlace(*read.Lists) + ")\n";
}

}  // namespace

void Show(const model::V96Record& record, std::ostream& out) {
  const int classId = record.Get(v96::Header::Class);
  // Empty for a class id without a name, and the summary then prints the id itself.
  const std::string_view className = v96::ClassName(classId);
  const std::uint32_t level = record.Get(S::Level);
  // The int{...} around header fields matters: a stream prints an 8-bit integer as a character, so
  // a level of 65 would come out as "A". The gold limit is widened before it is multiplied,
  // because the level is whatever 32-bit number the save holds: at 10,000 a level, 500,000 would
  // give 5,000,000,000, past what 32 bits can hold.
  out << "Name: " << Utf8FromLatin1(v96::Name(record)) << "\n"
      << "Version: 96 (Diablo II 1.10 to 1.14d)\n"
      << "Class: " << (className.empty() ? std::to_string(classId) : std::string(className)) << " (" << Status(record)
      << ")\n"
      << "Level: " << level << " (char select screen: " << int{record.Get(v96::Header::SelectLevel)} << ")\n"
      << "Played in: " << PlayedIn(record) << "; acts completed: " << int{record.Get(v96::Header::Progression)} << "\n"
      << "Experience: " << record.Get(S::Experience) << "\n"
      << "Gold: " << record.Get(S::GoldOnPerson) << " on person, " << record.Get(S::GoldInStash)
      << " in stash (the game keeps at most " << std::uint64_t{v96::GoldPerLevel} * level << " on person at this level)\n"
      << "Strength " << record.Get(S::Strength) << ", Energy " << record.Get(S::Energy) << ", Dexterity "
      << record.Get(S::Dexterity) << ", Vitality " << record.Get(S::Vitality) << "\n"
      << "Life " << Points(record, S::Life) << "/" << Points(record, S::MaxLife) << ", Mana " << Points(record, S::Mana)
      << "/" << Points(record, S::MaxMana) << ", Stamina " << Points(record, S::Stamina) << "/"
      << Points(record, S::MaxStamina) << "\n"
      << "Stat points: " << record.Get(S::StatPoints) << ", skill points: " << record.Get(S::SkillPoints) << "\n"
      << ItemsLine(record);
}

void ShowStash(const model::items::ItemLists& stash, std::ostream& out) {
  // Format is followed without a test, so the lists passed in must have it set.
  out << "Shared stash, file version " << stash.Format->FileVersion << " (Diablo II: Resurrected)\n"
      << "Tabs: " << stash.Lists.size() << "\n";
  for (const model::items::ItemList& tab : stash.Lists)
    out << "Tab " << tab.Index + 1 << ": gold " << model::items::StashGold(tab) << ", item count " << tab.Items.size()
        << ", " << model::items::RecordCount(tab) << " records\n";
  // Given the whole stash and not one tab, so these counts are for all tabs together.
  out << "Items by place: " << CountsByPlace(stash) << "\n";
}

}  // namespace cli
