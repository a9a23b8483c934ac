#pragma once
// A save of the version-96 layout (1.10 to 1.14d and Resurrected) as a
// Character, its fields at the places of its version's layout row.
#include "LaterCharacter.h"
#include "V96Record.h"

namespace model {

class V96Character final : public LaterCharacter {
 public:
  // At the places of the record's version, or of 96 for a version of no release of the layout.
  explicit V96Character(V96Record& record);

  bool HasProgress() const override { return !record_.HeaderOnly; }
  std::size_t ItemCount() const override { return V96ItemCount(record_); }

 private:
  V96Record& record_;
};

}  // namespace model
