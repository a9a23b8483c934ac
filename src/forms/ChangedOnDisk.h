#pragma once
// The look at the disk a window's save takes before it writes anything:
// whether someone else (the game, say) wrote its file since the window read
// or saved it, and what the save's last check before its rename expects.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "storage/SafeSave.h"

namespace forms {

class FileLook {
 public:
  // Looks at `path` when it is the window's own file (`fileName`), against
  // `known`, the bytes the window read or saved last; `known` must outlive this.
  FileLook(const QString& path, const QString& fileName, const storage::ByteRuns& known);

  bool Changed() const { return changed_; }
  // What the file should still hold just before the rename: `known`, or what
  // was found when it had changed. Nothing when it is not the window's own
  // file, or it changed and could not be read.
  std::optional<storage::OnDisk> Expected() const;

 private:
  const storage::ByteRuns& known_;
  bool own_ = false;
  bool changed_ = false;
  std::optional<std::vector<std::uint8_t>> found_;
};

}  // namespace forms
