#pragma once
// Files as byte sources, and the one safe way to write one: to a new file
// beside the target, which replaces the target only when all of it is written.
#include <QFile>
#include <QString>
#include <functional>

#include "model/ByteStream.h"

class FileSource final : public model::ByteSource {
 public:
  explicit FileSource(QFile& file) : file_(file) {}
  std::size_t Read(std::span<std::uint8_t> into) override;
  bool Failed() const override { return failed_; }

 private:
  QFile& file_;
  bool failed_ = false;
};

// How far a save came. Short of Done the file at the path is as it was.
enum class SaveStage {
  Done,    // the file was replaced
  Open,    // the new file could not be created
  Write,   // the writer reported a failed write
  Commit,  // written, but it could not replace the target
};

// Creates a new file beside `path`, hands it to `write` as a sink (which
// returns false when a write failed) and puts it in place of `path`.
SaveStage SaveFileThrough(const QString& path, const std::function<bool(model::ByteSink&)>& write);
