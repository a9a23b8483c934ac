#pragma once
// A save of 1.07 to 1.09 as a Character.
#include "LaterCharacter.h"
#include "MaskRecord.h"

namespace model {

class MaskCharacter final : public LaterCharacter {
 public:
  explicit MaskCharacter(MaskRecord& record);

  bool HasProgress() const override { return true; }
  std::size_t ItemCount() const override { return MaskItemCount(record_); }

 private:
  MaskRecord& record_;
};

}  // namespace model
