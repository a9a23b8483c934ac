#pragma once
// The parts of a later-release image (1.07 to Resurrected) that the document,
// diff and set treat alike whatever the layout family: the character view,
// the header bytes, the stat values by id, the skills, the item run and the
// layout row. One table of fields walks them for every later release.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/Character.h"
#include "model/LaterLayout.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace cli {

struct LaterImage {
  model::Character& View;
  std::span<std::uint8_t> Header;
  std::array<std::uint32_t, 16>& Stats;
  std::array<std::uint8_t, 30>& Skills;
  std::vector<std::uint8_t>& Tail;
  const model::LaterLayout& Layout;
};

// Owns the view of one record. Reading goes through the same parts, so a
// const record is taken as one that the reading code leaves unchanged.
class LaterAccess {
 public:
  explicit LaterAccess(model::V96Record& record);
  explicit LaterAccess(model::MaskRecord& record);
  explicit LaterAccess(const model::V96Record& record) : LaterAccess(const_cast<model::V96Record&>(record)) {}
  explicit LaterAccess(const model::MaskRecord& record) : LaterAccess(const_cast<model::MaskRecord&>(record)) {}

  LaterImage& operator*() { return image_; }
  LaterImage* operator->() { return &image_; }

 private:
  std::unique_ptr<model::Character> view_;
  LaterImage image_;
};

}  // namespace cli
