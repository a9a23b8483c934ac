/*
 * Looks up rows of a compiled-in item table by code and classifies them by type or code. The
 * search runs over a sorted array of pointers, built on first use, while the table keeps its own
 * order. The rows are static, so a pointer returned by FindItemCode stays valid while the program
 * runs.
 */
#include "ItemCodes.h"

#include <algorithm>
#include <array>

namespace model::items {
namespace {

constexpr ItemCode Table[] = {
#include "ItemCodeTable.inc"
};

// Sorted by code once, for lookup by halving.
const std::array<const ItemCode*, std::size(Table)>& ByCode() {
  // A static local is initialised once, even when several threads make the first call together.
  static const auto sorted = [] {
    std::array<const ItemCode*, std::size(Table)> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = &Table[i];
    std::sort(rows.begin(), rows.end(), [](const ItemCode* a, const ItemCode* b) { return a->Code < b->Code; });
    return rows;
  }();
  return sorted;
}

}  // namespace

const ItemCode* FindItemCode(std::string_view code) {
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  const auto& rows = ByCode();
  const auto at = std::lower_bound(rows.begin(), rows.end(), code,
                                   [](const ItemCode* row, std::string_view key) { return row->Code < key; });
  // lower_bound stops at the first code not below the key, which may be a different code or the
  // end, so both are tested before a row is returned; no match gives null.
  return at != rows.end() && (*at)->Code == code ? *at : nullptr;
}

bool IsTome(const ItemCode& code) { return code.Type == "book"; }
bool IsBodyPart(const ItemCode& code) { return code.Type == "body"; }
bool IsCharm(const ItemCode& code) { return code.Type == "scha" || code.Type == "mcha" || code.Type == "lcha"; }
bool IsGold(const ItemCode& code) { return code.Code == "gld"; }

bool HasQuestDifficulty(const ItemCode& code) {
  constexpr std::array<std::string_view, 12> Codes{"ass", "bbb", "bkd", "bks", "g34", "j34",
                                                   "mss", "qbr", "qey", "qhr", "tr1", "tr2"};
  // Goes by exact code, not by Type, so another row of the same type does not qualify.
  return std::find(Codes.begin(), Codes.end(), code.Code) != Codes.end();
}

}  // namespace model::items
