// show SAVE: a short summary a person reads.
#include <CLI/CLI.hpp>
#include <array>
#include <ostream>

#include "Command.h"
#include "SaveImage.h"
#include "ListedFiles.h"
#include "ShowSummary.h"
#include "core/Latin1.h"
#include "core/Places.h"
#include "model/ActsWaypoints.h"
#include "model/Attributes.h"
#include "model/Identity.h"
#include "model/ItemLocation.h"
#include "model/Skills.h"
#include "model/items/SharedStash.h"

namespace cli {
namespace {

using model::StatField;

// Keeps a field that is absent from the save apart from one that is present and holds 0: the first
// prints "none", the second "0".
std::string Optional(bool present, std::int64_t value) { return present ? std::to_string(value) : "none"; }

// Records by the place the item editor shows them in.
std::string ItemsByPlace(const model::CharacterRecord& record) {
  using model::ItemLocation;
  // The order of the rows is the order printed, and counts below runs parallel to it by index. A
  // new place needs a row here and the array's size raised.
  constexpr std::array<std::pair<ItemLocation, const char*>, 6> places = {{
      {ItemLocation::Inventory, "inventory"},
      {ItemLocation::Stash, "stash"},
      {ItemLocation::Cube, "cube"},
      {ItemLocation::Belt, "belt"},
      {ItemLocation::Equipped, "equipped"},
      {ItemLocation::InSocket, "in a socket"},
  }};
  std::array<int, places.size()> counts{};
  int outside = 0;
  for (const auto& item : record.Items()) {
    const model::DecodedLocation location = model::DecodeLocation(*item);
    // A socketed record is let through without asking TablePlace, since it is counted under its
    // own heading. Any other record for which TablePlace finds nothing goes to the outside count
    // and skips the loop below.
    if (location.Location != ItemLocation::InSocket && !TablePlace(location)) {
      ++outside;
      continue;
    }
    // The counts add up to the number of records only as long as each location let through above
    // has a row in the table.
    for (std::size_t i = 0; i < places.size(); ++i)
      if (places[i].first == location.Location) ++counts[i];
  }
  std::string text;
  // Places with no items are printed too. With three records in the inventory and one in the belt
  // the text is "inventory 3, stash 0, cube 0, belt 1, equipped 0, in a socket 0, outside every
  // place 0".
  for (std::size_t i = 0; i < places.size(); ++i)
    text += std::string(i ? ", " : "") + places[i].second + " " + std::to_string(counts[i]);
  return text + ", outside every place " + std::to_string(outside);
}

}  // namespace

void Show(const model::CharacterRecord& record, std::ostream& out) {
  const auto stat = [&](StatField field) { return std::to_string(model::GetStat(record, field)); };
  // Empty when the class id has no name; the number is printed in its place, so an odd save can
  // still be shown.
  const std::string_view className = model::ClassName(record.Get(model::Header::ClassId));
  // The name is held as Latin-1 and converted, as the output is UTF-8. The items line gives both
  // the number of records read and the record's ItemCount, so a reader sees when the two disagree.
  out << "Name: " << Utf8FromLatin1(model::CharacterName(record)) << "\n"
      << "Class: " << (className.empty() ? std::to_string(record.Get(model::Header::ClassId)) : std::string(className))
      << "\n"
      << "Level: " << stat(StatField::Level) << " (char select screen: " << stat(StatField::CharSelectLevel) << ")\n"
      << "Difficulty allowed: " << model::DifficultyName(model::DifficultyAllowed(record)) << "\n"
      << "Experience: " << Optional(record.HasExperience, record.Experience) << "\n"
      << "Gold: " << Optional(record.HasGoldOnPerson, record.GoldOnPerson) << " on person, "
      << Optional(record.HasGoldInStash, record.GoldInStash) << " in stash (at most " << model::GoldLimit(record)
      << " each at this level)\n"
      << "Strength " << stat(StatField::Strength) << ", Energy " << stat(StatField::Energy) << ", Dexterity "
      << stat(StatField::Dexterity) << ", Vitality " << stat(StatField::Vitality) << "\n"
      << "Life " << stat(StatField::Life) << "/" << stat(StatField::MaxLife) << ", Mana " << stat(StatField::Mana)
      << "/" << stat(StatField::MaxMana) << ", Stamina " << stat(StatField::Stamina) << "/"
      << stat(StatField::MaxStamina) << "\n"
      << "Stat points: " << Optional(record.HasStatPoints, record.StatPoints)
      << ", skill points: " << Optional(record.HasSkillPoints, record.SkillPoints) << "\n"
      << "Items: " << record.Items().size() << " records, item count " << record.ItemCount << " (" << ItemsByPlace(record)
      << ")\n";
  // Each record by its index, as item export and import name its place.
  for (std::size_t i = 0; i < record.Items().size(); ++i)
    out << "  items[" << i << "]: " << LocationText(model::DecodeLocation(*record.Items()[i])) << "\n";
}

Command AddShowCommand(CLI::App& app, const Console& console) {
  // Shared with the lambda returned below, because the parser writes the path only after this
  // function has ended.
  auto path = std::make_shared<std::string>();
  CLI::App* line =
      AddCommandLine(app, "show", "Print a short summary of a save",
                     "Print a short summary of a save: name, class, level, difficulty, experience, gold, attributes, "
                     "life, mana and stamina, points, and the items by place; for a version-96 save, the items by "
                     "place as well, or their count where its lists do not read. For a Resurrected shared stash: "
                     "its version, each tab's gold and items, and the items by place.");
  line->add_option("SAVE", *path, std::string("the save (*.d2s) or shared stash (*.d2i)") + StreamNote)->required();
  return {line, [path, &console] {
            const SaveFile save = ReadSave(*path, console);
            // A stash is recognised by its bytes before OpenImage is tried, as it has tabs and no
            // character to summarise.
            if (model::items::LooksLikeSharedStash(save.Bytes)) {
              ShowStash(ReadStash(save), console.Out);
              return Done;
            }
            // Use is left at its default, Read, so a cut-short save or a file of unknown kind is
            // shown with a warning where an edit would be refused.
            const SaveImage image = OpenImage(save, console);
            // Overload resolution picks the Show for the record type held. A type added to
            // SaveImage does not compile here until ShowSummary.h declares a Show that takes it.
            std::visit([&](const auto& record) { Show(record, console.Out); }, image);
            return Done;
          }};
}

}  // namespace cli
