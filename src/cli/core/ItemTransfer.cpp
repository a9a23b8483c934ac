/*
 * Puts an item into a record in two stages: first the refusals, which change nothing, then the
 * location, the removal or count, and the append.
 */
#include "ItemTransfer.h"

#include <limits>

#include "Field.h"

namespace cli {

PutOutcome PutItem(model::CharacterRecord& record, const Place& place, std::unique_ptr<model::DiabloItem> item) {
  const auto replaced = ItemIndexAt(record, place);
  if (replaced && record.Items()[*replaced]->Gemmed())
    throw EditRefused("The selected item is gemmed.  Gemmed items cannot currently be moved/removed.");
  // Neither the count nor the records may pass the most a save holds; they differ in some files.
  constexpr std::size_t most = std::numeric_limits<std::uint16_t>::max();
  if (!replaced && (record.ItemCount == most || record.Items().size() >= most))
    throw EditRefused("The character already holds 65535 items, the most a save can hold.");

  // `item` must not be null. Its old location is overwritten with the target place.
  model::EncodeLocation(*item, place.Location, place.Row, place.Column);
  // Room is made before anything is removed or counted, so a failed allocation leaves the record
  // as it was.
  record.Items().reserve(record.Items().size() + 1);
  if (replaced)
    record.Items().erase(record.Items().begin() + static_cast<std::ptrdiff_t>(*replaced));
  else
    ++record.ItemCount;
  // A replacement also goes to the end, not to the old index.
  record.Items().push_back(std::move(item));
  return replaced ? PutOutcome::Replaced : PutOutcome::Added;
}

}  // namespace cli
