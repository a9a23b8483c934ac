#pragma once
// The widths of item properties (the Save Bits, Save Add and Save Param Bits
// of the game's stat table), as our own data from the item briefs. A file
// version picks its widths; no width is ever guessed.
#include <array>
#include <optional>
#include <string_view>

namespace model::items {

struct StatWidth {
  int Id = 0;
  std::string_view Name;
  int Bits = 0;       // 0: never written in an item
  int Add = 0;        // stored = real value + Add
  int ParamBits = 0;  // a parameter of this width comes before the value
};

inline constexpr int StatIdBits = 9;
inline constexpr int StatListEnd = 511;

class StatWidths {
 public:
  // Null for an id that has no width in this table.
  const StatWidth* Find(int id) const;

  // Appendix-A widths of 1.10 to 1.14d, also used by file versions 97 and 98.
  static const StatWidths& Classic();
  // The same with every change of the later Resurrected patches, for file version 99.
  static const StatWidths& Resurrected();

 private:
  std::array<StatWidth, StatListEnd> rows_{};
};

// How many stats one id stands for in a property list: the damage ranges
// and their lengths come as groups, the followers without ids of their own.
int StatGroupSize(int id);

}  // namespace model::items
