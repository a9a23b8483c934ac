#include "FileStreams.h"

#include <QSaveFile>

std::size_t FileSource::Read(std::span<std::uint8_t> into) {
  const qint64 read = file_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
  if (read < 0) {
    failed_ = true;
    return 0;
  }
  return static_cast<std::size_t>(read);
}

namespace {

class SaveFileSink final : public model::ByteSink {
 public:
  explicit SaveFileSink(QSaveFile& file) : file_(file) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    const auto size = static_cast<qint64>(bytes.size());
    return file_.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
  }

 private:
  QSaveFile& file_;
};

}  // namespace

SaveStage SaveFileThrough(const QString& path, const std::function<bool(model::ByteSink&)>& write) {
  QSaveFile file(path);
  // Unbuffered: a buffered write that reaches the disk only at commit can be
  // cut short (a full disk) without the commit noticing.
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return SaveStage::Open;
  SaveFileSink sink(file);
  if (!write(sink)) return SaveStage::Write;  // the new file is removed, the target untouched
  return file.commit() ? SaveStage::Done : SaveStage::Commit;
}
