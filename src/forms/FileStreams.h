#pragma once
// Byte sources and sinks over Qt files. A save goes to a new file beside the
// target, which replaces the target in one step only when all of it is written.
#include <QFile>
#include <QSaveFile>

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

class SaveFileSink final : public model::ByteSink {
 public:
  explicit SaveFileSink(QSaveFile& file) : file_(file) {}
  bool Write(std::span<const std::uint8_t> bytes) override;

 private:
  QSaveFile& file_;
};
