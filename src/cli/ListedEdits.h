#pragma once
// What the item commands share over a file's lists: the item at a place
// given as text, the model's refusals as the tool's, and writing the file.
#include <string>

#include "ListedFiles.h"
#include "core/ListPlaces.h"
#include "model/items/ItemEdits.h"

namespace cli {

// Throws CommandFailure(UsageError) saying what is wrong with it.
ListPlace ListPlaceArgument(const std::string& text);

// The item at `place`, or the record in its socket; throws when nothing lies there.
FoundItem ItemArgument(ListedFile& file, const std::string& place);

// Runs an edit, turning its refusal into the tool's.
template <typename Edit>
decltype(auto) Editing(Edit edit) {
  try {
    return edit();
  } catch (const model::items::ItemEditError& refusal) {
    throw CommandFailure(UsageError, std::string(refusal.what()) + ". Nothing was written");
  }
}

// Writes the edited file to `output`, or back over itself when none was
// given; returns the stream the report belongs on.
std::ostream& WriteListed(const ListedFile& file, const std::string& output, const Console& console);

}  // namespace cli
