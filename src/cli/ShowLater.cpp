// The summary of `show` for a save of a later release, read through its
// character view and named from its release's tables.
#include <ostream>

#include "ItemListing.h"
#include "ShowSummary.h"
#include "core/LaterImage.h"
#include "core/Latin1.h"
#include "model/ActsWaypoints.h"
#include "model/V96Edits.h"
#include "model/V96Points.h"
#include "model/items/V96Items.h"

namespace cli {
namespace {

using model::CharacterStat;
using S = CharacterStat;

// These stats can hold part of a point, as in the life=80.5 that set accepts, so they go through
// PointsText instead of being printed as stored. The cast narrows the view's value to the 32 bits
// PointsText takes.
std::string Points(const model::Character& view, S stat) {
  return model::v96::PointsText(static_cast<std::uint32_t>(view.Stat(stat)));
}

std::string Status(const model::Character& view) {
  // One of the two words is always there, so the additions can start with a comma without a test:
  // "classic, hardcore".
  std::string text = view.Status(model::CharacterStatus::Expansion) ? "expansion" : "classic";
  if (view.Status(model::CharacterStatus::Hardcore)) text += ", hardcore";
  if (view.Status(model::CharacterStatus::Died)) text += ", has died";
  return text;
}

std::string ClassText(const model::Character& view) {
  const int classId = view.ClassIndex();
  const auto& classes = view.Release().Classes;
  // Both bounds are tested before the index is used. With seven classes in the release's table, 0
  // to 6 give a name and 7 prints as "7".
  return classId >= 0 && classId < static_cast<int>(classes.size()) ? std::string(classes[static_cast<std::size_t>(classId)])
                                                                    : std::to_string(classId);
}

// The skills with points, by the names the game shows.
std::string SkillsText(const model::Character& view) {
  // No names come back for a class the release has none for; the skills are then listed by number.
  // When there are names, there must be one for each index below SkillCount, since the loop does
  // not test the length.
  const auto names = view.Release().SkillNames(view.ClassIndex());
  std::string text;
  for (int skill = 0; skill < static_cast<int>(view.Release().SkillCount); ++skill) {
    const int level = view.SkillLevel(skill);
    if (level == 0) continue;
    const std::string name = names.empty() ? std::to_string(skill) : std::string(names[static_cast<std::size_t>(skill)]);
    text += (text.empty() ? "" : ", ") + name + " " + std::to_string(level);
  }
  return text.empty() ? "none" : text;
}

// Per difficulty: the waypoints held, and the quests the game counts as done.
void ShowProgress(const model::Character& view, std::ostream& out) {
  const model::ReleaseTables& tables = view.Release();
  // The position in the release's table is also the index the view is asked for, so table and view
  // must keep the same order or names would be put to the wrong bits.
  for (int difficulty = 0; difficulty < tables.DifficultyCount; ++difficulty) {
    std::string waypoints, quests;
    for (std::size_t w = 0; w < tables.Waypoints.size(); ++w)
      if (view.Waypoint(difficulty, static_cast<int>(w)))
        waypoints += (waypoints.empty() ? "" : ", ") + std::string(tables.Waypoints[w].Name);
    // A quest's other flags are masked off: one that is merely under way is not listed.
    for (std::size_t q = 0; q < tables.Quests.size(); ++q)
      if (view.QuestFlags(difficulty, static_cast<int>(q)) & model::QuestFlag::Done)
        quests += (quests.empty() ? "" : ", ") + std::string(tables.Quests[q].Name);
    out << model::DifficultyName(difficulty) << " waypoints: " << (waypoints.empty() ? "none" : waypoints) << "\n"
        << model::DifficultyName(difficulty) << " quests done: " << (quests.empty() ? "none" : quests) << "\n";
  }
}

// The difficulty whose byte has bit 7 set, with its act.
std::string PlayedIn(const LaterImage& image) {
  // The first marked difficulty wins. The low three bits count acts from 0, so a byte of 0x82 has
  // bit 7 set and 2 below it, which reads as act 3. The caller must have checked that the layout
  // has these bytes.
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    const std::uint8_t byte = image.Header[image.Layout.DifficultiesOffset + static_cast<std::size_t>(difficulty)];
    if (byte & 0x80)
      return std::string(model::DifficultyName(difficulty)) + ", act " + std::to_string((byte & 0x07) + 1);
  }
  return "not marked";
}

// The item counts by place when the lists read; else the count, and why they are kept as they are.
std::string ItemsLine(const LaterImage& image, const model::items::ItemListsRead& read) {
  const std::string count = "Items: item count " + std::to_string(image.View.ItemCount());
  // The reason may be empty, as it is for a mask record, whose items are not read at all; the
  // sentence then ends without "since".
  if (!read.Lists) {
    const std::string why = read.Reason.empty() ? "" : ", since " + read.Reason;
    return count + "; the " + std::to_string(image.Tail.size()) + " bytes from the item list on are kept as they are" +
           why + "\n";
  }
  return count + " (" + CountsByPlace(*read.Lists) + ")\n";
}

// The common body for both later record types, which differ here only in the item lists passed in.
// It writes from top to bottom and stops early for a character never played.
void ShowLater(const LaterImage& image, const model::items::ItemListsRead& items, std::ostream& out) {
  const model::Character& view = image.View;
  const model::ReleaseTables& tables = view.Release();
  // Kept in 64 bits, so the gold limit below is multiplied in 64 bits as well. At 10,000 a level,
  // level 80 gives 800000.
  const std::int64_t level = view.Stat(S::Level);
  out << "Name: " << Utf8FromLatin1(view.Name()) << "\n"
      << "Version: " << tables.Version << " (" << tables.Game << ")\n"
      << "Class: " << ClassText(view) << " (" << Status(view) << ")\n"
      << "Level: " << level << " (char select screen: " << view.SelectLevel() << ")\n";
  // Must come before anything below: such a save has no stats, skills, quests or waypoints to
  // print.
  if (!view.HasProgress()) {
    out << "Never played: the save holds its header alone, and no quests, waypoints, stats or skills\n";
    return;
  }
  // An offset of 0 stands for a layout without the difficulty bytes. Without this test PlayedIn
  // would take the first bytes of the header for them.
  if (image.Layout.DifficultiesOffset != 0)
    out << "Played in: " << PlayedIn(image) << "; acts completed: ";
  else
    out << "Acts completed: ";
  out << view.Progression() << "\n"
      << "Experience: " << view.Stat(S::Experience) << "\n"
      << "Gold: " << view.Stat(S::GoldOnPerson) << " on person, " << view.Stat(S::GoldInStash)
      << " in stash (the game keeps at most " << model::v96::GoldPerLevel * level << " on person at this level)\n"
      << "Strength " << view.Stat(S::Strength) << ", Energy " << view.Stat(S::Energy) << ", Dexterity "
      << view.Stat(S::Dexterity) << ", Vitality " << view.Stat(S::Vitality) << "\n"
      << "Life " << Points(view, S::Life) << "/" << Points(view, S::MaxLife) << ", Mana " << Points(view, S::Mana)
      << "/" << Points(view, S::MaxMana) << ", Stamina " << Points(view, S::Stamina) << "/"
      << Points(view, S::MaxStamina) << "\n"
      << "Stat points: " << view.Stat(S::StatPoints) << ", skill points: " << view.Stat(S::SkillPoints) << "\n"
      << "Skills: " << SkillsText(view) << "\n";
  ShowProgress(view, out);
  out << ItemsLine(image, items);
}

}  // namespace

void Show(const model::V96Record& record, std::ostream& out) {
  // Gives the record in the common form ShowLater reads. The items are read from the record
  // itself, as only this type has lists to offer.
  LaterAccess access(record);
  ShowLater(*access, model::items::ReadItems(record), out);
}

void Show(const model::MaskRecord& record, std::ostream& out) {
  LaterAccess access(record);
  // The empty braces are a result with neither lists nor a reason, so the items line gives the
  // item count and the number of bytes kept, and no cause.
  ShowLater(*access, {}, out);
}

}  // namespace cli
