/*
 * Keeps a list of images with a cursor on the current one. Commit extends the newest step or adds
 * one after the cursor, while Undo and Redo only move the cursor and seal, so the next commit is a
 * step of its own. The list is never empty, which Current relies on.
 */
#include "RecordHistory.h"

#include <utility>

namespace model {

namespace {
const std::string NoStep;
}

RecordHistory::RecordHistory(Image start, std::size_t stepLimit) : stepLimit_(stepLimit) {
  steps_.push_back({std::move(start), {}, 0});
}

bool RecordHistory::Continues(std::uint64_t continuation) const {
  return continuation != 0 && !sealed_ && CanUndo() && !CanRedo() && steps_.back().Continuation == continuation;
}

bool RecordHistory::Commit(Image image, std::string name, std::uint64_t continuation) {
  if (image == Current()) return false;
  if (Continues(continuation)) {
    // Continues requires CanUndo, so there is an image before the cursor.
    if (image == steps_[cursor_ - 1].Bytes) {
      steps_.pop_back();
      --cursor_;
    } else {
      steps_.back().Bytes = std::move(image);
    }
    return true;
  }
  steps_.resize(cursor_ + 1);
  steps_.push_back({std::move(image), std::move(name), continuation});
  ++cursor_;
  // The starting image is not a step: a limit of 100 keeps 101 images. Dropping the front shifts
  // the indices, so the cursor follows.
  if (steps_.size() > stepLimit_ + 1) {
    steps_.pop_front();
    --cursor_;
  }
  sealed_ = false;
  return true;
}

const std::string& RecordHistory::UndoName() const { return CanUndo() ? steps_[cursor_].Name : NoStep; }

const std::string& RecordHistory::RedoName() const { return CanRedo() ? steps_[cursor_ + 1].Name : NoStep; }

const RecordHistory::Image& RecordHistory::Undo() {
  if (CanUndo()) --cursor_;
  sealed_ = true;
  return Current();
}

const RecordHistory::Image& RecordHistory::Redo() {
  if (CanRedo()) ++cursor_;
  sealed_ = true;
  return Current();
}

}  // namespace model
