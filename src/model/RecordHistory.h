#pragma once
// The undo history of one record: whole images of it, one per step, and a
// cursor between the steps done and the steps undone. An image cannot drift
// from the record it was taken of, and going back to one is reading it, the
// same path as opening a file. No inverse operations to get wrong. Images
// share the chunks that did not change (RecordImage.h), so a step costs what
// it changed.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "RecordImage.h"

namespace model {

class RecordHistory {
 public:
  using Image = RecordImage;
  // A step that moves the items (one taken out before others) changes every
  // chunk after it, so a fixed count bounds the memory.
  static constexpr std::size_t DefaultStepLimit = 100;

  // `start` is the image the record has now: nothing to undo or redo yet.
  explicit RecordHistory(Image start = {}, std::size_t stepLimit = DefaultStepLimit);

  // The image the record has after the steps done.
  const Image& Current() const { return steps_[cursor_].Bytes; }

  // Makes `image` a step named `name`, unless it holds the same bytes as
  // Current. The steps undone before it are dropped; beyond the limit the
  // oldest step goes. A nonzero `continuation` equal to the newest step's,
  // with no Seal since, continues that step instead (typing in one edit): it
  // takes the new image, and goes away when that is the image before it.
  // True when the history changed.
  bool Commit(Image image, std::string name, std::uint64_t continuation = 0);
  // The next commit makes a step of its own, whatever its continuation.
  void Seal() { sealed_ = true; }

  bool CanUndo() const { return cursor_ > 0; }
  bool CanRedo() const { return cursor_ + 1 < steps_.size(); }
  std::size_t UndoCount() const { return cursor_; }
  std::size_t RedoCount() const { return steps_.size() - 1 - cursor_; }
  // The step that Undo would take back, and the one that Redo would do again.
  const std::string& UndoName() const;
  const std::string& RedoName() const;

  // Move the cursor one step and return the image the record is to have now.
  // Nothing to undo (redo) leaves it where it is.
  const Image& Undo();
  const Image& Redo();

 private:
  struct Step {
    Image Bytes;
    std::string Name;  // empty for the oldest image, which no step made
    std::uint64_t Continuation = 0;
  };
  bool Continues(std::uint64_t continuation) const;

  std::deque<Step> steps_;
  std::size_t cursor_ = 0;  // index of Current in steps_
  std::size_t stepLimit_;
  bool sealed_ = false;
};

}  // namespace model
