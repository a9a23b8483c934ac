#pragma once
// The facts of a later release's item as the item window shows them.
#include <QString>
#include <QStringList>

#include "model/items/ItemLists.h"

namespace forms {

// "hp1: Minor Healing Potion", the tooltip of the cells the item covers.
QString ItemHint(const model::items::Item& item);
// "the Minor Healing Potion (hp1)", in questions and messages.
QString ItemWords(const model::items::Item& item);
// "magic", or "simple" for a record without quality.
QString QualityText(const model::items::ItemFacts& facts);
// "identified, ethereal" and so on, or "none".
QString FlagsText(const model::items::ItemFacts& facts);
// "2 of 3: Ruby, Perfect Skull", "none", or "3 of 3" with nothing in them.
QString SocketsText(const model::items::Item& item);
// One line per property, its list named after the base ones: "strength: 5".
QStringList PropertyLines(const model::items::ItemFacts& facts);
// "the inventory at 3,1", "body slot 4 of the mercenary's list".
QString PlaceWords(const model::items::ItemList& list, model::items::Place place);

}  // namespace forms
