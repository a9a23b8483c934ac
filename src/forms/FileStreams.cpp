#include "FileStreams.h"

std::size_t FileSource::Read(std::span<std::uint8_t> into) {
  const qint64 read = file_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
  if (read < 0) {
    failed_ = true;
    return 0;
  }
  return static_cast<std::size_t>(read);
}

bool SaveFileSink::Write(std::span<const std::uint8_t> bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  return file_.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}
