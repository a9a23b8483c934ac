#pragma once
// The fields of one item in the JSON document, in the order of the dump:
// place (with its cell or slot), the two flags, quantity, durability, maximum
// durability, gemmed; then its 27 raw bytes.
#include <string>
#include <vector>

#include "Field.h"
#include "model/DiabloItem.h"

namespace cli {

using ItemField = Field<model::DiabloItem>;

const std::vector<ItemField>& ItemFields();

Json DumpItem(const model::DiabloItem& item);
// The raw bytes first, then each field over them.
void BuildItem(const Json& value, const std::string& path, model::DiabloItem& item);

}  // namespace cli
