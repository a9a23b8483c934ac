/*
 * Builds the two property width tables and looks widths up by stat id. Rows are stored at the
 * index of their id, so a lookup is a single array access, and the Resurrected table is a copy of
 * the classic one with changed rows laid over it.
 */
#include "ItemStats.h"

namespace model::items {
namespace {

constexpr StatWidth ClassicRows[] = {
#include "ItemStatTable.inc"
};

// What the Resurrected patches change up to the tables file version 99 is written with.
constexpr StatWidth ResurrectedChanges[] = {
    {185, "bonus_mindamage", 8, 0, 0},
    {186, "bonus_maxdamage", 8, 0, 0},
    {205, "item_noconsume", 7, 0, 0},
    {206, "passive_mastery_replenish_oncrit", 8, 0, 0},
    {213, "passive_mastery_gethit_rate", 8, 0, 0},
    {36, "damageresist", 9, 200, 0},
    {37, "magicresist", 9, 200, 0},
    {39, "fireresist", 9, 200, 0},
    {41, "lightresist", 9, 200, 0},
    {43, "coldresist", 9, 200, 0},
    {45, "poisonresist", 9, 200, 0},
    {187, "item_pierce_cold_immunity", 10, 0, 0},
    {189, "item_pierce_fire_immunity", 10, 0, 0},
    {190, "item_pierce_light_immunity", 10, 0, 0},
    {191, "item_pierce_poison_immunity", 10, 0, 0},
    {192, "item_pierce_damage_immunity", 10, 0, 0},
    {193, "item_pierce_magic_immunity", 10, 0, 0},
    {200, "item_charge_noconsume", 7, 0, 0},
};

}  // namespace

const StatWidth* StatWidths::Find(int id) const {
  // The end marker 511 is also the array's size, so valid indexes are 0 to 510.
  if (id < 0 || id >= StatListEnd) return nullptr;
  const StatWidth& row = rows_[static_cast<std::size_t>(id)];
  // Ids without a row keep the default Bits of 0, and so read as having no width.
  return row.Bits > 0 ? &row : nullptr;
}

const StatWidths& StatWidths::Classic() {
  static const StatWidths table = [] {
    StatWidths widths;
    for (const StatWidth& row : ClassicRows) widths.rows_[static_cast<std::size_t>(row.Id)] = row;
    return widths;
  }();
  return table;
}

const StatWidths& StatWidths::Resurrected() {
  static const StatWidths table = [] {
    StatWidths widths = Classic();
    // Replaces the whole row, Add and ParamBits included, so each change must be listed complete.
    for (const StatWidth& row : ResurrectedChanges) widths.rows_[static_cast<std::size_t>(row.Id)] = row;
    return widths;
  }();
  return table;
}

// The group starts at the id itself: 17 covers 17 and 18, and 57 covers 57 to 59.
int StatGroupSize(int id) {
  switch (id) {
    case 17: case 48: case 50: case 52: return 2;
    case 54: case 57: return 3;
    default: return 1;
  }
}

}  // namespace model::items
