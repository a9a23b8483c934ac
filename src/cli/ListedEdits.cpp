/*
 * Turns place errors into usage errors and sends edited lists through the shared save path.
 */
#include "ListedEdits.h"

namespace cli {

ListPlace ListPlaceArgument(const std::string& text) {
  try {
    return ParseListPlace(text);
  } catch (const PlaceError& error) {
    throw CommandFailure(UsageError, error.what());
  }
}

FoundItem ItemArgument(ListedFile& file, const std::string& place) {
  const FoundItem found = ItemAtPlace(file.Lists, ListPlaceArgument(place));
  // NoItemAt throws, so a FoundItem that is returned has a Record.
  if (!found.Record) NoItemAt(place, file.Path);
  return found;
}

std::ostream& WriteListed(const ListedFile& file, const std::string& output, const Console& console) {
  // The edit counts as a change even if the bytes come out equal.
  return WriteEditedSave(file.File, output, file.Encode(file.Lists), false, {}, console);
}

}  // namespace cli
