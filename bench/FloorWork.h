#pragma once
// The system work a floor does by hand: the least an editor must do to have a
// save's bytes, and to put new bytes in a save's place.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <span>

namespace bench {

inline std::unique_ptr<std::uint8_t[]> UnclearedBuffer(std::size_t size) {
  return std::make_unique_for_overwrite<std::uint8_t[]>(size);
}

// One read of all of a file's `size` bytes into a buffer that is not cleared first.
inline std::unique_ptr<std::uint8_t[]> ReadOnce(const QByteArray& path, std::size_t size) {
  auto bytes = UnclearedBuffer(size);
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  benchmark::DoNotOptimize(::read(fd, bytes.get(), size));
  ::close(fd);
  return bytes;
}

// One write of `bytes` to a new file beside `target`, synced, renamed over it, the folder synced.
inline void ReplaceByHand(const QByteArray& folder, const QByteArray& target, std::span<const std::uint8_t> bytes) {
  const QByteArray fresh = target + ".new";
  const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::fdatasync(fd);
  ::close(fd);
  ::rename(fresh.constData(), target.constData());
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(dir);
  ::close(dir);
}

inline QByteArray FolderOf(const QString& path) { return QFile::encodeName(QFileInfo(path).absolutePath()); }

}  // namespace bench
